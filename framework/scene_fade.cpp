/*
 * Forwards each fade request to a manager singleton that is created on demand, and runs the
 * callbacks directly when no manager can be had, so that a scene load passed as a callback still
 * happens.
 */
#include "framework/scene_fade.h"

#include <utility>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "framework/transition_manager.h"
#include "framework/scene_singletons.h"

namespace framework {
namespace {

void RunAtOnce(SceneFade::Callback onCovered, SceneFade::Callback onDone) {
  // Without an engine there is nothing to fade: the callbacks run at once.
  engine::Console::Error("SceneFade: no engine context; the fade's callbacks run at once");
  // An empty std::function throws when called, so each callback is tested; the cover callback goes
  // first, as in a real fade.
  if (onCovered) onCovered();
  if (onDone) onDone();
}

}  // namespace

void SceneFade::Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration,
                           Callback onWaitComplete, bool useBlack) {
  if (auto* fade = EnsureSingleton<TransitionManager>()) {
    fade->Transition(fadeoutDuration, std::move(onTransitionComplete), fadeinDuration, std::move(onWaitComplete),
                     useBlack);
    return;
  }
  RunAtOnce(std::move(onTransitionComplete), std::move(onWaitComplete));
}

void SceneFade::TipsTransition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration) {
  if (auto* fade = EnsureSingleton<TipsTransitionManager>()) {
    fade->Transition(fadeoutDuration, std::move(onTransitionComplete), fadeinDuration);
    return;
  }
  RunAtOnce(std::move(onTransitionComplete), nullptr);
}

bool SceneFade::IsRunning() {
  if (!engine::Engine::Get()) return false;
  // IsInited is asked first because Instance would create a missing manager just to answer the
  // question.
  return (TransitionManager::IsInited() && TransitionManager::Instance()->IsRunning()) ||
         (TipsTransitionManager::IsInited() && TipsTransitionManager::Instance()->IsRunning());
}

}  // namespace framework
