#pragma once
// MonsterSystem: the monster codex. A registered system of the application object; its stored state and
// operations come with the home game.
#include <vector>

#include "battle/monster_data.h"
#include "framework/quil_system.h"

namespace home {

class MonsterSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}

  // The monsters the codex lists as met: a new list of the first three rows of the monster table
  // (B variant), in table order, whatever the player has met (fewer when the table is shorter).
  std::vector<battle::MonsterData> GetAllUnlockMonster() const;
};

}  // namespace home
