#pragma once
// Toggle: an on/off control. A click flips isOn and raises onValueChanged(isOn); its graphic (a
// check mark) is shown while on. Toggles of one ToggleGroup are exclusive: turning one on turns the
// others off; unless the group allows switching off, the one that is on stays on when clicked.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  // Sets the value and raises onValueChanged when it changed.
  void setIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  UIEvent<bool> onValueChanged;

  Graphic* graphic() const;
  void setGraphic(Graphic* g);
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  // Fields (besides Selectable's): isOn, graphic (path), group (path, e.g. "..").
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  std::string graphicPath_, groupPath_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // The first toggle that is on, or null.
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

  // Toggle bookkeeping.
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool sendCallback);

  // Fields: allowSwitchOff.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Start() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
