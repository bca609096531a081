#pragma once
// MonsterPool: the battle's pools of monsters, one ObjectRecycler per monster row, each under a
// holder object named by the row id. The fight flow builds it when it initialises, from the run's
// monster rows, and hands it its alive-monster list (FightFlowMonsterModel::AliveMonsters), which
// GetAllAliveMonsters copies for the target searches of weapons, props and bullets.
//
//   MonsterPool::Instance()->Init(fields, &monsterModel->AliveMonsters);
//   Monster* m = MonsterPool::Instance()->CreateObject(row->IntID);
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/monster.h"
#include "framework/mono_singleton.h"
#include "framework/object_recycler.h"
#include "framework/object_template.h"

namespace battle {

struct MonsterPoolField {
  int Id = 0;                          // the row's IntID
  framework::ObjectTemplate Template;  // the row's monster template
  const MonsterData* Data = nullptr;
};

class MonsterPool : public framework::MonoSingleton<MonsterPool> {
 public:
  // Copies made per pool when it is built (a scene setting).
  int InitialCapacity = 8;

  // Builds one pool per field, in order (a repeated id keeps the first), and keeps the alive list.
  void Init(std::vector<MonsterPoolField> fields, const std::vector<Monster*>* aliveMonsters);
  bool IsPoolInited() const { return _isInited; }

  // The next free monster of that row's pool; before Init: the error "Pool not init." and null;
  // null for an id without a pool or a template without a Monster.
  Monster* CreateObject(int id);
  // Gives a monster back to that row's pool (its object becomes inactive). Before Init: the error
  // "Pool not init."; an id without a pool: "monster id {id} is not in pool." and the object stays.
  void Free(int id, Monster* monster);
  // A new list of the alive monsters, in placement order.
  std::vector<Monster*> GetAllAliveMonsters() const;
  // The same list without a copy (empty before Init).
  const std::vector<Monster*>& AliveMonsters() const;

  framework::ObjectRecycler* GetPool(int id) const;

  // Template form: { "type": "MonsterPool", "InitialCapacity": 8 }.
  void Deserialize(const nlohmann::json& data) override;

 private:
  std::vector<MonsterPoolField> _fields;
  std::map<int, std::unique_ptr<framework::ObjectRecycler>> _pools;
  const std::vector<Monster*>* _aliveMonsters = nullptr;
  bool _isInited = false;
};

}  // namespace battle
