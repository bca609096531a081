/*
 * Drives tab buttons that animate between on and off, and groups that keep one of their tabs lit.
 * A click calls IsOn, which animates the tab, stores the state and raises OnChange. An enabled
 * group listens to OnChange, moves the optional slide regulator to the tab's page, switches the
 * other tabs off and then reports the index through OnToggleChange. Reset and the group's Init set
 * the same states at once, without sound or events. Node paths are resolved once, on first use.
 */
#include "home_ui/tab_selected_button.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/node_path.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/assitance_scroll_rect.h"
#include "framework/audio_manager.h"
#include "framework/color_extend.h"
#include "framework/scene_singletons.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

namespace {

template <class T>
T* FindPathComponent(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = FindPath(root, path);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- TabSelectedButton ----

void TabSelectedButton::Deserialize(const nlohmann::json& data) {
  using namespace engine::ui;
  _buttonPath = ReadString(data, "button", _buttonPath);
  _selectedBGPath = ReadString(data, "selectedBG", _selectedBGPath);
  _titlePath = ReadString(data, "title", _titlePath);
  _rectIconPath = ReadString(data, "rectIcon", _rectIconPath);
  _onIconScale = ReadFloat(data, "onIconScale", _onIconScale);
  _offIconScale = ReadFloat(data, "offIconScale", _offIconScale);
  _onIconY = ReadFloat(data, "onIconY", _onIconY);
  _offIconY = ReadFloat(data, "offIconY", _offIconY);
  _animDuration = ReadFloat(data, "animDuration", _animDuration);
  _audioChange = ReadString(data, "audioChange", _audioChange);
  // This only stores the starting state; OnEnable puts it on screen.
  _isOn = ReadBool(data, "isOn", _isOn);
}

void TabSelectedButton::Resolve() {
  if (_resolved) return;
  // Set before the lookups and not cleared here, so a node that is missing at the first call is
  // not searched for again.
  _resolved = true;
  engine::GameObject* self = gameObject();
  // An empty path means the button on the tab's own object.
  _button = _buttonPath.empty() ? GetComponent<engine::ui::Button>() : FindPathComponent<engine::ui::Button>(self, _buttonPath);
  _selectedBG = FindPathComponent<engine::ui::Image>(self, _selectedBGPath);
  _title = FindPathComponent<engine::ui::Text>(self, _titlePath);
  _rectIcon = FindPathComponent<engine::ui::RectTransform>(self, _rectIconPath);
}

engine::ui::Button* TabSelectedButton::Button() { Resolve(); return _button.Get(); }
engine::ui::Text* TabSelectedButton::Title() { Resolve(); return _title.Get(); }
engine::ui::Image* TabSelectedButton::SelectedBG() { Resolve(); return _selectedBG.Get(); }
engine::ui::RectTransform* TabSelectedButton::RectIcon() { Resolve(); return _rectIcon.Get(); }

void TabSelectedButton::IsOn(bool value) {
  // Setting the present state again gives no animation, sound or event.
  if (value == _isOn) return;
  PlayAnim(value);
  // Stored before the event, so listeners read the new state and a nested call with the same value
  // returns at once.
  _isOn = value;
  OnChange.Invoke(value, this);
}

void TabSelectedButton::PlayAnim(bool on) {
  Resolve();
  // Only switching on makes a sound, so a group turning its other tabs off stays silent.
  if (on) {
    if (auto* audio = framework::EnsureSingleton<framework::AudioManager>())
      audio->PlaySoundEffect(engine::Audio::Get().Clip(_audioChange), 2.5f, 1);
  }
  if (_title) _title->gameObject()->SetActive(on);
  engine::Sequence s = engine::tween::NewSequence(gameObject());
  bool any = false;
  auto add = [&](engine::Tween t) {
    // The first tween is appended and the rest join it, so scale, position and fade run side by
    // side and the whole change lasts _animDuration.
    if (!any) s.Append(t);
    else s.Join(t);
    any = true;
  };
  if (_rectIcon) {
    // Ends what an earlier toggle left running on this transform. It has to come before the new
    // tweens, or it would stop the scale tween just made.
    engine::tween::Kill(_rectIcon->transform());
    add(engine::tween::Scale(_rectIcon->transform(), on ? _onIconScale : _offIconScale, _animDuration));
    add(engine::tween::AnchorPosY(_rectIcon.Get(), on ? _onIconY : _offIconY, _animDuration));
  }
  if (_selectedBG) {
    engine::tween::Kill(_selectedBG.Get());
    add(engine::tween::Fade(_selectedBG.Get(), on ? 1.0f : 0.0f, _animDuration));
  }
  // With neither icon nor background the sequence is empty and is dropped.
  if (!any) s.Kill();
}

void TabSelectedButton::Reset(bool isOn) {
  // The state goes first because SetObjectState reads it.
  _isOn = isOn;
  SetObjectState();
}

void TabSelectedButton::SetObjectState() {
  Resolve();
  if (_title) _title->gameObject()->SetActive(_isOn);
  if (_rectIcon) {
    // A tween still running would overwrite the values set below.
    engine::tween::Kill(_rectIcon->transform());
    const float scale = _isOn ? _onIconScale : _offIconScale;
    _rectIcon->transform()->localScale = {scale, scale};
    engine::Vec2 p = _rectIcon->anchoredPosition();
    _rectIcon->setAnchoredPosition({p.x, _isOn ? _onIconY : _offIconY});
  }
  if (_selectedBG) {
    engine::tween::Kill(_selectedBG.Get());
    const engine::Color c = _selectedBG->color();
    // Only the alpha changes; the background keeps its own colour.
    _selectedBG->setColor(_isOn ? framework::ColorExtend::Alpha1(c) : framework::ColorExtend::Alpha0(c));
  }
}

void TabSelectedButton::ClickButton() {
  // Clicking a lit tab does nothing, so the user cannot switch the last one off.
  if (!_isOn) IsOn(true);
}

void TabSelectedButton::OnEnable() {
  // Comes first because it also resolves _button, which the next line needs. It also shows the
  // right end state if the tab was disabled in the middle of an animation.
  SetObjectState();
  if (_button) _clickListener = _button->onClick.AddListener([this] { ClickButton(); });
}

void TabSelectedButton::OnDisable() {
  if (_button && _clickListener) _button->onClick.RemoveListener(_clickListener);
  _clickListener = 0;
}

// ---- TabSelectedButtonGroup ----

void TabSelectedButtonGroup::Deserialize(const nlohmann::json& data) {
  _buttonPaths.clear();
  if (auto it = data.find("buttons"); it != data.end() && it->is_array())
    for (const auto& p : *it)
      if (p.is_string()) _buttonPaths.push_back(p.get<std::string>());
  _slidePath = engine::ui::ReadString(data, "slideRegulator", _slidePath);
}

void TabSelectedButtonGroup::Resolve() {
  if (_resolved) return;
  _resolved = true;
  for (const std::string& path : _buttonPaths) {
    // A path that finds no tab is reported and gets no entry, so later tabs move up: with paths A,
    // B and C and B missing, C has index 1.
    if (auto* tab = FindPathComponent<TabSelectedButton>(gameObject(), path)) _buttons.push_back({tab, 0});
    else engine::ui::ReportMissingReference(gameObject(), path, "buttons");
  }
  // A regulator handed over through SetSlideRegulator before this point wins over the path.
  if (!_slidePath.empty() && !_slideRegulator)
    _slideRegulator = FindPathComponent<framework::ContentSlideRegulator>(gameObject(), _slidePath);
}

void TabSelectedButtonGroup::Awake() { Resolve(); }

void TabSelectedButtonGroup::SetSlideRegulator(framework::ContentSlideRegulator* slider) { _slideRegulator = slider; }

std::vector<TabSelectedButton*> TabSelectedButtonGroup::Buttons() const {
  std::vector<TabSelectedButton*> out;
  // Tabs that no longer exist are left out, so a position in this result can differ from the index
  // that OnToggleChange reports.
  for (const Entry& e : _buttons)
    if (e.tab) out.push_back(e.tab.Get());
  return out;
}

void TabSelectedButtonGroup::Init(int index) {
  Resolve();
  // Goes through Reset, so neither the slide regulator nor OnToggleChange hears of it. An index
  // outside the list, such as -1, switches all tabs off.
  for (size_t i = 0; i < _buttons.size(); ++i)
    if (TabSelectedButton* tab = _buttons[i].tab.Get()) tab->Reset(static_cast<int>(i) == index);
}

void TabSelectedButtonGroup::Follow(Entry& entry) {
  // A token other than zero means the tab is already followed; without this test a second call
  // would handle each change twice.
  if (TabSelectedButton* tab = entry.tab.Get(); tab && !entry.token)
    entry.token = tab->OnChange.Add([this](bool isOn, TabSelectedButton* t) { HandleChange(isOn, t); });
}

void TabSelectedButtonGroup::AddToggle(TabSelectedButton* tab) {
  // Resolving first puts the template's tabs ahead of the added one, which keeps their indices.
  Resolve();
  if (!tab) return;
  _buttons.push_back({tab, 0});
  // In a disabled group the tab is only stored, and OnEnable subscribes to it later.
  if (_listening) Follow(_buttons.back());
}

void TabSelectedButtonGroup::OnEnable() {
  Resolve();
  _listening = true;
  for (Entry& e : _buttons) Follow(e);
}

void TabSelectedButtonGroup::OnDisable() {
  _listening = false;
  for (Entry& e : _buttons) {
    if (TabSelectedButton* tab = e.tab.Get()) tab->OnChange.Remove(e.token);
    // Zeroed so that Follow subscribes again on the next enable.
    e.token = 0;
  }
}

void TabSelectedButtonGroup::HandleChange(bool isOn, TabSelectedButton* tab) {
  // The IsOn(false) calls below come back here through OnChange and end at this line. With tab 0
  // lit and tab 2 clicked, the regulator goes to page 2, tab 0 turns off, tab 1 is already off,
  // and then 2 is reported.
  if (!isOn) return;
  int index = -1;
  for (size_t i = 0; i < _buttons.size(); ++i)
    if (_buttons[i].tab.Get() == tab) index = static_cast<int>(i);
  if (index < 0) return;
  if (_slideRegulator) _slideRegulator->ChangePage(index);
  for (size_t i = 0; i < _buttons.size(); ++i)
    if (static_cast<int>(i) != index)
      if (TabSelectedButton* other = _buttons[i].tab.Get()) other->IsOn(false);
  // Raised last, so listeners find the other tabs already off.
  OnToggleChange.Invoke(index);
}

}  // namespace home_ui
