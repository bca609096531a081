#pragma once
// PatrolSystem: the idle patrol and its rewards. A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home {

class PatrolSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};

}  // namespace home
