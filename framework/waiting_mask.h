#pragma once
// WaitingMask: the busy cover, a full-screen panel that takes every pointer while it is shown, with
// a spinner turning -360 degrees per second (real time, so it spins during a pause too). Hide stops
// the spinner where it is.
//
// Placed in a scene with its own cover ("page" and "spinner", paths of the cover and the spinning
// image), or made on demand, when it builds the shipped cover (assets/ui/WaitingMaskView.json).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/mono_singleton.h"

namespace framework {

class WaitingMask : public MonoSingleton<WaitingMask> {
 public:
  static constexpr float kDegreesPerSecond = -360.0f;
  static constexpr const char* kViewTemplate = "ui/WaitingMaskView";
  engine::Ref<engine::GameObject> _rectPage;
  engine::Ref<engine::GameObject> _waitingImage;

  void Show();
  void Hide();
  bool IsShowing() const { return _spinning; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void HandleAwake() override;
  void Update() override;

 private:
  bool _spinning = false;
  std::string _pagePath, _spinnerPath;
};

}  // namespace framework
