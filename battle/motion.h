#pragma once
// Small timed motions of battle objects (pickups, marks, bullets' effects) as routines of a
// component: run them with component->StartRoutine(...). They advance on scaled time (so they stand
// still while the time scale is 0) and end with their component: when the object is disabled or
// returned to its pool, its motions stop where they are.
//
//   pickup->StartRoutine(Motion::MoveTo(pickup->transform(), target, 0.3f, Ease::OutQuad, [=] { ... }));
#include <functional>

#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Transform;
}

namespace battle {

enum class Ease { Linear, OutQuad, InCubic, OutCubic, InSine, OutSine, InCirc, OutCirc };

class Motion {
 public:
  using Done = std::function<void()>;
  // The eased share of a motion at t in [0, 1].
  static float Evaluate(Ease ease, float t);
  // The default ease of a move given without one.
  static constexpr Ease DefaultEase = Ease::OutQuad;

  // World position from where it is now to target over duration seconds; done runs at the end.
  static engine::Routine MoveTo(engine::Transform* target, engine::Vec2 to, float duration, Ease ease, Done done = {});
  // Local position, likewise (follows the parent while it moves).
  static engine::Routine MoveLocalTo(engine::Transform* target, engine::Vec2 to, float duration, Ease ease,
                                     Done done = {});
  // Adds degrees to the local rotation and scales to scaleTo over duration (scale eased, turn
  // linear); done runs at the end.
  static engine::Routine SpinAndScale(engine::Transform* target, float degrees, engine::Vec2 scaleTo, float duration,
                                      Ease scaleEase, Done done = {});
};

}  // namespace battle
