#include "framework/scene_fade.h"

#include <memory>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace framework {
namespace {

constexpr const char* kFadeObjectName = "SceneFade";

// Runs the fades' routines; lives on a persistent object so that the second half of a fade runs in
// the scene that its callback loaded.
class SceneFadeRunner : public engine::Component {
 public:
  int running = 0;

  engine::Routine Run(float fadeout, SceneFade::Callback onCovered, float fadein, SceneFade::Callback onDone) {
    ++running;
    co_await engine::WaitForSeconds(fadeout);
    if (onCovered) onCovered();
    co_await engine::WaitForSeconds(fadein);
    --running;
    if (onDone) onDone();
  }
};

SceneFadeRunner* Runner(bool create) {
  engine::Engine* engine = engine::Engine::Get();
  if (!engine) return nullptr;
  if (engine::Scene* persistent = engine->PersistentScene()) {
    if (engine::GameObject* o = persistent->Find(kFadeObjectName))
      if (auto* runner = o->GetComponent<SceneFadeRunner>()) return runner;
  }
  if (!create) return nullptr;
  engine::GameObject* o = engine::GameObject::Create(kFadeObjectName);
  o->DontDestroyOnLoad();
  return o->AddComponent<SceneFadeRunner>();
}

void Start(float fadeout, SceneFade::Callback onCovered, float fadein, SceneFade::Callback onDone) {
  SceneFadeRunner* runner = Runner(true);
  if (!runner) {
    // Without an engine there is nothing to fade: the callbacks run at once.
    engine::Console::Error("SceneFade: no engine context; the fade's callbacks run at once");
    if (onCovered) onCovered();
    if (onDone) onDone();
    return;
  }
  runner->StartRoutine(runner->Run(fadeout, std::move(onCovered), fadein, std::move(onDone)));
}

}  // namespace

void SceneFade::Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration,
                           Callback onWaitComplete, bool useBlack) {
  (void)useBlack;  // the colour is the cover image's business
  Start(fadeoutDuration, std::move(onTransitionComplete), fadeinDuration, std::move(onWaitComplete));
}

void SceneFade::TipsTransition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration) {
  Start(fadeoutDuration, std::move(onTransitionComplete), fadeinDuration, nullptr);
}

bool SceneFade::IsRunning() {
  SceneFadeRunner* runner = Runner(false);
  return runner && runner->running > 0;
}

}  // namespace framework
