#include "framework/scene_manager.h"

#include "engine/console.h"
#include "engine/engine.h"

namespace framework {

SceneManager::SceneManager(std::string currentSceneName) {
  currentScene_ = std::move(currentSceneName);
  previousScene_.clear();
}

void SceneManager::LoadScene(const std::string& name) {
  engine::Engine* engine = engine::Engine::Get();
  // An unknown name would leave the names pointing at a scene that never loads.
  if (!engine || !engine->HasScene(name)) {
    engine::Console::Error("SceneManager: there is no scene [" + name + "] to load");
    return;
  }
  previousScene_ = currentScene_;
  currentScene_ = name;
  engine->LoadScene(name);
}

bool SceneManager::PreviousIsHome() { return previousScene_ == HomeScene; }

}  // namespace framework
