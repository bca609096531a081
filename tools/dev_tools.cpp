#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/dev_tools.h"

#include "engine/bt/behavior_tree.h"
#include "engine/render/debug_gui.h"
#include "framework/boot.h"
#include "framework/in_game_tutorial_pos.h"
#include "framework/player_data_storage.h"
#include "tools/game_worker.h"
#include "tools/game_worker_behavior_tree.h"
#include "tools/game_worker_level_helper.h"

namespace tools {

GameWorker* InstallPlayTester(engine::Transform* parent) {
  // Built inactive, so the helper starts disabled and follows no battle until the tester starts.
  engine::GameObject* object = engine::GameObject::Create("GameWorker", parent);
  object->SetActive(false);
  auto* helper = object->AddComponent<GameWorkerLevelHelper>();
  helper->setEnabled(false);
  auto* worker = object->AddComponent<GameWorker>();
  worker->_helper = helper;

  engine::GameObject* treeObject = engine::GameObject::Create("GameWorkerTree", object->transform());
  treeObject->SetActive(false);
  treeObject->AddComponent<engine::bt::BehaviorTree>();
  auto* tree = treeObject->AddComponent<GameWorkerBehaviorTree>();
  tree->LoadTree();
  helper->_tree = tree;

  object->SetActive(true);
  return worker;
}

void InstallDevTools(framework::BasicComponent& base, bool autoplay) {
  engine::GameObject* root = engine::GameObject::Create("DevTools", base.transform());
  GameWorker* worker = InstallPlayTester(root->transform());
  if (autoplay) {
    // The one-time battle hints would cover the buttons the automated player presses.
    for (int pos = 0; pos <= static_cast<int>(framework::InGameTutorialPos::ViewAtt); ++pos)
      framework::PlayerDataStorage::SetHasPlayedInGameTutorial(static_cast<framework::InGameTutorialPos>(pos));
    worker->StartWork();
  }
  if (engine::DebugGui* gui = engine::DebugGui::Get()) gui->SetVisible(true);
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
