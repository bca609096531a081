#pragma once
// ExplodeHelper: area blasts on the monsters. The prop and weapon special actions and the weapons'
// DropAndHold explosion go through it.
#include "engine/math.h"

namespace battle {

class ExplodeHelper {
 public:
  // The explosion effect at the centre sized to the radius, then plain damage to every alive
  // monster whose collider overlaps the circle.
  static void TriggerExplodeMonster(int damage, engine::Vec2 center, float radius);
};

}  // namespace battle
