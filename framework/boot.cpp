#include "framework/boot.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/job_manager.h"
#include "framework/scene_element_manager.h"
#include "framework/scene_manager.h"
#include "framework/ui_components.h"

namespace framework {
namespace {

// Whether a base object exists already (made by an earlier check of this frame, before it started).
bool BaseObjectExists() {
  engine::Engine* engine = engine::Engine::Get();
  if (!engine) return false;
  for (engine::Scene* scene : {engine->PersistentScene(), engine->ActiveScene()}) {
    if (!scene) continue;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (root->GetComponent<BasicComponent>()) return true;
  }
  return false;
}

}  // namespace

std::string ToString(GameState state) {
  switch (state) {
    case GameState::FirstScene: return "FirstScene";
    case GameState::Loading: return "Loading";
    case GameState::Home: return "Home";
    case GameState::InGame: return "InGame";
  }
  return std::to_string(static_cast<int>(state));
}

void BasicCheck::Awake() {
  App& app = App::Instance();
  if (app.IsBasicComponentLoaded || BaseObjectExists()) return;
  if (!engine::ComponentRegistry::Has("BasicComponent")) engine::ComponentRegistry::Register<BasicComponent>("BasicComponent");
  // The base object carries the scene-independent singletons (sound and its interface clips), so
  // their types must be known to this engine before the template is built.
  if (!engine::ComponentRegistry::Has("AudioManager")) RegisterFrameworkUIComponents();
  if (engine::GameObject* base = engine::Templates::Instantiate(std::string(BasicComponentPath)))
    base->transform()->setPosition({0, 0});
}

void BasicComponent::Awake() {
  if (engine::Transform* debug = transform()->Find("DebugObject")) _debugObject = debug->gameObject();
  App::Instance().Bridge().BuildDebugObjects(*this);
}

void BasicComponent::Start() {
  App& app = App::Instance();
  gameObject()->DontDestroyOnLoad();
  app.IsBasicComponentLoaded = true;
}

void FirstStartScene::Start() {
  SceneManager::LoadScene(_nextSceneName);
  App::Instance().Bridge().InitSDK();
}

engine::GameObject* BootScenes::AddBasicCheck() {
  engine::GameObject* boot = engine::GameObject::Create("BasicCheck");
  boot->AddComponent<BasicCheck>();
  // The scene's job host and dialog holder: delayed jobs and open dialogs belong to the scene that
  // made them and end with it.
  engine::GameObject::Create("JobManager")->AddComponent<JobManager>();
  engine::GameObject::Create("DialogManager")->AddComponent<DialogManager>();
  return boot;
}

void BootScenes::BuildFirstScene() {
  AddBasicCheck();
  engine::GameObject* root = engine::GameObject::Create("Game");
  Game* game = root->AddComponent<Game>();
  game->ID = "Game";
  root->AddComponent<SceneElementConfig>(std::vector<SceneElement*>{game});
  root->AddComponent<AppStarter>();
  engine::GameObject::Create("FirstStartScene")->AddComponent<FirstStartScene>();
}

}  // namespace framework
