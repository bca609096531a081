/*
 * Turns clicks and toolkit toggle changes into events, and lets groups report a button as its
 * index. Paths stored by Deserialize are resolved in Awake and then cleared; OnEnable attaches
 * listeners and OnDisable removes them, with a stored token of 0 meaning that nothing is attached.
 * A click on a ToggleButton passes through SetIsOn to OnChange, where a ToggleGroup switches the
 * other buttons off before it reports the index. SwitchToggle flips its state at the click but
 * reports it only when the slide has finished.
 */
#include "framework/toggle_button.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/ui/button.h"
#include "engine/ui/node_path.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace framework {
namespace {

// A missing key or one that is not an array gives an empty list. Entries that are not strings are
// skipped and the later ones move up: ["a", 5, "b"] puts "b" at index 1.
std::vector<std::string> ReadPaths(const nlohmann::json& data, const char* key) {
  std::vector<std::string> out;
  if (auto it = data.find(key); it != data.end() && it->is_array())
    for (const auto& p : *it)
      if (p.is_string()) out.push_back(p.get<std::string>());
  return out;
}

// An empty path means that the reference is not wanted and stays silent; only a given path that
// finds nothing is reported, under the name in field.
engine::GameObject* FindNode(engine::GameObject* from, const std::string& path, const char* field) {
  if (path.empty()) return nullptr;
  engine::GameObject* o = engine::ui::FindRelative(from, path);
  if (!o) engine::ui::ReportMissingReference(from, path, field);
  return o;
}

}  // namespace

// ---- ToggleButton ----

void ToggleButton::Deserialize(const nlohmann::json& data) {
  _buttonPath = engine::JsonValue(data, "button", std::string("."));
  _onPath = engine::JsonValue(data, "onObject", std::string());
  _offPath = engine::JsonValue(data, "offObject", std::string());
  _isOn = engine::JsonValue(data, "isOn", _isOn);
}

void ToggleButton::Awake() {
  // Only non-empty paths are looked up, so a reference assigned before Awake is kept when its path
  // is empty.
  if (!_buttonPath.empty()) {
    _button = engine::ui::FindRelativeComponent<engine::ui::Button>(gameObject(), _buttonPath, "button");
    _buttonPath.clear();
  }
  if (!_onPath.empty()) _onObject = FindNode(gameObject(), _onPath, "onObject");
  if (!_offPath.empty()) _offObject = FindNode(gameObject(), _offPath, "offObject");
  _onPath.clear();
  _offPath.clear();
}

void ToggleButton::SetIsOn(bool isOn) {
  // Ends the chain when a group switches its buttons off: those already off raise no event.
  if (isOn == _isOn) return;
  // The state is stored and shown before the event, so a handler that asks IsOn gets the new
  // value.
  _isOn = isOn;
  ShowState();
  OnChange.Invoke(isOn, this);
}

// There is no test for an equal state, so this also brings the objects in line when the flag
// already matches.
void ToggleButton::Reset(bool isOn) {
  _isOn = isOn;
  ShowState();
}

void ToggleButton::ShowState() {
  if (engine::GameObject* on = _onObject.Get()) on->SetActive(_isOn);
  if (engine::GameObject* off = _offObject.Get()) off->SetActive(!_isOn);
}

void ToggleButton::OnEnable() {
  // Deserialize only stores isOn and Awake only resolves paths, so this is where the starting
  // state first reaches the objects.
  ShowState();
  // The test for 0 prevents a second listener, with which one click would flip the state twice.
  if (engine::ui::Button* button = _button.Get(); button && _clickListener == 0)
    _clickListener = button->onClick.AddListener([this] { SetIsOn(!_isOn); });
}

void ToggleButton::OnDisable() {
  if (engine::ui::Button* button = _button.Get()) button->onClick.RemoveListener(_clickListener);
  // Cleared even when the button is gone, so that the next OnEnable can attach again.
  _clickListener = 0;
}

// ---- ToggleGroup ----

void ToggleGroup::Deserialize(const nlohmann::json& data) { _paths = ReadPaths(data, "buttons"); }

// A path that yields no ToggleButton adds no entry, and the buttons after it take lower indices.
void ToggleGroup::Awake() {
  for (const std::string& path : _paths)
    if (auto* b = engine::ui::FindRelativeComponent<ToggleButton>(gameObject(), path, "buttons"))
      _buttons.push_back({b, 0});
  _paths.clear();
}

void ToggleGroup::AddToggle(ToggleButton* button) {
  if (!button) return;
  _buttons.push_back({button, 0});
  // In an inactive group the entry keeps token 0 and waits for OnEnable to follow it.
  if (isActiveAndEnabled()) Follow(_buttons.back());
}

// Reset raises no OnChange, so HandleChange does not run. An index outside the list, such as -1,
// turns all the buttons off.
void ToggleGroup::Init(int index) {
  for (size_t i = 0; i < _buttons.size(); ++i)
    if (ToggleButton* b = _buttons[i].button.Get()) b->Reset(static_cast<int>(i) == index);
}

// References that no longer resolve are left out, so a position here can differ from the index
// OnToggleChange reports.
std::vector<ToggleButton*> ToggleGroup::Buttons() const {
  std::vector<ToggleButton*> out;
  for (const Entry& e : _buttons)
    if (ToggleButton* b = e.button.Get()) out.push_back(b);
  return out;
}

void ToggleGroup::Follow(Entry& entry) {
  ToggleButton* b = entry.button.Get();
  if (!b || entry.token != 0) return;
  entry.token = b->OnChange.Add([this](bool isOn, ToggleButton* button) { HandleChange(isOn, button); });
}

void ToggleGroup::Unfollow(Entry& entry) {
  if (ToggleButton* b = entry.button.Get()) b->OnChange.Remove(entry.token);
  entry.token = 0;
}

void ToggleGroup::OnEnable() {
  for (Entry& e : _buttons) Follow(e);
}

void ToggleGroup::OnDisable() {
  for (Entry& e : _buttons) Unfollow(e);
}

// With A on and B clicked, B's OnChange(true) arrives here and A.SetIsOn(false) re-enters with
// isOn false, which returns at once. Only then is B's index 1 raised, so handlers run after the
// others have been switched off.
void ToggleGroup::HandleChange(bool isOn, ToggleButton* button) {
  if (!isOn) return;
  int index = -1;
  // By index: a handler may add buttons while the others are being switched off.
  for (size_t i = 0; i < _buttons.size(); ++i) {
    ToggleButton* other = _buttons[i].button.Get();
    if (other == button) {
      // Keeps the first position if the same button is listed twice.
      if (index < 0) index = static_cast<int>(i);
    } else if (other) {
      other->SetIsOn(false);
    }
  }
  if (index >= 0) OnToggleChange.Invoke(index);
}

// ---- CustomToggleButton ----

void CustomToggleButton::Selected() {
  if (engine::ui::Toggle* t = Toggle()) t->setIsOn(true);
}

bool CustomToggleButton::IsOn() {
  engine::ui::Toggle* t = Toggle();
  return t && t->isOn();
}

void CustomToggleButton::OnEnable() {
  if (engine::ui::Toggle* t = Toggle(); t && _listener == 0)
    _listener = t->onValueChanged.AddListener([this](bool isOn) { OnChange.Invoke(isOn, this); });
}

void CustomToggleButton::OnDisable() {
  if (engine::ui::Toggle* t = _toggle.Cached()) t->onValueChanged.RemoveListener(_listener);
  _listener = 0;
}

// ---- CustomToggleGroup ----

void CustomToggleGroup::Deserialize(const nlohmann::json& data) { _paths = ReadPaths(data, "buttons"); }

void CustomToggleGroup::Awake() {
  for (const std::string& path : _paths)
    if (auto* b = engine::ui::FindRelativeComponent<CustomToggleButton>(gameObject(), path, "buttons"))
      _buttons.push_back({b, 0});
  _paths.clear();
}

void CustomToggleGroup::AddToggle(CustomToggleButton* button) {
  if (!button) return;
  _buttons.push_back({button, 0});
  // Running OnEnable again is enough, because entries that already hold a token are skipped.
  if (isActiveAndEnabled()) OnEnable();
}

// Unlike ToggleGroup::Init this sets the toolkit toggle, and a change it reports is forwarded as
// an event. An index out of range changes nothing.
void CustomToggleGroup::Init(int index) {
  if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
  if (CustomToggleButton* b = _buttons[index].button.Get()) b->Selected();
}

void CustomToggleGroup::OnEnable() {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    Entry& e = _buttons[i];
    CustomToggleButton* b = e.button.Get();
    if (!b || e.token != 0) continue;
    // The captured index stays right because entries are only appended, never removed or
    // reordered.
    const int index = static_cast<int>(i);
    e.token = b->OnChange.Add([this, index](bool isOn, CustomToggleButton*) {
      if (isOn) OnToggleChange.Invoke(index);
    });
  }
}

void CustomToggleGroup::OnDisable() {
  for (Entry& e : _buttons) {
    if (CustomToggleButton* b = e.button.Get()) b->OnChange.Remove(e.token);
    e.token = 0;
  }
}

// ---- SwitchToggle ----

void SwitchToggle::Deserialize(const nlohmann::json& data) {
  _buttonPath = engine::JsonValue(data, "button", std::string("."));
  _knobPath = engine::JsonValue(data, "knob", std::string());
  _onPath = engine::JsonValue(data, "onImage", std::string());
  _offPath = engine::JsonValue(data, "offImage", std::string());
  IsOn = engine::JsonValue(data, "isOn", IsOn);
  _onX = engine::JsonValue(data, "onX", _onX);
  _offX = engine::JsonValue(data, "offX", _offX);
  _moveDuration = engine::JsonValue(data, "moveDuration", _moveDuration);
}

void SwitchToggle::Awake() {
  if (!_buttonPath.empty())
    _btnToggle = engine::ui::FindRelativeComponent<engine::ui::Button>(gameObject(), _buttonPath, "button");
  if (!_knobPath.empty())
    _toggleToy = engine::ui::FindRelativeComponent<engine::ui::RectTransform>(gameObject(), _knobPath, "knob");
  if (!_onPath.empty()) _onImage = FindNode(gameObject(), _onPath, "onImage");
  if (!_offPath.empty()) _offImage = FindNode(gameObject(), _offPath, "offImage");
  _buttonPath.clear();
  _knobPath.clear();
  _onPath.clear();
  _offPath.clear();
}

void SwitchToggle::OnEnable() {
  if (engine::ui::Button* button = _btnToggle.Get(); button && _clickListener == 0) {
    _clickListener = button->onClick.AddListener([this] {
      IsOn = !IsOn;
      Slide(true);
    });
  }
}

void SwitchToggle::OnDisable() {
  if (engine::ui::Button* button = _btnToggle.Get()) button->onClick.RemoveListener(_clickListener);
  _clickListener = 0;
}

void SwitchToggle::Init(bool isOn) {
  IsOn = isOn;
  Slide(false);
}

void SwitchToggle::Slide(bool raise) {
  // Drops a slide still in progress, so that two tweens do not pull the knob to different ends.
  _slide.Kill();
  // Copied for the closure: IsOn is public and may change during the slide, but the images and the
  // event must match the end this slide was started for.
  const bool on = IsOn;
  auto finish = [this, on, raise] {
    if (engine::GameObject* image = _onImage.Get()) image->SetActive(on);
    if (engine::GameObject* image = _offImage.Get()) image->SetActive(!on);
    if (raise) OnValueChange.Invoke(on);
  };
  engine::ui::RectTransform* knob = _toggleToy.Get();
  // Without a knob there is nothing to wait for, so the images and the event follow at once.
  if (!knob) {
    finish();
    return;
  }
  // Unscaled time keeps the knob moving while the game's time scale is 0.
  _slide = engine::tween::AnchorPosX(knob, on ? _onX : _offX, _moveDuration)
               .SetUnscaledTime(true)
               .OnComplete(finish);
}

}  // namespace framework
