// The play-tester on a save whose first scene is the home: it plays the home tutorial through its
// copies, closes what pops up, presses Battle and the chapter's Play, and the next run starts; a
// run it loses ends at the home too, and the one after it is played.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "battle/in_game.h"
#include "battle_ui/in_game_player_revive_ui.h"
#include "battle_ui/in_game_result_ui.h"
#include "combat/main_player.h"
#include "engine/console.h"
#include "framework/app.h"
#include "framework/boot.h"
#include "framework/loading_scene.h"
#include "framework/scene_element_manager.h"
#include "framework/screen_size_fitter.h"
#include "home/activity_system.h"
#include "home/chapter_system.h"
#include "home/leaf_system.h"
#include "home/player_system.h"
#include "support/engine_fixture.h"
#include "tools/game_composition.h"
#include "tools/game_worker.h"

namespace {

using framework::App;

class PlayTesterAtHome : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setenv("GAME_NETWORK", "online", 1);
    tools::InstallGame(7u, /*autoplay=*/true);
    engine().RegisterScene("FirstScene", &framework::BootScenes::BuildFirstScene);
    engine().RegisterScene("Loading", &framework::LoadingScene::Build);
    engine().RegisterScene("Home", &tools::BuildHomeScene);
    engine().RegisterScene("InGame", &tools::BuildInGameScene);
  }
  void TearDown() override {
    unsetenv("GAME_NETWORK");
    if (App::HasInstance()) App::Instance().Dispose();
    App::Configure({});
    EngineFixture::TearDown();
    framework::ScreenSizeFitter::Reset();
    tools::GameWorkerConfig::FreeInstance();
  }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      if (done()) return true;
      StepSeconds(0.1f);
    }
    return done();
  }
  std::string Scene() { return engine().ActiveSceneName(); }
  // The battle being played, or null.
  static battle::InGame* Battle() { return framework::SceneElementManager::Instance().Resolve<battle::InGame>(); }
  static bool Playing(battle::InGame* game) { return game && game->CurrentState() == battle::InGameState::Playing; }
};

TEST_F(PlayTesterAtHome, StartsTheNextRunFromTheHomesBattleButton) {
  App::Instance().GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value(1);  // a chapter won
  const int energy = App::Instance().GetSystem<home::LeafSystem>().LeafValue();
  ASSERT_TRUE(engine().LoadSceneImmediate("FirstScene"));
  ASSERT_TRUE(StepUntil([this] { return Scene() == "Home"; }, 30));
  // Pop-ups at entry and the home tutorial come first; then Battle, the chapter list and the run.
  ASSERT_TRUE(StepUntil([this] { return Scene() == "InGame"; }, 240)) << "the tester stayed at " << Scene();
  EXPECT_EQ(App::Instance().GetSystem<home::LeafSystem>().LeafValue(), energy - 5) << "the run was paid for once";
}

// Back home after a run, the home greets with one offer by its rotation (the add-up pay page, the
// growth fund, the chapter gift, the limited hero pack, which a sixth battle brings): on a save of
// chapter 12 the tester closes each and plays on.
TEST_F(PlayTesterAtHome, ClosesEveryOfferTheHomeGreetsWithAndPlaysOn) {
  App& app = App::Instance();
  app.GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value(12);
  int missingNodes = 0;  // the tester's look for closing buttons is quiet about the names a window lacks
  struct Sink {
    engine::Console::Sink previous;
    ~Sink() { engine::Console::SetSink(previous); }
  } sink{engine::Console::SetSink([&](engine::LogLevel, std::string_view text) {
    missingNodes += text.find(": no node ") != std::string_view::npos ? 1 : 0;
  })};
  for (const int offer : {0, 1, 2, 3, 4}) {  // 0: the first visit's opening, before any offer
    SCOPED_TRACE(offer);
    if (offer != 0) app.GetSystem<home::ActivitySystem>().BackHomePopPageID->Value(offer);
    app.GetSystem<home::PlayerSystem>().IsDailyFirstLogin->Value(false);
    ASSERT_TRUE(engine().LoadSceneImmediate("FirstScene"));
    ASSERT_TRUE(StepUntil([this] { return Scene() == "Home"; }, 30));
    ASSERT_TRUE(StepUntil([this] { return Scene() == "InGame"; }, 240)) << "the tester stayed at " << Scene();
  }
  EXPECT_EQ(missingNodes, 0);
}

// The hero falls in the middle of a run: the tester declines the revive offer, leaves the defeat
// screen for the home, drops the shops the lost run never reached and plays the next run from its
// weapon pick.
TEST_F(PlayTesterAtHome, LeavesALostRunForTheHomeAndPlaysTheNextOne) {
  App::Instance().GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value(1);
  ASSERT_TRUE(engine().LoadSceneImmediate("FirstScene"));
  ASSERT_TRUE(StepUntil([this] { return Scene() == "InGame" && Playing(Battle()); }, 300)) << "the tester stayed at " << Scene();
  battle::InGame* lost = Battle();
  const engine::InstanceId lostId = lost->GetInstanceID();
  auto* hero = dynamic_cast<combat::MainPlayer*>(lost->Player);
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(StepUntil([&] { return lost->FightFlow->Model->WaveIndex >= 1 && Playing(lost); }, 120));
  hero->DataModel->CutHp(hero->DataModel->CurrentHp.Value());
  ASSERT_TRUE(StepUntil([&] { return lost->CurrentState() == battle::InGameState::Failed; }, 2));

  // The offer comes a second after the fall and would count down six more before the defeat
  // screen; the tester declines it and leaves the defeat screen as they open.
  auto* revive = lost->GetView<battle_ui::InGamePlayerReviveUI>();
  auto* defeat = lost->GetView<battle_ui::InGameFailedUI>();
  ASSERT_NE(revive, nullptr);
  ASSERT_NE(defeat, nullptr);
  const bool home = StepUntil([this] { return Scene() == "Home"; }, 3);
  ASSERT_TRUE(home) << "the tester stayed at " << (Scene() != "InGame"                   ? Scene()
                                                   : defeat->gameObject()->activeSelf() ? "the defeat screen"
                                                   : revive->gameObject()->activeSelf() ? "the revive offer"
                                                                                        : "the battle");
  ASSERT_TRUE(StepUntil([&] {
    battle::InGame* next = Battle();
    return Scene() == "InGame" && next && next->GetInstanceID() != lostId && Playing(next);
  }, 300)) << "the next run did not start playing; at " << Scene();
}

// On a device without network the loading waits at its notice; the tester confirms it as a player
// does, and the fresh install goes on into its first battle.
TEST_F(PlayTesterAtHome, ConfirmsTheLoadingsNoNetworkNotice) {
  setenv("GAME_NETWORK", "offline", 1);
  ASSERT_TRUE(engine().LoadSceneImmediate("FirstScene"));
  ASSERT_TRUE(StepUntil([this] { return Scene() == "Loading"; }, 10));
  ASSERT_TRUE(StepUntil([this] { return Scene() == "InGame"; }, 30)) << "the tester stayed at " << Scene();
}

}  // namespace

#endif  // GAME_DEV_TOOLS
