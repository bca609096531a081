#pragma once
// SwitchButton: an on/off switch. A click flips the state, raises OnClick with the new state and
// then shows the new look: "_normal" and "_tip" while off, "_select" while on (each optional).
//
// The template's nodes are named after the fields ("_normal", "_select", "_tip"), found below the
// switch; its button is the one on the switch's own object (or a child named "_button").
#include <functional>

#include "engine/object.h"
#include "engine/ui/button.h"

namespace home_pages {

class SwitchButton : public engine::Component {
 public:
  // (new state); never empty.
  std::function<void(bool)> OnClick = [](bool) {};

  // Sets the state and its look; raises nothing.
  void OnInit(bool isOn);
  // The click: flips the state, raises OnClick, then updates the look.
  void SetState();
  bool IsOn() const { return _isOn; }
  engine::ui::Button* Button() {
    Resolve();
    return _button.Get();
  }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void RefreshLook();

  bool _isOn = false;
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::GameObject> _normal, _select, _tip;
  int _listener = 0;
  bool _resolved = false;
};

}  // namespace home_pages
