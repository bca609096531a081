/*
 * Waits for a hero or monster contact and then explodes once; _exploded and the disabled collider
 * hold off further contacts until OnCreate rearms the mine. OnCreate also zeroes EngineeringId, so
 * SetData has to come after it and before the explosion, which looks up the damage by that id.
 */
#include "battle/mines_in_stage.h"

#include "battle/att_group.h"
#include "battle/battle_hero.h"
#include "battle/damage_helper.h"
#include "battle/in_game_effect.h"
#include "battle/monster.h"
#include "battle/target_finder.h"
#include "engine/physics/collider2d.h"

namespace battle {

void MinesInStage::OnCreate() {
  _exploded = false;
  EngineeringId = 0;
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->setEnabled(true);
}

void MinesInStage::OnTriggerEnter2D(engine::Collider2D* other) {
  if (_exploded || !other || !gameObject()->activeInHierarchy()) return;
  engine::GameObject* o = other->gameObject();
  if (!o->GetComponent<BattleHero>() && !o->GetComponent<Monster>()) return;
  Explode();
}

void MinesInStage::Explode() {
  if (_exploded) return;
  // Several contacts of one physics step arrive together: only the first sets the mine off.
  _exploded = true;
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->setEnabled(false);
  const AttGroup* group = AttGroup::Instance();
  // One radius serves both the effect and the target search; 1.5 stands in when there is no
  // AttGroup.
  const float radius = group ? group->GetTrueExplodeRange() : 1.5f;
  const engine::Vec2 at = transform()->position();
  if (InGameEffect* effects = InGameEffect::Instance()) effects->PlayExplodeEffect(at, radius);
  const int damage = DamageHelper::GetEngineeringObjDamage(EngineeringId);
  for (Monster* monster : TargetFinder::FindMonsters(at, radius)) monster->SimpleHeart(damage);
  // Last, since the steps above still need this mine's position and id.
  Free<MinesInStage>();
}

}  // namespace battle
