#pragma once
// The appearing of the stage objects the in-game element's controllers place during a run (shop
// traders, ad buildings, wooden chests): a blue spawn mark plays at the point first, and the object
// is placed only if its controller is still enabled when the mark has played.
#include <functional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace battle {

class InGameStagePlacer {
 public:
  // A point `distance` world units from the hero in a random direction, kept inside the map's move
  // areas (the hero's point itself when the direction comes out zero).
  static engine::Vec2 NearHero(engine::Vec2 hero, float distance);
  // Runs the mark at `position` as a job of the scene, then place(position) when `controller` is
  // still enabled.
  static void Appear(engine::Component* controller, engine::Vec2 position, std::function<void(engine::Vec2)> place);
};

}  // namespace battle
