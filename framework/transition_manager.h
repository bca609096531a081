#pragma once
// Scene fades: the screen fades to a cover, a callback runs at full cover (it loads the next
// scene), and the cover fades away again, in the scene the callback loaded.
//   TransitionManager      a plain white or black cover (the loading scene's hand-over to the home);
//   TipsTransitionManager  a cover panel with one random loading tip (every trip into and out of a
//                          battle).
// Both live on objects kept across scene loads and fade on the game's scaled time, so a time scale
// of 0 holds them (the run entries set it to 1 first). The cover takes every pointer while it is up.
// A new fade replaces one still running (its tweens stop; only the new callbacks run).
//
// Made on demand, each builds its shipped cover (assets/ui/TransitionView.json,
// assets/ui/TipsTransitionView.json).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/mono_singleton.h"

namespace framework {

class TransitionManager : public MonoSingleton<TransitionManager> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kViewTemplate = "ui/TransitionView";

  engine::Ref<engine::ui::Image> _transitionImage;
  engine::Color _white{1, 1, 1, 1};
  engine::Color _black{0, 0, 0, 1};

  void Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration, Callback onWaitComplete,
                  bool useBlack);
  bool IsRunning() const { return _tween.IsActive(); }

 protected:
  void HandleAwake() override;

 private:
  void Uncover();

  Callback _onTransitionComplete;
  Callback _onWaitComplete;
  float _fadeinDuration = 0;
  engine::Tween _tween;
};

class TipsTransitionManager : public MonoSingleton<TipsTransitionManager> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kViewTemplate = "ui/TipsTransitionView";
  static constexpr const char* kTipsTag = "loading_tips";

  engine::Ref<engine::ui::CanvasGroup> _transitionGroup;
  engine::Ref<engine::ui::Text> _tipsText;

  void Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration);
  bool IsRunning() const { return _tween.IsActive(); }

  // One tip of the current language, picked at random (and logged).
  static std::string GetRandomTip();
  // The tips of a text: its pieces between "." and "。", trimmed, blank ones left out.
  static std::vector<std::string> SplitTips(std::string_view text);

 protected:
  void HandleAwake() override;

 private:
  Callback _onTransitionComplete;
  float _fadeinDuration = 0;
  engine::Tween _tween;
};

}  // namespace framework
