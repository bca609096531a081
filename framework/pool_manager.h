#pragma once
// PoolManager: the home's and the app's scene singleton of named pools, declared by ObjectPoolInfo
// records and built when the singleton initialises. Each pool has a holder object named after its
// ID under the manager's object.
//
//   auto* coin = PoolManager::Instance()->CreateObject("CoinFly", 1.5f);   // freed again in 1.5 s
//
// IDs that name no pool give null on creation and are ignored everywhere else. A timed free that
// comes due after its copy was given back and handed out to someone else does nothing. Disabling
// the manager stops every pending timed free (those copies stay in use).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/mono_singleton.h"
#include "framework/object_recycler.h"
#include "framework/object_template.h"

namespace framework {

// One pool declaration.
struct ObjectPoolInfo {
  std::string ID;
  ObjectTemplate Template;
  int InitialCapacity = 0;
  int MaxCount = 0;  // the most copies the pool makes; 0: no bound
};

class PoolManager : public MonoSingleton<PoolManager> {
 public:
  PoolManager() = default;
  explicit PoolManager(std::vector<ObjectPoolInfo> poolInfos) : _poolInfos(std::move(poolInfos)) {}

  const std::vector<ObjectPoolInfo>& PoolInfos() const { return _poolInfos; }

  engine::GameObject* CreateObject(std::string_view id);
  // As CreateObject(id); the copy is given back after duration seconds of scaled time unless it
  // has been given back (and perhaps handed out again) before.
  engine::GameObject* CreateObject(std::string_view id, float duration);
  void FreeObject(std::string_view id, engine::GameObject* object);
  void FreeAllOfID(std::string_view id);
  void FreeAll();
  void ClearAll();
  // The pool's holder, or null for an ID that names no pool.
  engine::Transform* GetRootTransform(std::string_view id) const;
  ObjectRecycler* GetPool(std::string_view id) const;

  // Template form: { "type": "PoolManager", "pools": [ { "ID": "CoinFly", "Template": "Effects/CoinFly",
  // "InitialCapacity": 8 } ] }.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void HandleAwake() override { InitPool(); }

 private:
  void InitPool();

  std::vector<ObjectPoolInfo> _poolInfos;
  std::map<std::string, std::unique_ptr<ObjectRecycler>, std::less<>> _pools;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _idToParentTransform;
};

}  // namespace framework
