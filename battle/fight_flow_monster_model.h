#pragma once
// FightFlowMonsterModel: the fight flow's record of the monsters on the map: the monsters placed
// and not yet dead (in placement order), the number of deaths, and the trial boss held back for the
// wave's last seconds. Every placed monster enters through the spawner and leaves through its death
// event; both are announced.
#include <vector>

#include "battle/monster.h"
#include "framework/element_components.h"
#include "framework/event.h"

namespace battle {

struct MonsterData;

class FightFlowMonsterModel : public framework::ElementModel {
 public:
  static constexpr int LastSecond = 20;  // RemainTime at or below which the held-back boss comes

  std::vector<Monster*> AliveMonsters;
  int KillMonsterNum = 0;
  const MonsterData* DelayBoss = nullptr;
  framework::Event<Monster*> OnMonsterSpawn;
  framework::Event<Monster*> OnMonsterDead;

  // Appends the monster, then raises OnMonsterSpawn.
  void SpawnMonster(Monster* target);
  // Removes the monster's first occurrence (nothing when absent), counts the death and raises
  // OnMonsterDead: a monster that was not listed is still counted and announced.
  void KillMonster(Monster* monster);
  // Empties the list; no event, no count (the monsters cleared at the end of a won run).
  void ClearMonster() { AliveMonsters.clear(); }
  void SetDelayBoss(const MonsterData* delayBoss) { DelayBoss = delayBoss; }
  void ClearDelayBoss() { DelayBoss = nullptr; }
  // True when every alive monster is a tree (also when none is alive).
  bool IsAllMoveMonsterDeadExceptTree() const;
};

}  // namespace battle
