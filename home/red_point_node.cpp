/*
 * Ties one badge object to one red-dot value through a listener that exists between enabling and
 * disabling. The token doubles as the subscribed flag: 0 means no listener, so Subscribe and
 * Unsubscribe can be called repeatedly without adding or removing twice.
 */
#include "home/red_point_node.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"

namespace home {

void RedPointNode::Deserialize(const nlohmann::json& data) {
  _redTipPath = engine::JsonValue(data, "redTip", std::string());
  _path = engine::JsonValue(data, "path", std::string());
}

void RedPointNode::Awake() {
  // A badge already given through SetRedTip wins over the template's child path.
  if (_redTip || _redTipPath.empty()) return;
  if (engine::Transform* child = transform()->Find(_redTipPath)) _redTip = child->gameObject();
}

void RedPointNode::InitRedNode(std::string path) {
  // Must come before the path changes: with a non-zero token Subscribe returns early and the node
  // would keep listening to the old path.
  Unsubscribe();
  _path = std::move(path);
  if (enabled() && isActiveAndEnabled()) {
    Subscribe();
  } else {
    setEnabled(true);  // OnEnable subscribes
  }
}

void RedPointNode::OnEnable() { Subscribe(); }

void RedPointNode::OnDisable() { Unsubscribe(); }

void RedPointNode::Subscribe() {
  if (_path.empty() || _token != 0) return;
  RedDotManager* redDots = RedDotManager::Instance();
  if (!redDots) return;
  _token = redDots->AddListener(_path, [this](int value) { OnValueChange(value); });
  _subscribedPath = _path;
  // Applies the present value at once, so the badge does not wait for the next change.
  OnValueChange(redDots->GetValue(_path));
}

void RedPointNode::Unsubscribe() {
  if (_token == 0) return;
  // Uses the path saved at subscription, which is the one the token was issued for.
  if (RedDotManager::IsInited()) RedDotManager::Instance()->RemoveListener(_subscribedPath, _token);
  _token = 0;
}

void RedPointNode::OnValueChange(int value) { SetActiveRedNode(value > 0); }

void RedPointNode::SetActiveRedNode(bool active) {
  if (engine::GameObject* tip = _redTip.Get()) {
    if (tip->activeSelf() != active) tip->SetActive(active);
  }
}

void RedPointNode::SetNodeState(bool on) {
  if (RedDotManager* redDots = RedDotManager::Instance()) redDots->ChangeValue(_path, on ? 1 : 0);
}

void RedPointNode::SetState() {
  RedDotManager* redDots = RedDotManager::Instance();
  const bool show = redDots && redDots->GetValue(_path) > 0;
  if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

}  // namespace home
