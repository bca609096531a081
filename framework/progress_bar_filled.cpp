#include "framework/progress_bar_filled.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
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
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

bool NearlyEqual(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}

}  // namespace

// ---- ProgressBarFilled ----

void ProgressBarFilled::Deserialize(const nlohmann::json& data) {
  _barPath = data.value("bar", std::string("."));
  _barMoveSpeed = data.value("barMoveSpeed", _barMoveSpeed);
}

void ProgressBarFilled::Awake() {
  if (!_rectBar && !_barPath.empty())
    _rectBar = engine::ui::FindRelativeComponent<engine::ui::Image>(gameObject(), _barPath, "bar");
  _barPath.clear();
}

float ProgressBarFilled::CurrentPercentage() {
  engine::ui::Image* bar = _rectBar.Get();
  return bar ? bar->fillAmount() : 0;
}

void ProgressBarFilled::Reset(float p) {
  if (p != _currentTargetPercentage) {
    _currentTargetPercentage = p;
    setEnabled(true);
  }
  if (engine::ui::Image* bar = _rectBar.Get()) bar->setFillAmount(p);
}

void ProgressBarFilled::UpdateProgress(float p) {
  if (p == _currentTargetPercentage) return;
  _currentTargetPercentage = p;
  setEnabled(true);
}

void ProgressBarFilled::Update() {
  engine::ui::Image* bar = _rectBar.Get();
  if (!bar) return;
  const float prev = bar->fillAmount();
  bar->setFillAmount(MoveToward(prev, _currentTargetPercentage, _barMoveSpeed * engine::Time::deltaTime()));
  const float now = bar->fillAmount();
  if (now >= 1.0f) {
    OnProgressOver.Invoke();
    setEnabled(false);
  }
  if (NearlyEqual(now, _currentTargetPercentage) && !NearlyEqual(prev, _currentTargetPercentage)) {
    OnProgressStop.Invoke();
    setEnabled(false);
  }
}

// ---- ProgressBarSlider ----

void ProgressBarSlider::Deserialize(const nlohmann::json& data) {
  _sliderPath = data.value("slider", std::string("."));
  _barMoveSpeed = data.value("barMoveSpeed", _barMoveSpeed);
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
  return s && s->maxValue() != 0 ? s->value() / s->maxValue() : 0;
}

void ProgressBarSlider::Reset(float value) {
  if (value != _currentTargetValue) {
    _currentTargetValue = value;
    setEnabled(true);
  }
  if (engine::ui::Slider* s = _sliderBar.Get()) s->setValue(value);
}

void ProgressBarSlider::UpdateProgress(float value) {
  if (value == _currentTargetValue) return;
  _currentTargetValue = value;
  setEnabled(true);
}

void ProgressBarSlider::Update() {
  engine::ui::Slider* s = _sliderBar.Get();
  if (!s) return;
  const float prev = s->value();
  s->setValue(MoveToward(prev, _currentTargetValue, _barMoveSpeed * engine::Time::deltaTime()));
  const float now = s->value();
  if (now >= s->maxValue()) {
    OnProgressOver.Invoke();
    setEnabled(false);
  }
  if (NearlyEqual(now, _currentTargetValue) && !NearlyEqual(prev, _currentTargetValue)) {
    OnProgressStop.Invoke();
    setEnabled(false);
  }
}

// ---- ProgressBar ----

void ProgressBar::Deserialize(const nlohmann::json& data) {
  _barPath = data.value("bar", std::string("."));
  _emptyWidthValue = data.value("emptyWidth", _emptyWidthValue);
  _fullWidthValue = data.value("fullWidth", _fullWidthValue);
  _barMoveSpeed = data.value("barMoveSpeed", _barMoveSpeed);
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
  const float span = _fullWidthValue - _emptyWidthValue;
  return span != 0 ? (Width() - _emptyWidthValue) / span : 0;
}

void ProgressBar::Reset(float p) {
  _currentTargetWidth = _emptyWidthValue + (_fullWidthValue - _emptyWidthValue) * p;
  SetWidth(_currentTargetWidth);
}

void ProgressBar::UpdateProgress(float p) {
  _currentTargetWidth = _emptyWidthValue + (_fullWidthValue - _emptyWidthValue) * p;
}

void ProgressBar::Update() {
  if (!_rectBar) return;
  SetWidth(MoveToward(Width(), _currentTargetWidth, _barMoveSpeed * engine::Time::deltaTime()));
  if (std::fabs(Width() - _fullWidthValue) <= 0.1f) {
    OnProgressOver.Invoke();
    setEnabled(false);
  }
}

// ---- NumberProgress ----

void NumberProgress::Deserialize(const nlohmann::json& data) {
  _progressPath = data.value("progress", std::string());
  _textPath = data.value("text", std::string("."));
  _type = data.value("type", std::string("NumToNum")) == "Percentage" ? DisplayType::Percentage : DisplayType::NumToNum;
  _max = data.value("max", _max);
}

void NumberProgress::Awake() {
  if (!_textDisplay && !_textPath.empty())
    _textDisplay = engine::ui::FindRelativeComponent<engine::ui::Text>(gameObject(), _textPath, "text");
  if (!_progressPath.empty()) {
    if (engine::GameObject* node = engine::ui::FindRelative(gameObject(), _progressPath)) {
      for (const auto& c : node->components())
        if (dynamic_cast<IProgress*>(c.get())) {
          SetProgress(c.get());
          break;
        }
    }
    if (!_progressInterface) engine::ui::ReportMissingReference(gameObject(), _progressPath, "progress");
  }
  _textPath.clear();
  _progressPath.clear();
}

void NumberProgress::SetProgress(engine::Component* progress) {
  _progressComponent = progress;
  _progressInterface = dynamic_cast<IProgress*>(progress);
}

std::string NumberProgress::Label(DisplayType type, float p, int max) {
  if (type == DisplayType::Percentage) return std::to_string(MathHelpers::RoundToInt(p * 100.0f));
  return std::to_string(MathHelpers::RoundToInt(p * static_cast<float>(max))) + "/" + std::to_string(max);
}

void NumberProgress::Reset(int max) {
  _max = max;
  Refresh();
}

void NumberProgress::Refresh() {
  if (!_progressComponent.Get() || !_progressInterface) return;
  if (engine::ui::Text* text = _textDisplay.Get()) text->setText(Label(_type, _progressInterface->CurrentPercentage(), _max));
}

void NumberProgress::Update() { Refresh(); }

}  // namespace framework
