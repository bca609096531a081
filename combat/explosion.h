#pragma once
// Area blasts of the hero's side on the monsters: the explosion effect sized to the radius, then
// damage to every monster whose collider overlaps the circle.
#include "battle/weapon_data.h"
#include "engine/math.h"

namespace combat {

class Explosion {
 public:
  // Plain damage to every alive monster in the circle.
  static void TriggerExplodeMonster(int damage, engine::Vec2 center, float radius);
  // Explosion variant effectId; for every monster in the circle first the weapon's on-hit special
  // actions, then plain damage when it is alive.
  static void TriggerExplodeMonsterSetEffect(const battle::WeaponData& row, int effectId, int damage,
                                             engine::Vec2 center, float radius);
};

}  // namespace combat
