#pragma once
// GrowFundSystem: the growth fund offers. A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home {

class GrowFundSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};

}  // namespace home
