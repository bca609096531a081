#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/dev_tools.h"

#include "engine/bt/behavior_tree.h"
#include "engine/render/debug_gui.h"
#include "engine/render/font_library.h"
#include "framework/boot.h"
#include "framework/in_game_tutorial_pos.h"
#include "framework/player_data_storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tools/debug_console.h"
#include "tools/fps_hud.h"
#include "tools/log_console.h"
#include "tools/terminal.h"
#include "tools/terminal_openers.h"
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

Terminal* InstallTerminal(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("Terminal", parent);
  auto* terminal = object->AddComponent<Terminal>();
  object->AddComponent<TerminalVerify>();
  object->AddComponent<TerminalOpenChecker>()->_terminal = terminal;
  return terminal;
}

FpsHud* InstallFpsHud(engine::Transform* parent) {
  engine::GameObject* canvas = engine::GameObject::Create("FpsCanvas", parent);
  engine::ui::RectTransform::Ensure(canvas);
  canvas->AddComponent<engine::ui::Canvas>()->setSortingOrder(1000);
  canvas->AddComponent<engine::ui::CanvasScaler>();
  engine::GameObject* label = engine::GameObject::Create("FpsText", canvas->transform());
  auto* rect = label->AddComponent<engine::ui::RectTransform>();
  rect->setAnchors({1, 1}, {1, 1});
  rect->setPivot({1, 1});
  rect->setAnchoredPosition({-20, -20});
  rect->setSizeDelta({240, 50});
  auto* text = label->AddComponent<engine::ui::Text>();
  text->setFontSize(36);
  auto* hud = canvas->AddComponent<FpsHud>();
  hud->_text = text;
  hud->setEnabled(false);  // "openfps true" shows it
  return hud;
}

DebugConsole* InstallDebugConsole(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("DebugConsole", parent);
  auto* control = object->AddComponent<DebugConsoleControl>();
  auto* console = object->AddComponent<DebugConsole>();
  console->setEnabled(false);  // the "debug" button shows it
  control->_debugConsole = console;
  return console;
}

LogConsole* InstallLogConsole(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("LogConsole", parent);
  auto* console = object->AddComponent<LogConsole>();
  object->AddComponent<OpenChanker>()->_console = console;  // switches it off when it starts
  return console;
}

void InstallDevTools(framework::BasicComponent& base, bool autoplay) {
  engine::GameObject* root = engine::GameObject::Create("DevTools", base.transform());
  InstallTerminal(root->transform());
  InstallLogConsole(root->transform());
  InstallFpsHud(root->transform());
  // The console lives in the base object's debug object, shown by "opendebug true".
  engine::GameObject* debug = base._debugObject.Get();
  InstallDebugConsole(debug ? debug->transform() : root->transform());
  GameWorker* worker = InstallPlayTester(root->transform());
  if (autoplay) {
    // The one-time battle hints would cover the buttons the automated player presses.
    for (int pos = 0; pos <= static_cast<int>(framework::InGameTutorialPos::ViewAtt); ++pos)
      framework::PlayerDataStorage::SetHasPlayedInGameTutorial(static_cast<framework::InGameTutorialPos>(pos));
    worker->StartWork();
  }
  if (engine::DebugGui* gui = engine::DebugGui::Get()) {
    // The tools' labels are partly Chinese: the GUI draws with the CJK font when there is one.
    gui->UseFontFile(engine::FontLibrary::FindFontFile(engine::FontFace::Cjk), 18, true);
    gui->SetVisible(true);
  }
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
