/*
 * Builds one ObjectRecycler per declared ID and routes creating and freeing to it by that ID. The
 * declarations come from the constructor or from Deserialize and must be in place before
 * HandleAwake runs InitPool, which turns them into pools. A timed creation also starts a routine
 * on the manager that gives the copy back later, provided it is still the same use of that copy.
 */
#include "framework/pool_manager.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "framework/yielders.h"

namespace framework {
namespace {

// The id is held by value because the routine outlives the caller's string, and the copy through a
// Ref so that a destroyed one reads as null. Example: a copy made for 2 s is freed after 1 s and
// handed out again; at 2 s it is in use, but its generation no longer matches, so it is left
// alone.
engine::Routine TimedFree(PoolManager* manager, std::string id, engine::Ref<RecyclableObject> copy,
                          uint32_t generation, float duration) {
  co_await Yielders::Get(duration);
  RecyclableObject* r = copy.Get();
  // Given back early and perhaps handed out again since: that use is not ours to end.
  if (!r || r->IsAvailabe() || r->Generation() != generation) co_return;
  manager->FreeObject(id, r->gameObject());
}

}  // namespace

void PoolManager::InitPool() {
  _pools.clear();
  _idToParentTransform.clear();
  for (const ObjectPoolInfo& info : _poolInfos) {
    // A skipped entry gets no pool, so its ID later behaves like an unknown one.
    if (!info.Template) {
      engine::Console::Warning("pool info prefab :" + info.ID + " is null!");
      continue;
    }
    // The first entry with an ID wins. Testing before the holder is created keeps a duplicate from
    // leaving an empty holder in the scene.
    if (_pools.count(info.ID) != 0) {
      engine::Console::Error("Duplicate pool id \"" + info.ID + "\" in the pool manager; the entry is skipped");
      continue;
    }
    engine::GameObject* holder = engine::GameObject::Create(info.ID, transform());
    _pools.emplace(info.ID, std::make_unique<ObjectRecycler>(info.Template, info.InitialCapacity, holder));
    _idToParentTransform.emplace(info.ID, holder);
  }
}

ObjectRecycler* PoolManager::GetPool(std::string_view id) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  auto it = _pools.find(id);
  return it == _pools.end() ? nullptr : it->second.get();
}

engine::GameObject* PoolManager::CreateObject(std::string_view id) {
  ObjectRecycler* pool = GetPool(id);
  return pool ? pool->GetNextFree(false) : nullptr;
}

engine::GameObject* PoolManager::CreateObject(std::string_view id, float duration) {
  engine::GameObject* copy = CreateObject(id);
  if (!copy) return nullptr;
  // Relies on the pool's copies carrying a RecyclableObject; the generation is read at hand-out so
  // that TimedFree can recognise this use.
  auto* marker = copy->GetComponent<RecyclableObject>();
  StartRoutine(TimedFree(this, std::string(id), marker, marker->Generation(), duration));
  return copy;
}

void PoolManager::FreeObject(std::string_view id, engine::GameObject* object) {
  if (ObjectRecycler* pool = GetPool(id)) pool->FreeObject(object);
}

void PoolManager::FreeAllOfID(std::string_view id) {
  if (ObjectRecycler* pool = GetPool(id)) pool->FreeAllObjects();
}

void PoolManager::FreeAll() {
  for (auto& [id, pool] : _pools) pool->FreeAllObjects();
}

void PoolManager::ClearAll() {
  for (auto& [id, pool] : _pools) pool->ClearAll();
}

// A destroyed holder also gives null, and PoolAbstractObject::Free then skips the reparenting but
// still frees the object.
engine::Transform* PoolManager::GetRootTransform(std::string_view id) const {
  auto it = _idToParentTransform.find(id);
  if (it == _idToParentTransform.end()) return nullptr;
  engine::GameObject* holder = it->second.Get();
  return holder ? holder->transform() : nullptr;
}

// Only appends declarations, after those passed to the constructor; no pool is built here. A
// missing or non-array "pools" adds nothing.
void PoolManager::Deserialize(const nlohmann::json& data) {
  auto it = data.find("pools");
  if (it == data.end() || !it->is_array()) return;
  for (const auto& entry : *it) {
    if (!entry.is_object()) {
      engine::Console::Error("PoolManager: a pool entry is not an object");
      continue;
    }
    ObjectPoolInfo info;
    info.ID = engine::JsonValue(entry, "ID", std::string());
    const std::string path = engine::JsonValue(entry, "Template", std::string());
    // Without a path the template stays empty, and InitPool warns about the entry and skips it.
    if (!path.empty()) info.Template = ObjectTemplate::FromPath(path);
    // A negative capacity counts as 0.
    info.InitialCapacity = std::max(0, engine::JsonValue(entry, "InitialCapacity", 0));
    _poolInfos.push_back(std::move(info));
  }
}

}  // namespace framework
