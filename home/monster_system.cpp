/*
 * Copies the head of the monster table, capping the count so the end iterator stays inside a short
 * table.
 */
#include "home/monster_system.h"

#include <algorithm>

namespace home {

std::vector<battle::MonsterData> MonsterSystem::GetAllUnlockMonster() const {
  const std::vector<battle::MonsterData>& rows = battle::MonsterDataConfig::GetInstance(true).All();
  return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(rows.size(), 3))};
}

}  // namespace home
