#pragma once
// EquipSystem: owned and worn equipment and the blueprints. A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home {

class EquipSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};

}  // namespace home
