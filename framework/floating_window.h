#pragma once
// The toast: a short notice that fades in while rising, stays, and fades out while sinking.
//   FloatingWindow  the scene singleton that shows a text for _waitTime seconds (or the time a
//                   call gives); a toast shown while another is visible replaces it, starting
//                   again from the hidden state;
//   GroupDisplay    the animated panel: rises by _upDis and fades in, or sinks and fades out, each
//                   over its durations, with an optional backdrop faded to 0.7.
// Toasts run on real time, so one shown while the game is paused (a refused purchase on the
// revive screen) still goes away on time.
//
//   FloatingWindow::Instance()->Show(LocalizationManager::Instance().GetTextByTag("ingame_claim_success"));
//
// A FloatingWindow placed in a scene with a panel of its own names it by "text" and "display"
// (paths) and may set "waitTime"; one made on demand builds the shipped panel
// (assets/ui/FloatingWindowView.json). GroupDisplay fields: "upDis",
// "upDuration", "fadeDuration", "mask" (path of the backdrop image, may be empty).
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/mono_singleton.h"

namespace framework {

class GroupDisplay : public engine::Component {
 public:
  float _upDis = 150;         // canvas units
  float _upDuration = 0.3f;   // seconds of the rise and of the sink
  float _fadeDuration = 0.3f;  // seconds of each fade
  engine::Ref<engine::ui::Image> _mask;
  engine::Ref<engine::ui::CanvasGroup> _group;

  // Rises and fades in from the hidden state.
  void Show();
  // Sinks and fades out, then deactivates the panel and runs onHide.
  void Hide(std::function<void()> onHide);
  bool IsAnimating() const { return _sequence.IsActive(); }
  float OriginPosY() const { return _originPosY; }

  void Deserialize(const nlohmann::json& data) override;

 private:
  void Init();

  engine::Ref<engine::ui::RectTransform> _rectTransform;
  float _originPosY = 0;
  bool _hasOrigin = false;
  engine::Sequence _sequence;
  std::string _maskPath;
};

class FloatingWindow : public MonoSingleton<FloatingWindow> {
 public:
  static constexpr const char* kViewTemplate = "ui/FloatingWindowView";
  float _waitTime = 0.5f;
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<GroupDisplay> _display;

  // Shows the text for _waitTime seconds.
  void Show(const std::string& text);
  // Shows the text for the given seconds (this toast only).
  void Show(const std::string& text, float seconds);
  // The notice for a feature that is not open yet (a scene control's operation).
  void Test() { Show("功能暂未开放"); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void HandleAwake() override;

 private:
  void ShowToast(const std::string& text);
  engine::Routine WaitThenHide(float seconds);

  bool _isUseSetTime = false;
  float _setWaitTime = 0;
  uint64_t _waitRoutine = 0;
  std::string _textPath, _displayPath;
};

}  // namespace framework
