/*
 * Sets up the whole game on the engine fixture and brings a test into a running battle. An entry
 * method picks the chapter or level, starts the load and waits for Standby; StartPlaying then
 * takes the run to Playing, and the other helpers step frames or tap the screen. The battle found
 * by the wait is kept in _game, which StartPlaying relies on, so a test enters a run first.
 */
#include "game_battle_fixture.h"

#include "battle/in_game_static.h"
#include "engine/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/in_game_tutorial_pos.h"
#include "framework/player_data_storage.h"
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
    // The flag is raised only after the scene is built, which lets the wait tell this run's battle
    // from the last one's.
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
  // Cleared first, so a wait that times out after 600 frames leaves null and not the previous
  // battle.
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
  // Must come before EnterGame; a flag left over from an earlier run would let the wait accept
  // that run's battle.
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
  // Without a battle this does nothing and reports nothing, so tests assert on the entry's result.
  if (!_game) return;
  _game->AddNewWeapon(*battle::WeaponDataConfig::Instance().GetConfigByID(1), -1);
  _game->StartGame();
  StepFrames(2);
  // The daily challenge's first shop: leaving it starts the run.
  if (_game->CurrentState() != battle::InGameState::Playing) _game->CompletedIntensify();
  StepFrames(2);
}

// Checks before each step and once after the last: 10 seconds give up to 600 frames, 0 seconds a
// single check.
bool GameBattleFixture::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    StepFrames(1);
  }
  return condition();
}

void GameBattleFixture::Tap(engine::GameObject* target, engine::Vec2 at) {
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(target->activeInHierarchy()) << target->name() << " is not on screen";
  auto* rt = target->GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(rt, nullptr);
  // Worked out anew at each call, as the rectangle may still be moving.
  auto point = [rt, at] {
    const engine::Rect r = rt->worldRect();
    return engine::Vec2{r.x + r.width * at.x, r.y + r.height * at.y};
  };
  const bool reachable = StepUntil([point, target] {
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::ui::RaycastResult hit = engine::ui::EventSystem::current()->Raycast(point());
    // A hit on a child counts, such as a label lying on its button.
    return hit.gameObject && (hit.gameObject == target || hit.gameObject->transform()->IsChildOf(target->transform()));
  }, 3);
  ASSERT_TRUE(reachable) << target->name() << " stays covered";
  const engine::Vec2 p = point();
  engine::Input::InjectPointerDown(0, p);
  // Press and release fall in separate frames, at the same point.
  StepFrames(1);
  engine::Input::InjectPointerUp(0, p);
  StepFrames(1);
}

void GameBattleFixture::SkipTutorials() {
  for (int pos = 0; pos <= 9; ++pos)
    framework::PlayerDataStorage::SetHasPlayedInGameTutorial(static_cast<framework::InGameTutorialPos>(pos));
}

// Looked up at each call, so a second run gives its own hero.
combat::MainPlayer* GameBattleFixture::hero() const {
  return framework::SceneElementManager::Instance().Resolve<combat::MainPlayer>();
}

}  // namespace tools_test
