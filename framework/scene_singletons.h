#pragma once
// EnsureSingleton<T>: the scene singleton T, made quietly on an object of its own when the scene
// has none. For the framework's shared helpers (sound, fades, dialogs) that every scene may use
// without placing them; MonoSingleton<T>::Instance() would make the same object with a warning.
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "framework/mono_singleton.h"
#include "framework/type_name.h"

namespace framework {

template <class T>
T* EnsureSingleton() {
  if (T::IsInited()) return T::Instance();
  if (!engine::Engine::Get() || T::IsQuiting()) return nullptr;
  engine::GameObject* object = engine::GameObject::Create(std::string(ShortTypeName<T>()));
  object->AddComponent<T>();
  return T::IsInited() ? T::Instance() : nullptr;
}

}  // namespace framework
