#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/debug_pages.h"

#include <imgui.h>

#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/in_game.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/scene_element_manager.h"
#include "home/chapter_system.h"
#include "tools/game_worker.h"

namespace tools {
namespace {

void Label(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }
bool Button(const std::string& text) { return ImGui::Button(text.c_str()); }

}  // namespace

battle::InGame* InGameReference::Get() {
  if (!_inGame) _inGame = framework::SceneElementManager::Instance().Resolve<battle::InGame>();
  battle::InGame* game = _inGame.Get();
  return game && game->IsElementInited() ? game : nullptr;
}

// ---- Level ----

void DebugLevel::Draw() {
  framework::App& app = framework::App::Instance();
  auto& chapters = app.GetSystem<home::ChapterSystem>();
  Label("Normal Chapter Selected Num:" + std::to_string(chapters.SelectChapterNumber->Value()));
  if (Button("Previous")) chapters.SelectChapterNumber->Value(chapters.SelectChapterNumber->Value() - 1);
  if (Button("Next")) chapters.PassLevel();

  battle::InGame* game = _inGame.Get();
  if (!game) return;
  Label("游戏模式:" + framework::ToString(app.LevelModel().GameMode));
  battle::FightFlow* flow = game->FightFlow;
  if (!flow || !flow->Model) return;
  Label("Current Wave:" + std::to_string(flow->Model->WaveIndex));
  Label("WaveTime:" + std::to_string(flow->Model->RemainTime()));
  if (Button("Plus")) flow->Model->WaveIndex += 1;
  if (Button("直接胜利")) game->WinGame();
  if (Button("时间+10")) flow->Model->DebugTickLevelTime(10);
  if (Button("Open Test Worker 关卡自动测试")) {
    if (GameWorker* worker = GameWorker::Instance()) worker->StartWork();
    if (DebugConsoleControl::IsInited())
      if (DebugConsoleControl* control = DebugConsoleControl::Instance()) control->SwitchDebug();
  }
}

std::vector<std::unique_ptr<IDebugPage>> MakeDebugPages() {
  std::vector<std::unique_ptr<IDebugPage>> pages;
  pages.push_back(std::make_unique<DebugLevel>());
  return pages;
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
