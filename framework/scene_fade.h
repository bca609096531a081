#pragma once
// SceneFade: the timing of the two scene fades, for the application object's run entries and the
// loading scene. Each fade covers the screen over its first duration, runs its callback at full
// cover (normally a scene load) and uncovers over its second duration, on scaled game time (so a
// time scale of 0 holds it). The fade outlives the scene change: it runs on an object kept across
// scene loads.
//
// The fades are drawn by TransitionManager (the white or black cover) and TipsTransitionManager
// (the cover with a loading tip), made on first use.
#include <functional>

namespace framework {

class SceneFade {
 public:
  using Callback = std::function<void()>;

  // The plain white or black fade (TransitionManager.Transition).
  static void Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration,
                         Callback onWaitComplete, bool useBlack);
  // The fade with a loading tip (TipsTransitionManager.Transition).
  static void TipsTransition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration);

  // Whether a fade is covering or uncovering now.
  static bool IsRunning();
};

}  // namespace framework
