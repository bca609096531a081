#pragma once
// PlayerBuffController: ticks the hero's buff timers every frame and removes a buff whose time ran
// out.
#include <vector>

#include "framework/element_components.h"

namespace combat {

class MainPlayer;
class BuffModule;

class PlayerBuffController : public framework::ElementBehavior<MainPlayer> {
 public:
  void Step();

 protected:
  void OnInit() override;  // also takes the timers when the controller is already enabled
  void OnEnable() override;
  void OnDisable() override;

 private:
  combat::BuffModule* _buffModule = nullptr;
};

}  // namespace combat
