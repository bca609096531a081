#include "framework/scene_fade.h"

#include <utility>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "framework/transition_manager.h"

namespace framework {
namespace {

// The fade's manager, made (on its own kept object, with its shipped cover) when none exists.
template <class T>
T* Manager(const char* objectName) {
  if (!engine::Engine::Get()) return nullptr;
  if (T::IsInited()) return T::Instance();
  engine::GameObject* o = engine::GameObject::Create(objectName);
  o->AddComponent<T>();
  return T::IsInited() ? T::Instance() : nullptr;
}

void RunAtOnce(SceneFade::Callback onCovered, SceneFade::Callback onDone) {
  // Without an engine there is nothing to fade: the callbacks run at once.
  engine::Console::Error("SceneFade: no engine context; the fade's callbacks run at once");
  if (onCovered) onCovered();
  if (onDone) onDone();
}

}  // namespace

void SceneFade::Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration,
                           Callback onWaitComplete, bool useBlack) {
  if (auto* fade = Manager<TransitionManager>("TransitionManager")) {
    fade->Transition(fadeoutDuration, std::move(onTransitionComplete), fadeinDuration, std::move(onWaitComplete),
                     useBlack);
    return;
  }
  RunAtOnce(std::move(onTransitionComplete), std::move(onWaitComplete));
}

void SceneFade::TipsTransition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration) {
  if (auto* fade = Manager<TipsTransitionManager>("TipsTransitionManager")) {
    fade->Transition(fadeoutDuration, std::move(onTransitionComplete), fadeinDuration);
    return;
  }
  RunAtOnce(std::move(onTransitionComplete), nullptr);
}

bool SceneFade::IsRunning() {
  if (!engine::Engine::Get()) return false;
  return (TransitionManager::IsInited() && TransitionManager::Instance()->IsRunning()) ||
         (TipsTransitionManager::IsInited() && TipsTransitionManager::Instance()->IsRunning());
}

}  // namespace framework
