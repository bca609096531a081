#pragma once
// The animated tab bar of the home pages.
//   TabSelectedButton       one tab: turning on plays its sound, shows its title, grows and lifts
//                           its icon and fades its background in; turning off the reverse; raises
//                           OnChange(isOn, tab);
//   TabSelectedButtonGroup  the bar: a tab turning on turns the paged content to its page, turns
//                           the other tabs off and raises OnToggleChange(index).
//
// Template fields: TabSelectedButton "button", "selectedBG", "title", "rectIcon" (paths; default
// the object's own button and the children "_selectedBG", "_title", "_rectIcon"), "onIconScale",
// "offIconScale", "onIconY", "offIconY", "animDuration" (0.2 s), "audioChange" (clip), "isOn";
// TabSelectedButtonGroup "buttons" (paths of the tabs, in order), "slideRegulator" (path).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace framework {
class ContentSlideRegulator;
}

namespace home_ui {

class TabSelectedButton : public engine::Component {
 public:
  framework::Event<bool, TabSelectedButton*> OnChange;

  bool IsOn() const { return _isOn; }
  // A new value plays the off or on animation, is stored and raises OnChange; the same value does
  // nothing.
  void IsOn(bool value);
  // Stores the state and applies its look at once, without animation or event.
  void Reset(bool isOn);
  void SetObjectState();
  // The tab's click: a tab that is off turns on; one that is on stays on.
  void ClickButton();

  float _onIconScale = 1.2f, _offIconScale = 1.0f, _onIconY = 20, _offIconY = 0;
  float _animDuration = 0.2f;
  std::string _audioChange = "ButtonTap";

  engine::ui::Button* Button();
  engine::ui::Text* Title();
  engine::ui::Image* SelectedBG();
  engine::ui::RectTransform* RectIcon();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void PlayAnim(bool on);
  bool _resolved = false;
  bool _isOn = false;
  std::string _buttonPath, _selectedBGPath = "_selectedBG", _titlePath = "_title", _rectIconPath = "_rectIcon";
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Image> _selectedBG;
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<engine::ui::RectTransform> _rectIcon;
  int _clickListener = 0;
};

class TabSelectedButtonGroup : public engine::Component {
 public:
  framework::Event<int> OnToggleChange;

  // Tab index on, every other off, without animation or event (both the same).
  void Init(int index);
  void ChangeSelected(int index) { Init(index); }
  // Appends a tab; listens to it at once while the group is enabled.
  void AddToggle(TabSelectedButton* tab);
  void SetSlideRegulator(framework::ContentSlideRegulator* slider);
  std::vector<TabSelectedButton*> Buttons() const;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    engine::Ref<TabSelectedButton> tab;
    framework::Event<bool, TabSelectedButton*>::Token token = 0;
  };
  void Resolve();
  void Follow(Entry& entry);
  void HandleChange(bool isOn, TabSelectedButton* tab);

  bool _resolved = false;
  bool _listening = false;
  std::vector<std::string> _buttonPaths;
  std::string _slidePath;
  std::vector<Entry> _buttons;
  engine::Ref<framework::ContentSlideRegulator> _slideRegulator;
};

}  // namespace home_ui
