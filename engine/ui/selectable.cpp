/*
 * Turns pointer events, the control's own switch and the CanvasGroups above it into one state, and
 * tints the target graphic to match. The pointer handlers change flags and then call ApplyState,
 * which works out the state afresh and writes a tint only when the state differs from the last one
 * applied. Awake has to resolve the target before OnEnable applies the first tint.
 */
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/node_path.h"

namespace engine::ui {

void Selectable::Awake() {
  if (!targetPath_.empty()) target_ = FindRelativeComponent<Graphic>(gameObject(), targetPath_, "targetGraphic");
  if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  pressed_ = inside_ = false;
  // Forgetting the applied state makes ApplyState write the tint even if the state is the same as
  // before.
  appliedOnce_ = false;
  ApplyState();
}

void Selectable::OnDisable() {
  pressed_ = inside_ = false;
  appliedOnce_ = false;
  if (Graphic* g = target_.Get(); g && transition == Transition::ColorTint) g->setTint(colors.normalColor);
}

void Selectable::setInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // Dropping the press keeps a control that is switched back on from returning as Pressed; inside_
  // stays, so it can return as Highlighted.
  if (!v) pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::currentState() const {
  // Disabled wins over the pointer flags. A press dragged off the control shows Normal, and shows
  // Pressed again if the pointer comes back before release.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_ && inside_) return State::Pressed;
  if (inside_) return State::Highlighted;
  return State::Normal;
}

Graphic* Selectable::targetGraphic() const { return target_.Get(); }
void Selectable::setTargetGraphic(Graphic* g) {
  target_ = g;
  appliedOnce_ = false;
  ApplyState();
}

void Selectable::ApplyState() {
  if (!gameObject() || !isActiveAndEnabled()) return;
  const State s = currentState();
  if (appliedOnce_ && s == applied_) return;
  applied_ = s;
  appliedOnce_ = true;
  Graphic* g = target_.Get();
  if (!g || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (s) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  const float m = colors.colorMultiplier;
  // Each channel is capped at 1 after scaling: with a multiplier of 1.5, 0.78 becomes 1 and an
  // alpha of 0.5 becomes 0.75.
  g->setTint({std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

// Interactability may change through a CanvasGroup above: look again when any group changed.
void Selectable::LateUpdate() {
  const uint64_t v = CanvasGroup::StateVersion();
  if (v == seenGroups_) return;
  seenGroups_ = v;
  ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  // A press counts as inside even when no enter event came first.
  inside_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  inside_ = false;
  ApplyState();
}

void Selectable::Deserialize(const nlohmann::json& d) {
  interactable_ = ReadBool(d, "interactable", interactable_);
  const std::string t = ReadString(d, "transition", "");
  if (t == "None")
    transition = Transition::None;
  else if (t == "ColorTint")
    transition = Transition::ColorTint;
  else if (!t.empty())
    Console::Error("UI template: unknown transition '" + t + "'");
  // Only the path is stored here; Awake looks the graphic up.
  targetPath_ = ReadString(d, "targetGraphic", targetPath_);
  colors.normalColor = ReadColor(d, "normalColor", colors.normalColor);
  colors.highlightedColor = ReadColor(d, "highlightedColor", colors.highlightedColor);
  colors.pressedColor = ReadColor(d, "pressedColor", colors.pressedColor);
  colors.disabledColor = ReadColor(d, "disabledColor", colors.disabledColor);
}

}  // namespace engine::ui
