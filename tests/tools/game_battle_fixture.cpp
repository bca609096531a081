#include "game_battle_fixture.h"

#include "battle/in_game_static.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_components.h"
#include "battle/weapon_data.h"
#include "combat/main_player.h"
#include "framework/app.h"
#include "framework/scene_element_manager.h"
#include "home/daily_challenge_system.h"
#include "home/chapter_system.h"
#include "tools/game_composition.h"

namespace tools_test {

using framework::App;

void GameBattleFixture::SetUp() {
  EngineFixture::SetUp();
  engine::Screen::Reset();
  engine::ui::RegisterUIComponents();
  engine().RegisterScene("InGame", [this] {
    tools::BuildInGameScene();
    _built = true;
  });
  engine().RegisterScene("Home", [] {});
  tools::InstallGame(7u);
  // A later run: the first run ever plays its own opening.
  if (App::Instance().GameStatic().PlayTime.Value() < 1) App::Instance().GameStatic().PlayTime.Value(1);
}

void GameBattleFixture::TearDown() {
  if (App::HasInstance()) App::Instance().Dispose();
  App::Configure({});
  battle::InGameStatic::Reset();  // the battle's run-wide values outlive the scene
  EngineFixture::TearDown();
}

battle::InGame* GameBattleFixture::WaitForStandby() {
  _game = nullptr;
  for (int i = 0; i < 600; ++i) {
    StepFrames(1);
    if (!_built) continue;  // until then the scene's objects are those of an earlier run
    auto* game = framework::SceneElementManager::Instance().Resolve<battle::InGame>();
    if (game && game->IsElementInited() && game->CurrentState() == battle::InGameState::Standby) {
      _game = game;
      break;
    }
  }
  return _game;
}

battle::InGame* GameBattleFixture::EnterNormal(int selectChapter) {
  _built = false;
  App::Instance().GetSystem<home::ChapterSystem>().SelectChapterNumber->Value(selectChapter);
  App::Instance().EnterGame();
  return WaitForStandby();
}

battle::InGame* GameBattleFixture::EnterDaily(int levelId) {
  _built = false;
  App::Instance().GetSystem<home::DailyChallengeSystem>().EnterChapterID.Value(levelId);
  App::Instance().EnterDailyChallenge();
  return WaitForStandby();
}

void GameBattleFixture::StartPlaying() {
  if (!_game) return;
  _game->AddNewWeapon(*battle::WeaponDataConfig::Instance().GetConfigByID(1), -1);
  _game->StartGame();
  StepFrames(2);
  // The daily challenge's first shop: leaving it starts the run.
  if (_game->CurrentState() != battle::InGameState::Playing) _game->CompletedIntensify();
  StepFrames(2);
}

bool GameBattleFixture::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    StepFrames(1);
  }
  return condition();
}

combat::MainPlayer* GameBattleFixture::hero() const {
  return framework::SceneElementManager::Instance().Resolve<combat::MainPlayer>();
}

}  // namespace tools_test
