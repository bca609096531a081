/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and the handle.
 * Pointer presses and drags become a share from 0 to 1, then a value, and pass through Set, which
 * clamps, stores, redraws and notifies in that order. Deserialize stores paths that Awake
 * resolves, and OnEnable then draws the loaded value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/node_path.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Slider::Awake() {
  Selectable::Awake();
  if (!fillPath_.empty()) fill_ = FindRelativeComponent<RectTransform>(gameObject(), fillPath_, "fillRect");
  if (!handlePath_.empty()) handle_ = FindRelativeComponent<RectTransform>(gameObject(), handlePath_, "handleRect");
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fill_.Get(); }
RectTransform* Slider::handleRect() const { return handle_.Get(); }
void Slider::setFillRect(RectTransform* rt) {
  fill_ = rt;
  UpdateVisuals();
}
void Slider::setHandleRect(RectTransform* rt) {
  handle_ = rt;
  UpdateVisuals();
}

void Slider::setMinValue(float v) {
  min_ = v;
  // Set redraws only when the clamped value changes, but a new limit also moves an unchanged
  // value: 5 is at 0.5 in 0..10 and at 0 in 5..10. Hence the extra UpdateVisuals.
  Set(value_, true);
  UpdateVisuals();
}
void Slider::setMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::setWholeNumbers(bool v) {
  whole_ = v;
  Set(value_, true);
}

float Slider::ClampValue(float v) const {
  // NaN would pass through std::clamp and never equal value_, so it is replaced first. The limits
  // are sorted because std::clamp needs low <= high, while minValue may be above maxValue.
  if (std::isnan(v)) v = min_;
  float c = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) c = std::round(c);
  return c;
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped limits work: 7.5 between 10 and 0 gives -2.5 / -10
  // = 0.25.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float v) { setValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  const float c = ClampValue(v);
  // Setting the same value again raises no event, so a listener that writes the value back does
  // not loop.
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  auto setAxis = [&](Vec2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* f = fill_.Get()) {
    Vec2 amin = f->anchorMin(), amax = f->anchorMax();
    // With n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The anchors on the other
    // axis keep their values.
    if (reversed) {
      amin = setAxis(amin, 1 - n);
      amax = setAxis(amax, 1);
    } else {
      amin = setAxis(amin, 0);
      amax = setAxis(amax, n);
    }
    f->setAnchors(amin, amax);
  }
  if (RectTransform* h = handle_.Get()) {
    const float pos = reversed ? 1 - n : n;
    h->setAnchors(setAxis(h->anchorMin(), pos), setAxis(h->anchorMax(), pos));
  }
}

void Slider::UpdateFromPointer(Vec2 screen) {
  // Measured in the area the fill (or the handle) moves in.
  RectTransform* area = nullptr;
  if (RectTransform* f = fill_.Get()) area = f->parentRect();
  if (!area)
    if (RectTransform* h = handle_.Get()) area = h->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  const Rect r = area->rect();
  const Vec2 local = area->ScreenToLocal(screen);
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float size = vertical ? r.height : r.width;
  if (size <= 0) return;
  // The rect's own origin is subtracted first: with r.x = -100 and a width of 200, local x = 50
  // gives 0.75, or 0.25 when reversed.
  float n = vertical ? (local.y - r.y) / size : (local.x - r.x) / size;
  n = std::clamp(n, 0.0f, 1.0f);
  setNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // The base handler returns quietly on a blocked control, so the check is repeated before the
  // value moves.
  if (!IsInteractable()) return;
  UpdateFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::Deserialize(const nlohmann::json& d) {
  Selectable::Deserialize(d);
  min_ = ReadFloat(d, "minValue", min_);
  max_ = ReadFloat(d, "maxValue", max_);
  whole_ = ReadBool(d, "wholeNumbers", whole_);
  // Read after the limits and wholeNumbers, which ClampValue uses; otherwise a value of 50 would
  // be cut to the default maximum of 1. Stored directly, so loading raises no event.
  value_ = ClampValue(ReadFloat(d, "value", value_));
  const std::string dir = ReadString(d, "direction", "");
  if (dir == "LeftToRight") direction = Direction::LeftToRight;
  else if (dir == "RightToLeft") direction = Direction::RightToLeft;
  else if (dir == "BottomToTop") direction = Direction::BottomToTop;
  else if (dir == "TopToBottom") direction = Direction::TopToBottom;
  else if (!dir.empty()) Console::Error("UI template: unknown slider direction '" + dir + "'");
  fillPath_ = ReadString(d, "fillRect", fillPath_);
  handlePath_ = ReadString(d, "handleRect", handlePath_);
}

}  // namespace engine::ui
