/*
 * Keeps the living monsters and the death count, and adds each spawn and death to the frame's
 * record. The list is changed before the event is raised, so listeners find a new monster in it
 * and a dead one gone.
 */
#include "battle/fight_flow_monster_model.h"

#include <algorithm>

#include "engine/frame_record.h"
#include "battle/monster_data.h"

namespace battle {

void FightFlowMonsterModel::SpawnMonster(Monster* target) {
  ++engine::ThisFrameRecord().spawns;
  AliveMonsters.push_back(target);
  OnMonsterSpawn.Invoke(target);
}

void FightFlowMonsterModel::KillMonster(Monster* monster) {
  ++engine::ThisFrameRecord().deaths;
  const auto it = std::find(AliveMonsters.begin(), AliveMonsters.end(), monster);
  if (it != AliveMonsters.end()) AliveMonsters.erase(it);
  ++KillMonsterNum;
  OnMonsterDead.Invoke(monster);
}

bool FightFlowMonsterModel::IsAllMoveMonsterDeadExceptTree() const {
  // A monster without a data row does not count as a tree.
  return std::all_of(AliveMonsters.begin(), AliveMonsters.end(),
                     [](const Monster* m) { return m->Data != nullptr && m->Data->IsTree(); });
}

}  // namespace battle
