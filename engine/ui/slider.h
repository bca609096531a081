#pragma once
// Slider: a value between minValue and maxValue shown by a fill rectangle and a handle, set by
// dragging or pressing on it. onValueChanged(value) is raised when the value changes.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool v);
  Direction direction = Direction::LeftToRight;

  float value() const { return value_; }
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float v);
  UIEvent<float> onValueChanged;

  RectTransform* fillRect() const;
  RectTransform* handleRect() const;
  void setFillRect(RectTransform* rt);
  void setHandleRect(RectTransform* rt);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  // Fields: minValue, maxValue, wholeNumbers, value, direction, fillRect, handleRect (paths).
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateFromPointer(Vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Ref<RectTransform> fill_, handle_;
  std::string fillPath_, handlePath_;
};

}  // namespace engine::ui
