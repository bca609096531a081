/*
 * Animates a toast panel and times how long it stays. Both Show overloads choose a duration and go
 * through ShowToast, which sets the label, starts the panel's rise and starts a waiting routine;
 * when the wait ends, the routine calls Hide, whose sink deactivates the panel. The panel keeps
 * one sequence and the window one wait, so a new toast stops the earlier ones before starting its
 * own.
 */
#include "framework/floating_window.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/node_path.h"
#include "framework/ui_components.h"

namespace framework {

// ---- GroupDisplay ----

void GroupDisplay::Deserialize(const nlohmann::json& data) {
  _upDis = engine::JsonValue(data, "upDis", _upDis);
  _upDuration = engine::JsonValue(data, "upDuration", _upDuration);
  _fadeDuration = engine::JsonValue(data, "fadeDuration", _fadeDuration);
  _maskPath = engine::JsonValue(data, "mask", std::string());
}

void GroupDisplay::Init() {
  // The resting height is read once, before the panel is first moved. Reading it on each call
  // would take the lowered position for the resting one: with _upDis 150 and an origin of 0, the
  // second start would be at -300 instead of -150.
  if (!_hasOrigin) {
    _rectTransform = engine::ui::RectTransform::Ensure(gameObject());
    _originPosY = _rectTransform->anchoredPosition().y;
    _hasOrigin = true;
    if (!_group) {
      _group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
      if (!_group) _group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    }
    if (!_maskPath.empty()) _mask = engine::ui::FindRelativeComponent<engine::ui::Image>(gameObject(), _maskPath, "mask");
    _maskPath.clear();
  }
  engine::ui::RectTransform* rect = _rectTransform.Get();
  rect->setAnchoredPosition({rect->anchoredPosition().x, _originPosY - _upDis});
  if (engine::ui::Image* mask = _mask.Get()) mask->setAlpha(0);
  if (engine::ui::CanvasGroup* group = _group.Get()) group->alpha = 0;
}

void GroupDisplay::Show() {
  Init();
  gameObject()->SetActive(true);
  // Stops a rise or sink still in progress, which would otherwise drive the same alpha and
  // position as the new sequence.
  _sequence.Kill();
  _sequence = engine::tween::NewSequence(gameObject());
  if (engine::ui::Image* mask = _mask.Get()) _sequence.Join(engine::tween::Fade(mask, 0.7f, _fadeDuration));
  _sequence.Join(engine::tween::Fade(_group.Get(), 1.0f, _fadeDuration));
  _sequence.Join(engine::tween::AnchorPosY(_rectTransform.Get(), _originPosY, _upDuration));
  _sequence.SetUnscaledTime(true);
}

void GroupDisplay::Hide(std::function<void()> onHide) {
  if (!_hasOrigin) Init();
  _sequence.Kill();
  engine::ui::RectTransform* rect = _rectTransform.Get();
  _sequence = engine::tween::NewSequence(gameObject());
  if (engine::ui::Image* mask = _mask.Get()) _sequence.Join(engine::tween::Fade(mask, 0.0f, _fadeDuration));
  _sequence.Join(engine::tween::Fade(_group.Get(), 0.0f, _fadeDuration));
  engine::ui::RectTransform* moving = rect;
  // The sink starts from wherever the panel is now, so hiding it halfway through a rise does not
  // make it jump. The different end height does not add up over time, since Init places the next
  // start relative to _originPosY.
  _sequence.Join(engine::tween::AnchorPosY(moving, moving->anchoredPosition().y - _upDis, _upDuration)
                     .OnComplete([this, onHide = std::move(onHide)] {
                       // Deactivation comes before the callback, so an onHide that shows the panel
                       // again leaves it visible.
                       gameObject()->SetActive(false);
                       if (onHide) onHide();
                     }));
  _sequence.SetUnscaledTime(true);
}

// ---- FloatingWindow ----

void FloatingWindow::Deserialize(const nlohmann::json& data) {
  _textPath = engine::JsonValue(data, "text", std::string());
  _displayPath = engine::JsonValue(data, "display", std::string());
  _waitTime = engine::JsonValue(data, "waitTime", _waitTime);
}

void FloatingWindow::HandleAwake() {
  // Without a panel of its own (an instance made on demand), the toast builds the shipped one.
  if (_displayPath.empty() && !_display) {
    RegisterFrameworkUIComponents();
    if (engine::GameObject* view = engine::Templates::Instantiate(std::string(kViewTemplate), transform())) {
      _display = engine::ui::FindRelativeComponent<GroupDisplay>(view, "SafeArea/Panel", "display");
      _text = engine::ui::FindRelativeComponent<engine::ui::Text>(view, "SafeArea/Panel/Text", "text");
    }
  }
  // A configured path is looked up from this object and replaces whatever reference was set
  // before.
  if (!_textPath.empty()) _text = engine::ui::FindRelativeComponent<engine::ui::Text>(gameObject(), _textPath, "text");
  if (!_displayPath.empty())
    _display = engine::ui::FindRelativeComponent<GroupDisplay>(gameObject(), _displayPath, "display");
  _textPath.clear();
  _displayPath.clear();
}

void FloatingWindow::Show(const std::string& text) {
  _isUseSetTime = false;
  ShowToast(text);
}

void FloatingWindow::Show(const std::string& text, float seconds) {
  _isUseSetTime = true;
  _setWaitTime = seconds;
  ShowToast(text);
}

void FloatingWindow::ShowToast(const std::string& text) {
  GroupDisplay* display = _display.Get();
  if (!display) {
    engine::Console::Error("FloatingWindow: no toast panel for \"" + text + "\"");
    return;
  }
  if (engine::ui::Text* label = _text.Get()) label->setText(text);
  display->Show();
  // Without this the earlier wait would hide the new toast too soon: a 0.5 s toast replaced after
  // 0.4 s would take its successor away 0.1 s later.
  if (_waitRoutine) StopRoutine(_waitRoutine);
  _waitRoutine = StartRoutine(WaitThenHide(_isUseSetTime ? _setWaitTime : _waitTime));
}

engine::Routine FloatingWindow::WaitThenHide(float seconds) {
  // The wait runs alongside the rise, so with the defaults 0.3 s of the 0.5 s passes while the
  // panel is still moving.
  co_await engine::WaitForSecondsRealtime(seconds);
  // 0 means no wait is pending; cleared here so that the next ShowToast does not try to stop a
  // routine that has already run.
  _waitRoutine = 0;
  if (GroupDisplay* display = _display.Get()) display->Hide([] {});
}

}  // namespace framework
