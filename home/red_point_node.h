#pragma once
// RedPointNode: the badge that follows one red-dot path. While enabled it listens to the path and
// shows its badge object exactly while the path's value is above 0.
//
//   node->InitRedNode("Character/Upgrade/Ranger");
//
// Template fields: "redTip" (path of the badge child), "path".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "home/red_dot_manager.h"

namespace home {

class RedPointNode : public engine::Component {
 public:
  // Sets the path and enables the component, which subscribes it.
  void InitRedNode(std::string path);
  // Shows or hides the badge directly.
  void SetActiveRedNode(bool active);
  // Writes 1 or 0 to the path.
  void SetNodeState(bool on);
  // Shows the component's whole object while the path's value is above 0, hides it otherwise.
  void SetState();

  void SetRedTip(engine::GameObject* redTip) { _redTip = redTip; }
  const std::string& Path() const { return _path; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnValueChange(int value);
  void Subscribe();
  void Unsubscribe();

  engine::Ref<engine::GameObject> _redTip;
  std::string _redTipPath;
  std::string _path;
  std::string _subscribedPath;
  RedDotManager::Token _token = 0;
};

}  // namespace home
