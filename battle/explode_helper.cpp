/*
 * Shows a blast and damages the monsters within its circle; without an effect player the damage
 * still applies.
 */
#include "battle/explode_helper.h"

#include "battle/in_game_effect.h"
#include "battle/monster.h"
#include "battle/target_finder.h"

namespace battle {

void ExplodeHelper::TriggerExplodeMonster(int damage, engine::Vec2 center, float radius) {
  if (InGameEffect* effects = InGameEffect::Instance()) effects->PlayExplodeEffect(center, radius);
  for (Monster* monster : TargetFinder::FindMonsters(center, radius)) {
    // Tested right before each hit, so a monster already dead takes none.
    if (monster->Model.IsAlive()) monster->SimpleHeart(damage);
  }
}

}  // namespace battle
