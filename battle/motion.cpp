/*
 * Builds timed motions on one coroutine, Run, which waits frame by frame and hands a progress
 * share to a small apply function. Each factory reads the starting values at the moment it is
 * called, wraps them in such a function and passes it on with the duration and the done callback.
 * Evaluate bends the linear share into the chosen curve inside apply, so Run knows nothing about
 * easing.
 */
#include "battle/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/time.h"

namespace battle {
namespace {

constexpr float kHalfPi = 1.5707963267948966f;

// The parameters are taken by value because a coroutine keeps its own copies in its frame, and the
// caller's locals are gone by the first resume.
template <class Apply>
engine::Routine Run(engine::Ref<engine::GameObject> owner, float duration, Apply apply, Motion::Done done) {
  float elapsed = 0;
  if (duration > 0) {
    for (;;) {
      co_await engine::NextFrame();
      // The object may have been destroyed while the routine was suspended. In that case neither
      // apply nor done runs.
      if (!owner) co_return;
      elapsed += engine::Time::deltaTime();
      // Leaving the loop here lets the final apply(1.0f) land exactly on the end value. With
      // duration 0.3 and frames of 0.125, the shares are about 0.42, 0.83 and then 1. A duration
      // of zero or less goes straight to 1 without waiting for a frame.
      if (elapsed >= duration) break;
      apply(elapsed / duration);
    }
  }
  if (!owner) co_return;
  apply(1.0f);
  if (done) done();
}

}  // namespace

float Motion::Evaluate(Ease ease, float t) {
  // The clamp also keeps the square roots of the Circ curves away from negative arguments.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
  }
  return t;
}

engine::Routine Motion::MoveTo(engine::Transform* target, engine::Vec2 to, float duration, Ease ease, Done done) {
  const engine::Vec2 from = target->position();
  // The motion holds a Ref instead of the raw Transform pointer, and looks the transform up again
  // at each step.
  engine::Ref<engine::GameObject> owner(target->gameObject());
  return Run(owner, duration,
             [owner, from, to, ease](float t) {
               if (engine::GameObject* o = owner.Get()) o->transform()->setPosition(engine::Vec2::Lerp(from, to, Evaluate(ease, t)));
             },
             std::move(done));
}

engine::Routine Motion::MoveLocalTo(engine::Transform* target, engine::Vec2 to, float duration, Ease ease, Done done) {
  const engine::Vec2 from = target->localPosition;
  engine::Ref<engine::GameObject> owner(target->gameObject());
  return Run(owner, duration,
             [owner, from, to, ease](float t) {
               if (engine::GameObject* o = owner.Get()) o->transform()->localPosition = engine::Vec2::Lerp(from, to, Evaluate(ease, t));
             },
             std::move(done));
}

engine::Routine Motion::SpinAndScale(engine::Transform* target, float degrees, engine::Vec2 scaleTo, float duration,
                                     Ease scaleEase, Done done) {
  const float fromRotation = target->localRotation;
  const engine::Vec2 fromScale = target->localScale;
  engine::Ref<engine::GameObject> owner(target->gameObject());
  return Run(owner, duration,
             [owner, fromRotation, fromScale, degrees, scaleTo, scaleEase](float t) {
               engine::GameObject* o = owner.Get();
               if (!o) return;
               // The turn uses the raw share while the scale uses the eased one: halfway through a
               // 360 degree InCubic motion the object has turned 180 degrees but covered only
               // 0.125 of its scaling.
               o->transform()->localRotation = fromRotation + degrees * t;
               o->transform()->localScale = engine::Vec2::Lerp(fromScale, scaleTo, Evaluate(scaleEase, t));
             },
             std::move(done));
}

}  // namespace battle
