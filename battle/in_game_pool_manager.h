#pragma once
// InGamePoolManager: the battle's named pools, one ObjectRecycler per declared id, each with a
// holder object named after the id under the manager's object. Pickups, bullets, marks, effects,
// floating texts and stage objects come from here and go back here.
//
// InGamePoolAbstractObject: base of pooled battle objects whose pool id is their class name.
//
//   auto* coin = InGamePoolAbstractObject::Create<CoinStone>();
//   InGamePoolManager::Instance()->CreateObject("HitEffectMelee", 2.0f);  // back after 2 s
//   coin->Free<CoinStone>();
//
// Giving an object back ends what was started on it: its components' routines stop as it turns
// inactive, and so do the jobs whose client is the object or one of its components, so no delayed
// callback or motion of its last use reaches its next one. Ids without a pool give no object and are
// ignored everywhere else; a timed return that comes due after its copy was given back (and perhaps
// handed out again) does nothing; disabling the manager stops the pending timed returns.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/mono_singleton.h"
#include "framework/object_recycler.h"
#include "framework/pool_manager.h"
#include "framework/type_name.h"

namespace battle {

class InGamePoolManager : public framework::MonoSingleton<InGamePoolManager> {
 public:
  InGamePoolManager() = default;
  explicit InGamePoolManager(std::vector<framework::ObjectPoolInfo> poolInfos) : _poolInfos(std::move(poolInfos)) {}

  const std::vector<framework::ObjectPoolInfo>& PoolInfos() const { return _poolInfos; }
  // The copies the bounded pools (looks only) can hand out at once, each with its timed return.
  size_t BoundedCopies() const;

  engine::GameObject* CreateObject(std::string_view id);
  // As above; the copy goes back after duration seconds of scaled game time.
  engine::GameObject* CreateObject(std::string_view id, float duration);
  void FreeObject(std::string_view id, engine::GameObject* object);
  void FreeAllOfID(std::string_view id);
  void FreeAll();
  engine::Transform* GetRootTransform(std::string_view id) const;
  framework::ObjectRecycler* GetPool(std::string_view id) const;

  // Template form: { "type": "InGamePoolManager", "pools": [ { "ID": "XpStone", "Template":
  // "Battle/XpStone", "InitialCapacity": 64 } ] }, or "poolList": "Battle/BattlePools" naming a JSON
  // asset that holds the same "pools" list.
  void Deserialize(const nlohmann::json& data) override;

  // Ends the jobs started on the object or its components (what FreeObject does before it gives a
  // copy back).
  static void StopJobsOf(engine::GameObject* object);

 protected:
  void HandleAwake() override { InitPool(); }

 private:
  void InitPool();
  void ReadPools(const nlohmann::json& list, const std::string& where);

  std::vector<framework::ObjectPoolInfo> _poolInfos;
  std::map<std::string, std::unique_ptr<framework::ObjectRecycler>, std::less<>> _pools;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _idToParentTransform;
};

class InGamePoolAbstractObject : public engine::Component {
 public:
  // The object's transform.
  engine::Transform* Transform() { return transform(); }
  // Runs each time the object is taken through Create<T>.
  virtual void OnCreate() {}

  template <class T>
  static std::string_view GetID() {
    return framework::ShortTypeName<T>();
  }

  // A copy from T's pool with its OnCreate run; null when there is no copy (or no pool).
  template <class T>
  static T* Create() {
    InGamePoolManager* manager = InGamePoolManager::Instance();
    return Taken<T>(manager ? manager->CreateObject(GetID<T>()) : nullptr);
  }
  template <class T>
  static T* Create(float duration) {
    InGamePoolManager* manager = InGamePoolManager::Instance();
    return Taken<T>(manager ? manager->CreateObject(GetID<T>(), duration) : nullptr);
  }

  // Back to T's pool under its holder; nothing while quitting or before the manager exists.
  template <class T>
  void Free() {
    if (InGamePoolManager::IsQuiting() || !InGamePoolManager::IsInited()) return;
    InGamePoolManager* manager = InGamePoolManager::Instance();
    if (engine::Transform* root = manager->GetRootTransform(GetID<T>())) transform()->SetParent(root, true);
    manager->FreeObject(GetID<T>(), gameObject());
  }

 private:
  template <class T>
  static T* Taken(engine::GameObject* copy) {
    T* t = copy ? copy->GetComponent<T>() : nullptr;
    if (t) static_cast<InGamePoolAbstractObject*>(t)->OnCreate();
    return t;
  }
};

}  // namespace battle
