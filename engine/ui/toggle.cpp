/*
 * Keeps a toggle's value, its graphic and its group in step. A click and both public setters go
 * through Toggle::Set, where the group can refuse a switch-off or turn the other members off, and
 * those calls come back through Set on the other toggles. The paths read by Deserialize are
 * resolved later, in Awake.
 */
#include "engine/ui/toggle.h"

#include <nlohmann/json.hpp>

#include "engine/ui/graphic.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/node_path.h"

namespace engine::ui {

// ---- Toggle ----

void Toggle::Awake() {
  Selectable::Awake();
  if (!graphicPath_.empty()) graphic_ = FindRelativeComponent<Graphic>(gameObject(), graphicPath_, "graphic");
  if (!groupPath_.empty()) setGroup(FindRelativeComponent<ToggleGroup>(gameObject(), groupPath_, "group"));
  ShowGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

Graphic* Toggle::graphic() const { return graphic_.Get(); }
void Toggle::setGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

ToggleGroup* Toggle::group() const { return group_.Get(); }
void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    // A toggle that joins while on turns the members already there off, so the latest to join
    // wins.
    if (isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  const bool was = isOn_;
  // Written before the group is told: each member switched off in turn runs Set itself, and must
  // find this toggle on, or it would switch itself back on.
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // With A the only one on and allowSwitchOff false, a click on A gives isOn_ false, no toggle
    // on, so isOn_ returns to true. It then equals was, and no event is raised.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->setEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::Deserialize(const nlohmann::json& d) {
  Selectable::Deserialize(d);
  isOn_ = ReadBool(d, "isOn", isOn_);
  graphicPath_ = ReadString(d, "graphic", graphicPath_);
  groupPath_ = ReadString(d, "group", groupPath_);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Also drops entries whose toggle is gone.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return r.Get() == t || !r; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
  // Listeners run inside this loop and may register or unregister toggles, so it walks a copy.
  auto copy = toggles_;
  for (auto& r : copy) {
    Toggle* other = r.Get();
    if (!other || other == t) continue;
    if (sendCallback)
      other->setIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& r : toggles_)
    if (Toggle* t = r.Get(); t && t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff;
  // Without this, Set would turn the last toggle that is on straight back on.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& r : copy)
    if (Toggle* t = r.Get()) {
      if (sendCallback)
        t->setIsOn(false);
      else
        t->SetIsOnWithoutNotify(false);
    }
  allowSwitchOff = old;
}

// When several toggles start on, the first one stays on.
void ToggleGroup::Start() {
  if (allowSwitchOff) return;
  auto on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(on.front(), false);
}

void ToggleGroup::Deserialize(const nlohmann::json& d) { allowSwitchOff = ReadBool(d, "allowSwitchOff", allowSwitchOff); }

}  // namespace engine::ui
