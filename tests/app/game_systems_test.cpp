// The whole game's start-up: the 22 systems of the composition, in their fixed order.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "battle/monster_data.h"
#include "framework/app.h"
#include "home/achievement_system.h"
#include "home/activity_system.h"
#include "home/chapter_system.h"
#include "home/daily_challenge_system.h"
#include "home/equip_item.h"
#include "home/function_open_system.h"
#include "home/task_system.h"
#include "engine/console.h"
#include "services/ad_strategy_system.h"
#include "services/local_user_data.h"
#include "services/local_user_system.h"
#include "support/engine_fixture.h"
#include "tools/game_composition.h"

namespace {

using framework::App;

// Every test starts from a freshly installed game and disposes of it at the end, so values set in
// one test, even those at the top of the int range, do not reach the next.
class GameSystems : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The scenes get empty builders: the tests read models and systems, never what a scene
    // contains. The names are registered before the game is installed.
    for (const char* name : {"InGame", "Home"}) engine().RegisterScene(name, [] {});
    tools::InstallGame(7u);
  }
  void TearDown() override {
    // The app is disposed while the engine is still up, and only if there is one. The empty
    // configuration then replaces the game's, before the engine fixture is torn down.
    if (App::HasInstance()) App::Instance().Dispose();
    App::Configure({});
    EngineFixture::TearDown();
  }
};

TEST_F(GameSystems, TheTwentyTwoSystemsAreRegisteredInTheirOrder) {
  const std::vector<std::string> expected = {
      "services::LocalUserSystem",  "services::ADStrategySystem",   "home_pages::RatingSystem",
      "home::UserPurchaseHabitSystem", "home::MonsterSystem",       "home::CharacterSystem",
      "home::ChapterSystem",        "home::PatrolSystem",           "home::LeafSystem",
      "home::TaskSystem",           "home::AchievementSystem",      "home::ActivitySystem",
      "home::MonthCardSystem",      "home::DailyChallengeSystem",   "home::PlayerSystem",
      "home::EquipSystem",          "home::ShopSystem",             "home::GrowFundSystem",
      "home::BackpackSystem",       "home::MapSystem",              "home::MainlineTaskSystem",
      "home::LimitedGiftSystem"};
  App& app = App::Instance();
  EXPECT_EQ(app.SystemGroup().RegisteredNames(), expected);
  // The index counts from zero, so 6 is the seventh entry of the list above.
  EXPECT_EQ(app.SystemGroup().RegisteredNames()[6], "home::ChapterSystem");
  EXPECT_EQ(app.GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value(), 0);
  EXPECT_EQ(app.GetSystem<home::DailyChallengeSystem>().EnterChapterID.Value(), 1);
  ASSERT_NE(app.LocalUser(), nullptr);
  ASSERT_NE(home::FunctionOpenSystem::IsAddUpRewardOver(), nullptr) << "initialised after the systems";

  std::vector<std::string> errors;
  // The sink holds a reference to the local errors vector, so the previous sink must be put back
  // before this test returns.
  auto previous = engine::Console::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  app.SystemGroup().RegisterSystem(std::make_unique<home::ChapterSystem>());
  engine::Console::SetSink(previous);
  // Comparing the whole vector also fails on a second error line, not just on a missing one.
  EXPECT_EQ(errors, (std::vector<std::string>{"System already registered: home::ChapterSystem"}));
}

TEST_F(GameSystems, RunEntriesReadTheChapterAndTheChallengeAndGoingHomeCountsTrips) {
  App& app = App::Instance();
  app.GetSystem<home::ChapterSystem>().SelectChapterNumber->Value(5);
  app.EnterGame();
  EXPECT_EQ(app.LevelModel().EnterGameID, 5);
  app.GetSystem<home::DailyChallengeSystem>().EnterChapterID.Value(3);
  app.EnterDailyChallenge();
  // The daily challenge reads its own chapter, 3, although chapter 5 is still selected for the
  // normal run.
  EXPECT_EQ(app.LevelModel().EnterGameID, 3);
  EXPECT_EQ(app.LevelModel().GameMode, framework::GameMode::DailyChallenge);
  // One normal run and one daily challenge make 2, so both entries count as plays.
  EXPECT_EQ(app.GameStatic().PlayTime.Value(), 2);

  app.BackHome();
  app.BackHome();
  EXPECT_EQ(app.GetSystem<services::ADStrategySystem>().BackHomeTime(), 2) << "never reset: no interstitial is due";
}

TEST_F(GameSystems, SpendingReachesTheAchievementsAndPurchasesTheAddUpTiers) {
  App& app = App::Instance();
  // Achievements count once the task feature is open.
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::TaskSystem);
  app.CurrencyModel().ConsumeCoin(300, "test", "item");
  app.CurrencyModel().ConsumeCoin(200, "test", "item");
  // The two purchases add up, 300 + 200 = 500; the value is a running total, not the last amount
  // spent.
  EXPECT_EQ(app.GetSystem<home::AchievementSystem>().GetAchievementValue(home::AchievementName::NumberOfConsumeCoin), 500);
  app.Model().PlusPurchaseTime();
  app.Model().PlusPurchaseTime();
  auto& activity = app.GetSystem<home::ActivitySystem>();
  // Two purchases bring tiers 0 and 1 to state 1, while tier 2 stays at 0.
  EXPECT_EQ(activity.GetAddUpRewardGetState(0), 1);
  EXPECT_EQ(activity.GetAddUpRewardGetState(1), 1);
  EXPECT_EQ(activity.GetAddUpRewardGetState(2), 0);
}

// Counters stored or configured at the top of the int range stay there instead of wrapping (which
// would also be undefined behaviour).
TEST_F(GameSystems, CountersAtTheTopOfTheRangeStayThere) {
  constexpr int kTop = std::numeric_limits<int>::max();
  App& app = App::Instance();
  auto& chapters = app.GetSystem<home::ChapterSystem>();
  chapters.SelectChapterNumber->Value(kTop);
  // Passing the level would step the selection to kTop + 1. It must stay at kTop, and the unlocked
  // chapter is raised to the same number.
  chapters.PassLevel();
  EXPECT_EQ(chapters.SelectChapterNumber->Value(), kTop);
  EXPECT_EQ(chapters.UnlockChapterNumber->Value(), kTop);
  app.GameStatic().PlayTime.Value(kTop);
  app.EnterGame();
  EXPECT_EQ(app.GameStatic().PlayTime.Value(), kTop);

  battle::MonsterData monster;
  // The base alone fits with 5 to spare, so any growth for wave 30 passes the int range unless the
  // result is capped.
  monster.HP = monster.Attack = kTop - 5;
  monster.HPWaveUp = monster.AttackWaveUp = kTop;
  EXPECT_EQ(monster.GetWaveAttack(30), kTop);
  EXPECT_EQ(monster.GetWaveHP(30), kTop);

  home::EquipDatabase database;
  database.ID = 101;
  home::EquipItem item(database);
  item.Level.Value(kTop);
  home::EquipUpgradeData growth;
  growth.Initial = 10;
  growth.Grow = kTop;
  // Level and growth are both kTop here, so their product is far outside int before the 10 points
  // of Initial are even added.
  EXPECT_EQ(item.CalculateProperty(growth), kTop);
}

TEST_F(GameSystems, GuestSignInTakesTheLocalUserWhenNoWebServiceIsReachable) {
  App& app = App::Instance();
  int completions = 0;
  app.GetSystem<services::LocalUserSystem>().GuestLogin([&] { ++completions; });
  // No service address is set: the web request fails in the next frame and the local user answers.
  for (int i = 0; i < 3000 && completions == 0; ++i) {
    StepFrames(1);
    // The pause gives work outside the frame loop some real time, since stepping frames alone
    // could use up the tries at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Two extra frames give a wrongly repeated completion the chance to show up before the count is
  // checked.
  StepFrames(2);
  EXPECT_EQ(completions, 1);
  // This has to be an ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(app.LocalUser()->User.has_value());
  EXPECT_EQ(app.LocalUser()->User->username, "MockupLoginName");
  EXPECT_TRUE(app.LocalUser()->Token.empty()) << "a local user brings no token";

  int lookups = 0;
  app.GetSystem<services::LocalUserSystem>().FetchIpInfo([&] { ++lookups; });
  // The callback runs once per service, so waiting for the first call would stop too early; the
  // loop waits for 2.
  for (int i = 0; i < 3000 && lookups < 2; ++i) {
    StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  StepFrames(2);
  EXPECT_EQ(lookups, 2) << "once per IP service";
}

}  // namespace
