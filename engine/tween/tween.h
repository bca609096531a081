#pragma once
// Tweens: values that move from where they are to a target over a duration, with an easing curve,
// loops, a delay and callbacks; sequences that play tweens one after another or together.
//
//   engine::tween::Fade(image, 0, 0.3f).SetEase(engine::Ease::InQuad).OnComplete([=] { ... });
//   engine::Sequence s = engine::tween::NewSequence(panel);
//   s.Append(engine::tween::Scale(t, 1.3f, 0.2f)).Append(engine::tween::Scale(t, 1.0f, 0.1f));
//
// Every tween is bound to an owner object (by default the object whose value it changes): it dies
// with its owner, and also when the owner is deactivated (given back to a pool, a dialog closed),
// so a tween never touches a destroyed object or a pooled object handed out again. A tween whose
// owner or target is gone is dropped without running any of its callbacks.
//
// A tween starts at the tween runner's next step (once per frame, in the update phase): after its
// delay it reads its start value and moves on. Scaled time by default, so tweens stand still while
// the game is paused; SetUnscaledTime(true) makes it run on real time. When it ends it calls
// OnComplete and is killed (OnKill); Kill stops it where it is (OnKill only) or, with complete,
// jumps it to its end first (OnComplete, then OnKill).
//
// Tween and Sequence are small handles (checked by generation): a handle to a tween that has ended
// is inactive, and every operation on it does nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop plays backwards
  Incremental,  // each loop continues from where the last one ended (value tweens)
};

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // Exists and has not been killed (waiting for its delay, playing or paused).
  bool IsActive() const;
  bool IsPlaying() const;
  // Reached its end (only seen while it is still active, that is with SetAutoKill(false)).
  bool IsComplete() const;
  // Seconds, without the delay; loops included unless asked otherwise (-1: infinite loops).
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;

  Tween& SetEase(Ease ease);
  // loops: how many times it plays (-1: without end).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetUnscaledTime(bool unscaled = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Whether it is killed when it completes (true by default).
  Tween& SetAutoKill(bool autoKill);
  // Binds it to another owner: it dies when that object is destroyed or deactivated.
  Tween& SetLink(GameObject* owner);
  Tween& OnStart(Callback fn);
  Tween& OnUpdate(Callback fn);
  // After each loop.
  Tween& OnStepComplete(Callback fn);
  Tween& OnComplete(Callback fn);
  Tween& OnKill(Callback fn);

  void Play();
  void Pause();
  // From the start again (its delay included).
  void Restart();
  // Jumps to the end (infinite loops: the end of the current loop) and completes.
  void Complete();
  void Kill(bool complete = false);

  // co_await in a routine: resumes once the tween has ended (completed or killed).
  WaitAwaiter WaitForCompletion() const;

  bool operator==(const Tween& o) const = default;

 protected:
  friend class Sequence;
  friend class TweenRunner;
  uint64_t runner_ = 0;
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
};

// A timeline of tweens and callbacks. Tweens put into a sequence are played by it (not on their
// own); their start values are read when the sequence reaches them. Build it before it starts, and
// set a tween's delay and loops before adding it. A sequence made without an owner takes the
// owner of the first tween added, so its callbacks never outlive what it animates.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // At the end of the timeline.
  Sequence& Append(Tween t);
  // At the start of the last tween appended or inserted (they play together).
  Sequence& Join(Tween t);
  // At a time from the sequence's start.
  Sequence& Insert(float atPosition, Tween t);
  // At the start, moving everything else later.
  Sequence& Prepend(Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float atPosition, Callback fn);

 private:
  friend class TweenRunner;
};

}  // namespace engine
