#pragma once
// MonsterSystem: the monster codex. A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home {

class MonsterSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};

}  // namespace home
