#pragma once
// Radio-style buttons without an owner: the group of a MutexButton is every sibling object (same
// parent) that carries one. A click selects the clicked button and sets all its siblings normal;
// the look lives in each button's normal and selected objects and its optional animation.
//   MutexButton      one button: OnSelect, SetSelect / SetNormal, SetState(index) for the group;
//   IMutexAnim       the animation of a button's looks (Normal, Select, SetState(isLock));
//   DailyMutexAnim   moves its target to one of two heights with a bounce, shows a lock tip;
//   HallMutexAnim    lifts its icon by 75 units and fades its title in when selected.
//
// Template fields: MutexButton "index", "isDefualt", "isInvalid", "normal", "seletct" (paths of
// child objects; default: the children named "_normal" and "_seletct"); DailyMutexAnim "normalY"
// (55), "selectY" (35), "target" (path; default the object itself), "lockTip" (path);
// HallMutexAnim "icon", "title" (paths; default the children named "_icon" and "_title").
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace home_ui {

class IMutexAnim : public engine::Component {
 public:
  virtual void Normal() = 0;
  virtual void Select() = 0;
  virtual void SetState(bool isLock) = 0;
};

class MutexButton : public engine::Component {
 public:
  // Raised when this button is clicked (also when it was already selected).
  framework::Event<> OnSelect;
  // Taken from the same object when the component wakes.
  IMutexAnim* MutexAnim = nullptr;
  engine::ui::Button* Button = nullptr;
  // While set, select and normal requests are ignored.
  bool IsInvalid = false;
  // Its key for SetState.
  int Index = 0;

  // The click: this button's OnSelect, then its selected look; every other sibling set normal.
  void OnClick();
  void SetNormal();
  void SetSelect();
  // Selects the sibling whose Index is index and sets the others normal (no events).
  void SetState(int index);

  bool IsSelectedLook() const;
  bool IsDefault() const { return _isDefualt; }
  void SetDefault(bool isDefault) { _isDefualt = isDefault; }
  void SetLookObjects(engine::GameObject* normal, engine::GameObject* selected);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  std::string _normalPath = "_normal", _seletctPath = "_seletct";
  engine::Ref<engine::GameObject> _normal, _seletct;
  bool _isDefualt = false;
  bool _selected = false;  // the last look applied
  bool _lookSet = false;   // a look was applied by a request
  int _clickListener = 0;
};

class DailyMutexAnim : public IMutexAnim {
 public:
  float _normalY = 55;
  float _selectY = 35;

  void Normal() override;
  void Select() override;
  void SetState(bool isLock) override;
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Resolve();
  void MoveTo(float y);
  bool _resolved = false;
  std::string _targetPath, _lockTipPath;
  engine::Ref<engine::GameObject> _target, _lockTip;
};

class HallMutexAnim : public IMutexAnim {
 public:
  static constexpr float kLift = 75;
  static constexpr float kDuration = 0.5f;

  void Normal() override;
  void Select() override;
  void SetState(bool) override {}
  void Deserialize(const nlohmann::json& data) override;

  float NormalPosY() const { return _normalPosY; }
  float SelectPosY() const { return _selectPosY; }

 protected:
  void Start() override;

 private:
  void Resolve();
  bool _resolved = false;
  std::string _iconPath = "_icon", _titlePath = "_title";
  engine::Ref<engine::GameObject> _icon;
  engine::Ref<engine::ui::Text> _title;
  float _normalPosY = 0, _selectPosY = 0;
};

}  // namespace home_ui
