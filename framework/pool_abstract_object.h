#pragma once
// PoolAbstractObject: base of objects pooled under their own class name. The pool of class T is
// the PoolManager pool whose ID is T's full type name ("framework::SoundPoint").
//
//   auto* point = PoolAbstractObject::Create<SoundPoint>();
//   ...
//   point->Free<SoundPoint>();
#include "engine/object.h"
#include "framework/pool_manager.h"
#include "framework/type_name.h"

namespace framework {

class PoolAbstractObject : public engine::Component {
 public:
  // A copy from T's pool and its T component; null when no copy was given.
  template <class T>
  static T* Create() {
    PoolManager* manager = PoolManager::Instance();
    engine::GameObject* copy = manager ? manager->CreateObject(TypeName<T>()) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  // The same, given back after duration seconds of scaled time.
  template <class T>
  static T* Create(float duration) {
    PoolManager* manager = PoolManager::Instance();
    engine::GameObject* copy = manager ? manager->CreateObject(TypeName<T>(), duration) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  // Gives this object back to T's pool, under its holder (keeping the world position). Does nothing
  // while the application quits or when no pool manager exists (none is created).
  template <class T>
  void Free() {
    if (PoolManager::IsQuiting() || !PoolManager::IsInited()) return;
    PoolManager* manager = PoolManager::Instance();
    if (engine::Transform* root = manager->GetRootTransform(TypeName<T>())) transform()->SetParent(root, true);
    manager->FreeObject(TypeName<T>(), gameObject());
  }
};

}  // namespace framework
