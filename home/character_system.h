#pragma once
// CharacterSystem: the heroes: unlocked heroes, levels, talents and fragments. A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home {

class CharacterSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};

}  // namespace home
