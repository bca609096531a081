/*
 * Keeps one on/off flag and mirrors it in the nodes; clicks reach it through a listener held only
 * while the switch is enabled.
 */
#include "home_pages/switch_button.h"

#include "home_ui/home_ui_nodes.h"

namespace home_pages {

using home_ui::FindNode;

void SwitchButton::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _button = self->GetComponent<engine::ui::Button>();
  if (!_button) {
    if (engine::GameObject* child = FindNode(self, "_button")) _button = child->GetComponent<engine::ui::Button>();
  }
  _normal = FindNode(self, "_normal");
  _select = FindNode(self, "_select");
  _tip = FindNode(self, "_tip");
}

void SwitchButton::OnEnable() {
  Resolve();
  // A token of 0 means no listener, so a click is not handled twice.
  if (_button && _listener == 0) _listener = _button->onClick.AddListener([this] { SetState(); });
}

void SwitchButton::OnDisable() {
  if (_button && _listener != 0) _button->onClick.RemoveListener(_listener);
  _listener = 0;
}

void SwitchButton::OnInit(bool isOn) {
  Resolve();
  _isOn = isOn;
  RefreshLook();
}

void SwitchButton::SetState() {
  _isOn = !_isOn;
  // Raised before the redraw: a handler that calls OnInit(false) to refuse the change ends with
  // the off look.
  OnClick(_isOn);
  RefreshLook();
}

void SwitchButton::RefreshLook() {
  if (_normal) _normal->SetActive(!_isOn);
  if (_tip) _tip->SetActive(!_isOn);
  if (_select) _select->SetActive(_isOn);
}

}  // namespace home_pages
