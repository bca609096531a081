#pragma once
// Two-state buttons and their groups.
//   ToggleButton        a button showing an on or an off object; each click flips it and raises
//                       OnChange(isOn, button);
//   ToggleGroup         radio-style group of ToggleButtons (the game's own, not the toolkit's): a
//                       button turning on turns the others off, then the group raises
//                       OnToggleChange(index); the button that is on turns off when clicked, and
//                       then none is on;
//   CustomToggleButton  forwards its object's toolkit Toggle as OnChange(isOn, button);
//   CustomToggleGroup   raises OnToggleChange(index) when one of its buttons turns on (the toolkit's
//                       own group keeps them exclusive);
//   SwitchToggle        a sliding switch: a click flips it at once, slides the knob over
//                       _moveDuration (real time) and then shows the matching image and raises
//                       OnValueChange(isOn).
//
// Template fields: ToggleButton "button", "onObject", "offObject" (paths), "isOn";
// ToggleGroup / CustomToggleGroup "buttons" (paths of the buttons, in index order); SwitchToggle
// "button", "knob", "onImage", "offImage" (paths), "isOn", "onX", "offX", "moveDuration".
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "framework/delay_get_component.h"
#include "framework/event.h"

namespace framework {

class ToggleButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::GameObject> _onObject;
  engine::Ref<engine::GameObject> _offObject;

  bool IsOn() const { return _isOn; }
  // A change shows the matching object and raises OnChange.
  void SetIsOn(bool isOn);
  // Sets the state and shows the matching object, without an event.
  void Reset(bool isOn);

  // (isOn, button)
  Event<bool, ToggleButton*> OnChange;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowState();

  bool _isOn = false;
  int _clickListener = 0;
  std::string _buttonPath, _onPath, _offPath;
};

class ToggleGroup : public engine::Component {
 public:
  // Appends a button, followed at once when the group is active and enabled.
  void AddToggle(ToggleButton* button);
  // Silently turns button index on and all the others off.
  void Init(int index);
  std::vector<ToggleButton*> Buttons() const;

  // (index of the button that turned on)
  Event<int> OnToggleChange;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    engine::Ref<ToggleButton> button;
    Event<bool, ToggleButton*>::Token token = 0;
  };
  void Follow(Entry& entry);
  void Unfollow(Entry& entry);
  void HandleChange(bool isOn, ToggleButton* button);

  std::vector<Entry> _buttons;
  std::vector<std::string> _paths;
};

class CustomToggleButton : public engine::Component {
 public:
  // Turns its toolkit toggle on.
  void Selected();
  bool IsOn();
  engine::ui::Toggle* Toggle() { return _toggle.Get(gameObject()); }

  // (isOn, button)
  Event<bool, CustomToggleButton*> OnChange;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  DelayGetComponent<engine::ui::Toggle> _toggle;
  int _listener = 0;
};

class CustomToggleGroup : public engine::Component {
 public:
  void AddToggle(CustomToggleButton* button);
  // Selected on button index.
  void Init(int index);

  Event<int> OnToggleChange;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    engine::Ref<CustomToggleButton> button;
    Event<bool, CustomToggleButton*>::Token token = 0;
  };
  std::vector<Entry> _buttons;
  std::vector<std::string> _paths;
};

class SwitchToggle : public engine::Component {
 public:
  bool IsOn = false;
  // (isOn), raised when a click's slide has finished.
  Event<bool> OnValueChange;

  engine::Ref<engine::ui::Button> _btnToggle;
  engine::Ref<engine::ui::RectTransform> _toggleToy;
  engine::Ref<engine::GameObject> _onImage;
  engine::Ref<engine::GameObject> _offImage;
  float _onX = -1;
  float _offX = 1;
  float _moveDuration = 0.5f;

  // Sets the state and slides the knob there, without an event.
  void Init(bool isOn);
  bool IsSliding() const { return _slide.IsActive(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Slide(bool raise);

  engine::Tween _slide;
  int _clickListener = 0;
  std::string _buttonPath, _knobPath, _onPath, _offPath;
};

}  // namespace framework
