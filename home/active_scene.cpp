/*
 * Tests the engine, then its scene, then the scene's name, so each step can rely on the one
 * before.
 */
#include "home/active_scene.h"

#include "engine/engine.h"
#include "framework/scene_manager.h"

namespace home {

bool IsHomeSceneActive() {
  const engine::Engine* engine = engine::Engine::Get();
  return engine && engine->ActiveScene() && engine->ActiveSceneName() == framework::SceneManager::HomeScene;
}

}  // namespace home
