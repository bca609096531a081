/*
 * Builds the battle's object pools from a declared list and lends out copies by id. Deserialize
 * collects the pool infos and InitPool, run on awake, turns them into recyclers, so the list must
 * be complete by then. A copy leaves through CreateObject, optionally with a routine that returns
 * it after a delay. It goes back through FreeObject, which ends its jobs before the pool may hand
 * it out again.
 */
#include "battle/in_game_pool_manager.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/resources.h"
#include "framework/job_manager.h"
#include "framework/yielders.h"

namespace battle {
namespace {

// The reference and generation identify one particular use of the copy. If the copy is gone,
// already back in its pool, or out again under another generation when the wait ends, the routine
// leaves it alone.
engine::Routine TimedFree(InGamePoolManager* manager, std::string id, engine::Ref<framework::RecyclableObject> copy,
                          uint32_t generation, float duration) {
  co_await framework::Yielders::Get(duration);
  framework::RecyclableObject* r = copy.Get();
  if (!r || r->IsAvailabe() || r->Generation() != generation) co_return;
  manager->FreeObject(id, r->gameObject());
}

}  // namespace

void InGamePoolManager::InitPool() {
  // Both maps are cleared and filled together, so an id has either a pool and a holder or neither.
  _pools.clear();
  _idToParentTransform.clear();
  for (const framework::ObjectPoolInfo& info : _poolInfos) {
    if (!info.Template) {
      engine::Console::Warning("pool info prefab :" + info.ID + " is null!");
      continue;
    }
    // The first entry of an id wins; a later one is reported and makes no pool.
    if (_pools.count(info.ID) != 0) {
      engine::Console::Error("Duplicate pool id \"" + info.ID + "\" in the battle pools; the entry is skipped");
      continue;
    }
    engine::GameObject* holder = engine::GameObject::Create(info.ID, transform());
    auto pool = std::make_unique<framework::ObjectRecycler>(info.Template, info.InitialCapacity, holder);
    // A battle's demand climbs as its crowd grows and its volleys come into step: its pools grow
    // ahead of the peaks rather than a copy at a time in the middle of them.
    pool->SetGrowAhead(true);
    // The bound is never below the copies made at the start: a capacity of 20 with a MaxCount of 8
    // gives 20. A MaxCount of 0 sets no bound.
    if (info.MaxCount > 0) pool->SetMaxCopies(static_cast<size_t>(std::max(info.MaxCount, info.InitialCapacity)));
    _pools.emplace(info.ID, std::move(pool));
    _idToParentTransform.emplace(info.ID, holder);
  }
}

size_t InGamePoolManager::BoundedCopies() const {
  size_t n = 0;
  for (const auto& [id, pool] : _pools) n += pool->MaxCopies();
  return n;
}

framework::ObjectRecycler* InGamePoolManager::GetPool(std::string_view id) const {
  auto it = _pools.find(id);
  return it == _pools.end() ? nullptr : it->second.get();
}

engine::GameObject* InGamePoolManager::CreateObject(std::string_view id) {
  framework::ObjectRecycler* pool = GetPool(id);
  return pool ? pool->GetNextFree(false) : nullptr;
}

engine::GameObject* InGamePoolManager::CreateObject(std::string_view id, float duration) {
  engine::GameObject* copy = CreateObject(id);
  if (!copy) return nullptr;
  auto* marker = copy->GetComponent<framework::RecyclableObject>();
  // The id is copied into a string because the routine outlives this call, and the view may not.
  StartRoutine(TimedFree(this, std::string(id), marker, marker->Generation(), duration));
  return copy;
}

void InGamePoolManager::StopJobsOf(engine::GameObject* object) {
  // With no jobs listed, the walk over the components is skipped.
  if (!object || framework::JobManager::ListedCount() == 0) return;
  // The object and its components in one pass over the jobs (a batch at a time for a large object).
  constexpr size_t kBatch = 16;
  const engine::Object* batch[kBatch];
  size_t n = 0;
  batch[n++] = object;
  for (const auto& c : object->components()) {
    // A full batch is flushed before the next pointer is added. An object with 20 components makes
    // 21 entries: 16 go here and the last 5 after the loop.
    if (n == kBatch) {
      framework::JobManager::Stop(std::span<const engine::Object* const>(batch, n));
      n = 0;
    }
    batch[n++] = c.get();
  }
  framework::JobManager::Stop(std::span<const engine::Object* const>(batch, n));
}

void InGamePoolManager::FreeObject(std::string_view id, engine::GameObject* object) {
  framework::ObjectRecycler* pool = GetPool(id);
  if (!pool || !object) return;
  // Must come before the pool takes the object back, or a job of this use could still act on the
  // next one.
  StopJobsOf(object);
  pool->FreeObject(object);
}

void InGamePoolManager::FreeAllOfID(std::string_view id) {
  framework::ObjectRecycler* pool = GetPool(id);
  if (!pool) return;
  // Only copies in use are searched for jobs; references whose object is gone are passed over.
  for (const auto& ref : pool->GetObjectList())
    if (framework::RecyclableObject* r = ref.Get(); r && !r->IsAvailabe()) StopJobsOf(r->gameObject());
  pool->FreeAllObjects();
}

void InGamePoolManager::FreeAll() {
  // Goes through FreeAllOfID rather than straight to the pool, so the jobs of the copies end as
  // well.
  for (auto& [id, pool] : _pools) FreeAllOfID(id);
}

engine::Transform* InGamePoolManager::GetRootTransform(std::string_view id) const {
  auto it = _idToParentTransform.find(id);
  if (it == _idToParentTransform.end()) return nullptr;
  // The map does not keep the holder alive, so it may be gone even though the id is known.
  engine::GameObject* holder = it->second.Get();
  return holder ? holder->transform() : nullptr;
}

void InGamePoolManager::ReadPools(const nlohmann::json& list, const std::string& where) {
  if (!list.is_array()) {
    engine::Console::Error("InGamePoolManager: the pool list of " + where + " is not a list");
    return;
  }
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("ID") || !entry["ID"].is_string()) {
      engine::Console::Error("InGamePoolManager: a pool entry of " + where + " has no ID");
      // Only the faulty entry is dropped; the rest of the list is still read.
      continue;
    }
    framework::ObjectPoolInfo info;
    info.ID = entry["ID"].get<std::string>();
    // An entry without a usable template path is still added to the list; InitPool then warns
    // about it and makes no pool.
    if (auto t = entry.find("Template"); t != entry.end() && t->is_string() && !t->get<std::string>().empty())
      info.Template = framework::ObjectTemplate::FromPath(t->get<std::string>());
    if (auto c = entry.find("InitialCapacity"); c != entry.end() && c->is_number_integer()) {
      // Copies made before the battle starts: a pool that asks for more than a battle could ever
      // use would hold the start (or run out of memory) for nothing, so the count is bounded.
      constexpr int64_t kMaxInitialCapacity = 2048;
      // An unsigned number too large for int64_t is capped first, since converting it could turn
      // it negative and clamp it to 0. A request for 5000 ends as 2048, and -3 as 0.
      const int64_t wanted = c->is_number_unsigned() && c->get<uint64_t>() > INT64_MAX ? INT64_MAX : c->get<int64_t>();
      if (wanted > kMaxInitialCapacity)
        engine::Console::Error("InGamePoolManager: pool \"" + info.ID + "\" of " + where + " asks for " +
                               std::to_string(wanted) + " copies at the start; it makes " +
                               std::to_string(kMaxInitialCapacity));
      info.InitialCapacity = static_cast<int>(std::clamp<int64_t>(wanted, 0, kMaxInitialCapacity));
    }
    if (auto m = entry.find("MaxCount"); m != entry.end()) {
      // Negative, fractional and non-numeric values are reported below. Values above INT32_MAX are
      // cut to it so that they fit the int field.
      if (m->is_number_unsigned() || (m->is_number_integer() && m->get<int64_t>() >= 0))
        info.MaxCount = static_cast<int>(std::min<uint64_t>(m->get<uint64_t>(), INT32_MAX));
      else
        engine::Console::Error("InGamePoolManager: pool \"" + info.ID + "\" of " + where +
                               " has a MaxCount that is not a whole number of 0 or more; it has no bound");
    }
    _poolInfos.push_back(std::move(info));
  }
}

void InGamePoolManager::Deserialize(const nlohmann::json& data) {
  // Inline pools are read before the named list, so when both declare an id, InitPool keeps the
  // inline entry.
  if (auto it = data.find("pools"); it != data.end()) ReadPools(*it, "the template");
  if (auto it = data.find("poolList"); it != data.end() && it->is_string()) {
    const std::string path = it->get<std::string>();
    auto doc = engine::Resources::LoadJson(path);
    if (!doc) {
      engine::Console::Error("InGamePoolManager: no pool list " + path);
      return;
    }
    // The asset may be an object with a "pools" member or the bare list itself; ReadPools reports
    // anything that is not a list.
    if (doc->is_object() && doc->contains("pools"))
      ReadPools((*doc)["pools"], path);
    else
      ReadPools(*doc, path);
  }
}

}  // namespace battle
