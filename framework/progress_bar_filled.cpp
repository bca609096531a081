/*
 * Moves bars toward a target a little each frame and shows a bar's share as text. The image and
 * slider bars share their logic: Retarget stores a target and wakes the bar, Update takes one
 * step, and ReportStep raises the events and puts the bar to sleep. The width bar has its own,
 * simpler end test. NumberProgress polls an IProgress instead of listening to events. Deserialize
 * only records node paths; Awake resolves them once, so references are ready from then on.
 */
#include "framework/progress_bar_filled.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/node_path.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/math_helpers.h"

namespace framework {
namespace {

// Moves value toward target by at most step (landing on it exactly).
float MoveToward(float value, float target, float step) {
  // Prevents overshooting: 0.95 toward 1 with step 0.1 gives 1, while 0.5 toward 0.2 gives 0.4.
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

bool NearlyEqual(float a, float b) {
  // The tolerance is 1e-6 up to magnitude 1 and grows with the values beyond it, as slider values
  // may be large: around 1000 it is 0.001.
  return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}

// A new target for a bar that moves toward its target: the bar runs again when the target changed.
void Retarget(engine::Component& bar, float& target, float value) {
  // Setting the same target again leaves a stopped bar asleep, so its events are not raised a
  // second time.
  if (value == target) return;
  target = value;
  bar.setEnabled(true);
}

// After one frame's step from prev to now: at full the bar reports OnProgressOver, on reaching its
// target OnProgressStop (the target as it stands then: an Over handler may move it), and either
// stops it.
void ReportStep(engine::Component& bar, float prev, float now, const float& target, float full, Event<>& over,
                Event<>& stop) {
  // Full is tested before the target, so a bar whose target is full raises Over first and then
  // Stop in the same step.
  if (now >= full) {
    over.Invoke();
    bar.setEnabled(false);
  }
  // The test on prev limits Stop to the step that arrives. After a Reset the bar already stands on
  // its target, so the next Update raises no Stop, though a Reset to full can still raise Over.
  if (NearlyEqual(now, target) && !NearlyEqual(prev, target)) {
    stop.Invoke();
    bar.setEnabled(false);
  }
}

}  // namespace

// ---- ProgressBarFilled ----

void ProgressBarFilled::Deserialize(const nlohmann::json& data) {
  _barPath = engine::JsonValue(data, "bar", std::string("."));
  // A missing field keeps the member's current value.
  _barMoveSpeed = engine::JsonValue(data, "barMoveSpeed", _barMoveSpeed);
}

void ProgressBarFilled::Awake() {
  // A reference assigned before Awake wins over the path, and an empty path skips the lookup.
  if (!_rectBar && !_barPath.empty())
    _rectBar = engine::ui::FindRelativeComponent<engine::ui::Image>(gameObject(), _barPath, "bar");
  _barPath.clear();
}

float ProgressBarFilled::CurrentPercentage() {
  engine::ui::Image* bar = _rectBar.Get();
  return bar ? bar->fillAmount() : 0;
}

void ProgressBarFilled::Reset(float p) {
  // The target must move along with the fill, or the next Update would walk the fill back toward
  // the old target.
  Retarget(*this, _currentTargetPercentage, p);
  if (engine::ui::Image* bar = _rectBar.Get()) bar->setFillAmount(p);
}

void ProgressBarFilled::UpdateProgress(float p) { Retarget(*this, _currentTargetPercentage, p); }

void ProgressBarFilled::Update() {
  engine::ui::Image* bar = _rectBar.Get();
  if (!bar) return;
  // Read before the fill changes, since ReportStep compares the positions before and after the
  // step.
  const float prev = bar->fillAmount();
  // With speed 1 and a 0.02 s frame, a fill of 0.3 moves to 0.32 on its way to a higher target.
  bar->setFillAmount(MoveToward(prev, _currentTargetPercentage, _barMoveSpeed * engine::Time::deltaTime()));
  ReportStep(*this, prev, bar->fillAmount(), _currentTargetPercentage, 1.0f, OnProgressOver, OnProgressStop);
}

// ---- ProgressBarSlider ----

void ProgressBarSlider::Deserialize(const nlohmann::json& data) {
  _sliderPath = engine::JsonValue(data, "slider", std::string("."));
  _barMoveSpeed = engine::JsonValue(data, "barMoveSpeed", _barMoveSpeed);
}

void ProgressBarSlider::Awake() {
  if (!_sliderBar && !_sliderPath.empty())
    _sliderBar = engine::ui::FindRelativeComponent<engine::ui::Slider>(gameObject(), _sliderPath, "slider");
  _sliderPath.clear();
}

float ProgressBarSlider::CurrentValue() {
  engine::ui::Slider* s = _sliderBar.Get();
  return s ? s->value() : 0;
}

float ProgressBarSlider::CurrentPercentage() {
  engine::ui::Slider* s = _sliderBar.Get();
  // The share is taken of maxValue alone: value 30 with maximum 120 gives 0.25. A maximum of 0
  // gives 0 instead of a division by zero.
  return s && s->maxValue() != 0 ? s->value() / s->maxValue() : 0;
}

// Takes slider units, not a share from 0 to 1 as the other two bars do.
void ProgressBarSlider::Reset(float value) {
  Retarget(*this, _currentTargetValue, value);
  if (engine::ui::Slider* s = _sliderBar.Get()) s->setValue(value);
}

void ProgressBarSlider::UpdateProgress(float value) { Retarget(*this, _currentTargetValue, value); }

void ProgressBarSlider::Update() {
  engine::ui::Slider* s = _sliderBar.Get();
  if (!s) return;
  const float prev = s->value();
  s->setValue(MoveToward(prev, _currentTargetValue, _barMoveSpeed * engine::Time::deltaTime()));
  // Full is the slider's maxValue as it stands this frame, so a changed maximum takes effect at
  // once.
  ReportStep(*this, prev, s->value(), _currentTargetValue, s->maxValue(), OnProgressOver, OnProgressStop);
}

// ---- ProgressBar ----

void ProgressBar::Deserialize(const nlohmann::json& data) {
  _barPath = engine::JsonValue(data, "bar", std::string("."));
  _emptyWidthValue = engine::JsonValue(data, "emptyWidth", _emptyWidthValue);
  _fullWidthValue = engine::JsonValue(data, "fullWidth", _fullWidthValue);
  _barMoveSpeed = engine::JsonValue(data, "barMoveSpeed", _barMoveSpeed);
}

void ProgressBar::Awake() {
  if (!_rectBar && !_barPath.empty())
    _rectBar = engine::ui::FindRelativeComponent<engine::ui::RectTransform>(gameObject(), _barPath, "bar");
  _barPath.clear();
}

float ProgressBar::Width() {
  engine::ui::RectTransform* r = _rectBar.Get();
  return r ? r->size().x : 0;
}

void ProgressBar::SetWidth(float width) {
  if (engine::ui::RectTransform* r = _rectBar.Get()) r->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
}

float ProgressBar::CurrentPercentage() {
  // The inverse of the formula in Reset: with empty 20 and full 220, width 60 gives 40 / 200 =
  // 0.2. Equal widths give 0 instead of a division by zero.
  const float span = _fullWidthValue - _emptyWidthValue;
  return span != 0 ? (Width() - _emptyWidthValue) / span : 0;
}

void ProgressBar::Reset(float p) {
  // With empty 20 and full 220, p = 0.25 gives 20 + 200 * 0.25 = 70.
  _currentTargetWidth = _emptyWidthValue + (_fullWidthValue - _emptyWidthValue) * p;
  SetWidth(_currentTargetWidth);
}

void ProgressBar::UpdateProgress(float p) {
  _currentTargetWidth = _emptyWidthValue + (_fullWidthValue - _emptyWidthValue) * p;
}

void ProgressBar::Update() {
  if (!_rectBar) return;
  SetWidth(MoveToward(Width(), _currentTargetWidth, _barMoveSpeed * engine::Time::deltaTime()));
  // Only full width ends the movement, with a tolerance of 0.1 (99.95 counts as 100). On reaching
  // a lower target the bar stays enabled and raises nothing.
  if (std::fabs(Width() - _fullWidthValue) <= 0.1f) {
    OnProgressOver.Invoke();
    setEnabled(false);
  }
}

// ---- NumberProgress ----

void NumberProgress::Deserialize(const nlohmann::json& data) {
  _progressPath = engine::JsonValue(data, "progress", std::string());
  _textPath = engine::JsonValue(data, "text", std::string("."));
  // Any text other than "Percentage" selects NumToNum.
  _type = engine::JsonValue(data, "type", std::string("NumToNum")) == "Percentage" ? DisplayType::Percentage : DisplayType::NumToNum;
  _max = engine::JsonValue(data, "max", _max);
}

void NumberProgress::Awake() {
  if (!_textDisplay && !_textPath.empty())
    _textDisplay = engine::ui::FindRelativeComponent<engine::ui::Text>(gameObject(), _textPath, "text");
  if (!_progressPath.empty()) {
    if (engine::GameObject* node = engine::ui::FindRelative(gameObject(), _progressPath)) {
      // IProgress is not an engine component type, so the node's components are tried by cast; the
      // first that implements it is used.
      for (const auto& c : node->components())
        if (dynamic_cast<IProgress*>(c.get())) {
          SetProgress(c.get());
          break;
        }
    }
    // Covers both a node that was not found and one without an IProgress; an interface set earlier
    // through SetProgress suppresses the report.
    if (!_progressInterface) engine::ui::ReportMissingReference(gameObject(), _progressPath, "progress");
  }
  _textPath.clear();
  _progressPath.clear();
}

// Keeps two views of one object: the Ref tells whether it is still alive, the raw pointer gives
// access to the share. They must be set together; a component that is no IProgress leaves the
// interface null, and Refresh then does nothing.
void NumberProgress::SetProgress(engine::Component* progress) {
  _progressComponent = progress;
  _progressInterface = dynamic_cast<IProgress*>(progress);
}

std::string NumberProgress::Label(DisplayType type, float p, int max) {
  // 0.456 gives "46", without a percent sign; as NumToNum, 0.32 with max 10 gives "3/10".
  if (type == DisplayType::Percentage) return std::to_string(MathHelpers::RoundToInt(p * 100.0f));
  return std::to_string(MathHelpers::RoundToInt(p * static_cast<float>(max))) + "/" + std::to_string(max);
}

void NumberProgress::Reset(int max) {
  _max = max;
  Refresh();
}

void NumberProgress::Refresh() {
  // The Ref is checked first because the raw interface pointer does not notice that its component
  // was destroyed. The label then keeps its last text.
  if (!_progressComponent.Get() || !_progressInterface) return;
  if (engine::ui::Text* text = _textDisplay.Get()) text->setText(Label(_type, _progressInterface->CurrentPercentage(), _max));
}

// Polling each frame lets the label follow the bar during its movement, between the bar's events.
void NumberProgress::Update() { Refresh(); }

}  // namespace framework
