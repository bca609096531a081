#pragma once
// MonoSingleton<T>: a scene component of which one instance is the singleton.
//
//   class AudioManager : public MonoSingleton<AudioManager> {
//    protected:
//     void HandleAwake() override { ... }   // once, for the registered instance
//   };
//   if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(...);
//
// The first T component to wake registers itself and runs HandleAwake; later copies stay alive and
// inert. Instance returns the registered one while its object exists; otherwise it searches the
// loaded scenes for a T on an active object, and when there is none it logs a warning and creates
// the object "Temp Instance of <T>" carrying a new T. When the engine context shuts down, every T
// component runs HandleApplicationQuit, the instance is cleared and IsQuiting is set: from then on
// Instance returns null and creates nothing, until a new engine context starts (a new run).
//
// T derives from MonoSingleton<T>, is publicly default-constructible, and uses HandleAwake
// instead of Awake.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "framework/type_name.h"

namespace framework {

template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The instance, found or created; null after the engine context has started shutting down, or
  // without an engine context.
  static T* Instance() {
    if (T* registered = _instance.Get()) return registered;
    if (IsQuiting()) return nullptr;
    engine::Engine* context = engine::Engine::Get();
    if (!context) {
      engine::Console::Error("No engine context for " + FullName() + ".Instance");
      return nullptr;
    }
    InstallQuitHook(*context);
    if (T* found = FindInScenes(*context, false)) {
      _instance = found;
      static_cast<MonoSingleton&>(*found).HandleAwake();
      return found;
    }
    engine::Console::Warning("No instance of " + FullName() + ", a temporary one is created.");
    engine::GameObject* object = engine::GameObject::Create("Temp Instance of " + FullName());
    object->AddComponent<T>();  // its Awake registers it and runs HandleAwake
    if (!_instance.Get()) {
      engine::Console::Error("Problem during the creation of " + FullName());
      return nullptr;
    }
    return _instance.Get();
  }

  // Whether an instance is registered and its object still exists; never searches.
  static bool IsInited() { return _instance.Get() != nullptr; }

  // Set once the current engine context has started shutting down.
  static bool IsQuiting() {
    const engine::Engine* context = engine::Engine::Get();
    return context && _quitContext == context->ContextId();
  }

 protected:
  MonoSingleton() = default;

  // Runs once, for the registered instance.
  virtual void HandleAwake() {}
  // Runs on every T component when the engine context shuts down.
  virtual void HandleApplicationQuit() {}

  // Registration: the first T to wake becomes the instance.
  void Awake() final {
    if (engine::Engine* context = engine::Engine::Get()) InstallQuitHook(*context);
    if (_instance.Get() || IsQuiting()) return;
    T* self = static_cast<T*>(this);
    _instance = self;
    HandleAwake();
  }

 private:
  static std::string FullName() { return std::string(TypeName<T>()); }

  static T* FindInScenes(engine::Engine& context, bool includeInactive) {
    for (engine::Scene* scene : {context.ActiveScene(), context.PersistentScene()}) {
      if (!scene) continue;
      for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (!includeInactive && !root->activeSelf()) continue;
        if (root->IsDestroying()) continue;
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
      }
    }
    return nullptr;
  }

  static void InstallQuitHook(engine::Engine& context) {
    if (_hookContext == context.ContextId()) return;
    _hookContext = context.ContextId();
    context.AddShutdownHook([] {
      engine::Engine* quitting = engine::Engine::Get();
      if (!quitting) return;
      std::vector<T*> all;
      for (engine::Scene* scene : {quitting->ActiveScene(), quitting->PersistentScene()}) {
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects())
          for (T* t : root->GetComponentsInChildren<T>(true)) all.push_back(t);
      }
      for (T* t : all) static_cast<MonoSingleton&>(*t).HandleApplicationQuit();
      _instance.Reset();
      _quitContext = quitting->ContextId();
    });
  }

  static inline engine::Ref<T> _instance;
  static inline uint64_t _quitContext = 0;  // the context that is shutting down
  static inline uint64_t _hookContext = 0;  // the context whose shutdown hook is installed
};

}  // namespace framework
