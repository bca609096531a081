/*
 * Turns pointer events into a knob position and a walking direction. A press places the base, each
 * drag step goes through SetKnob, and the end of the drag returns the knob and JoystickDir to
 * zero. Fade runs beside this and touches only the images' opacity.
 */
#include "home_ui/home_joystick_ui.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/node_path.h"

namespace home_ui {

namespace {

engine::ui::RectTransform* RectOf(engine::GameObject* o) { return o ? o->GetComponent<engine::ui::RectTransform>() : nullptr; }

}  // namespace

void HomeJoystickUI::Deserialize(const nlohmann::json& data) {
  _basePath = engine::JsonValue(data, "base", _basePath);
  _knobPath = engine::JsonValue(data, "knob", _knobPath);
  _joystickTransparency = engine::JsonValue(data, "transparency", _joystickTransparency);
}

void HomeJoystickUI::Awake() {
  _joystickBg = engine::ui::FindRelative(gameObject(), _basePath);
  _joystick = engine::ui::FindRelative(gameObject(), _knobPath);
  if (!_joystickBg) engine::ui::ReportMissingReference(gameObject(), _basePath, "base");
  if (!_joystick) engine::ui::ReportMissingReference(gameObject(), _knobPath, "knob");
  _joystickBgImage = _joystickBg ? _joystickBg->GetComponent<engine::ui::Image>() : nullptr;
  _joystickImage = _joystick ? _joystick->GetComponent<engine::ui::Image>() : nullptr;
}

void HomeJoystickUI::Fade(float alpha) {
  if (engine::ui::Image* image = _joystickImage.Get()) engine::tween::Fade(image, alpha, 0.5f);
  if (engine::ui::Image* image = _joystickBgImage.Get()) engine::tween::Fade(image, alpha, 0.5f);
}

void HomeJoystickUI::OnPointerDown(engine::ui::PointerEventData& e) {
  engine::ui::RectTransform* base = RectOf(_joystickBg.Get());
  // The anchored position is set in the parent's space, so the screen point is converted there; a
  // base without a parent stays put.
  engine::ui::RectTransform* area = base && base->transform()->parent() ? RectOf(base->transform()->parent()->gameObject()) : nullptr;
  if (base && area) base->setAnchoredPosition(area->ScreenToLocal(e.position));
}

void HomeJoystickUI::OnBeginDrag(engine::ui::PointerEventData&) { Fade(_joystickTransparency); }

void HomeJoystickUI::OnDrag(engine::ui::PointerEventData& e) {
  engine::ui::RectTransform* base = RectOf(_joystickBg.Get());
  if (base) SetKnob(base->ScreenToLocal(e.position));
}

// An offset of (300, 400) has length 500, so the knob stops at (60, 80) and the direction becomes
// (0.6, 0.8).
void HomeJoystickUI::SetKnob(engine::Vec2 p) {
  if (p.SqrLength() > kRadius * kRadius) p = p.Normalized() * kRadius;  // the knob stops at the rim
  if (engine::ui::RectTransform* knob = RectOf(_joystick.Get())) knob->setAnchoredPosition(p);
  // Beyond one unit the direction has full length, however far the knob is out. Shorter offsets
  // are kept as they are, so a centred knob gives zero and a zero vector is never normalized.
  JoystickDir = p.SqrLength() > 1.0f ? p.Normalized() : p;
}

void HomeJoystickUI::OnEndDrag(engine::ui::PointerEventData&) {
  if (engine::ui::RectTransform* knob = RectOf(_joystick.Get())) knob->setAnchoredPosition({});
  JoystickDir = {};
  Fade(0);
}

// Only hides the images; the knob and the direction are reset by OnEndDrag.
void HomeJoystickUI::OnPointerUp(engine::ui::PointerEventData&) { Fade(0); }

}  // namespace home_ui
