/*
 * Deals blast damage in a circle, either handed straight to ExplodeHelper or done here monster by
 * monster together with the effect and the weapon's special actions.
 */
#include "combat/explosion.h"

#include "battle/explode_helper.h"
#include "battle/in_game_effect.h"
#include "battle/monster.h"
#include "battle/target_finder.h"
#include "combat/weapon_special_action_control.h"

namespace combat {

void Explosion::TriggerExplodeMonster(int damage, engine::Vec2 center, float radius) {
  battle::ExplodeHelper::TriggerExplodeMonster(damage, center, radius);
}

void Explosion::TriggerExplodeMonsterSetEffect(const battle::WeaponData& row, int effectId, int damage,
                                               engine::Vec2 center, float radius) {
  if (auto* effects = battle::InGameEffect::Instance()) effects->PlayExplodeEffect(effectId, center, radius);
  WeaponSpecialActionControl* actions = WeaponSpecialActionControl::Instance();
  for (battle::Monster* m : battle::TargetFinder::FindMonsters(center, radius)) {
    if (actions) actions->TryDoHit(row, m, m->transform()->position());
    // Tested after the special actions, as they may already have killed the monster; a dead one
    // gets the actions but no damage.
    if (m->Model.IsAlive()) m->SimpleHeart(damage);
  }
}

}  // namespace combat
