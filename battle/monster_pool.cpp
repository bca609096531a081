/*
 * Keeps one recycler per monster id and hands monsters out and takes them back through it. Init
 * has to come first: until then CreateObject and Free only report an error. The alive list is
 * borrowed by pointer and never changed here, so its owner must keep it in existence while the
 * pool is used.
 */
#include "battle/monster_pool.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/template_fields.h"
#include "engine/console.h"

namespace battle {

void MonsterPool::Init(std::vector<MonsterPoolField> fields, const std::vector<Monster*>* aliveMonsters) {
  // A second Init starts over: recyclers from the earlier call are dropped.
  _pools.clear();
  _fields = std::move(fields);
  for (const MonsterPoolField& field : _fields) {
    if (_pools.count(field.Id) != 0) {
      engine::Console::Error("MonsterPool: repeated monster id " + std::to_string(field.Id) + "; the field is skipped");
      continue;
    }
    if (!field.Template) {
      engine::Console::Error("MonsterPool: monster " + std::to_string(field.Id) + " has no template");
      continue;
    }
    engine::GameObject* holder = engine::GameObject::Create(std::to_string(field.Id), transform());
    _pools.emplace(field.Id, std::make_unique<framework::ObjectRecycler>(field.Template, InitialCapacity, holder));
  }
  _aliveMonsters = aliveMonsters;
  _isInited = true;
}

framework::ObjectRecycler* MonsterPool::GetPool(int id) const {
  auto it = _pools.find(id);
  return it == _pools.end() ? nullptr : it->second.get();
}

Monster* MonsterPool::CreateObject(int id) {
  if (!_isInited) {
    engine::Console::Error("Pool not init.");
    return nullptr;
  }
  framework::ObjectRecycler* pool = GetPool(id);
  // Silent, unlike Free: an id whose field Init skipped for want of a template ends here as null.
  if (!pool) return nullptr;
  engine::GameObject* copy = pool->GetNextFree(false);
  if (!copy) return nullptr;
  Monster* monster = copy->GetComponent<Monster>();
  if (!monster) {
    engine::Console::Error("MonsterPool: the template of monster " + std::to_string(id) + " has no Monster");
    // The copy was already taken from the pool, so it goes back before the null is returned.
    pool->FreeObject(copy);
  }
  return monster;
}

void MonsterPool::Free(int id, Monster* monster) {
  if (!_isInited) {
    engine::Console::Error("Pool not init.");
    return;
  }
  framework::ObjectRecycler* pool = GetPool(id);
  if (!pool) {
    engine::Console::Error("monster id " + std::to_string(id) + " is not in pool.");
    return;
  }
  if (monster) pool->FreeObject(monster->gameObject());
}

const std::vector<Monster*>& MonsterPool::AliveMonsters() const {
  // Gives the returned reference an empty list to refer to while no alive list is set.
  static const std::vector<Monster*> kNone;
  return _aliveMonsters ? *_aliveMonsters : kNone;
}

// The copy stays as it is while the alive list changes; the reference from AliveMonsters follows
// those changes.
std::vector<Monster*> MonsterPool::GetAllAliveMonsters() const { return AliveMonsters(); }

void MonsterPool::Deserialize(const nlohmann::json& data) {
  TemplateFields(data, "MonsterPool").Read("InitialCapacity", InitialCapacity);
  // A negative setting becomes 0. Init passes the capacity to each recycler as it builds it, so a
  // later change does not reach existing pools.
  InitialCapacity = std::max(0, InitialCapacity);
}

}  // namespace battle
