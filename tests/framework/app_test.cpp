/*
 * Tests the application object together with its models, systems, scene changes and goods table.
 * RecordingBridge stands in for the game layer: it notes what the framework asks for and supplies
 * chapter numbers and reward states. AppFixture hands it over through App::Configure before the
 * first App::Instance call, which builds the application. Restarts within a test keep the stored
 * data, which shows what is persisted. The two plain TEST cases need no application object.
 */
#include "framework/app.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/time.h"
#include "framework/goods_config.h"
#include "framework/localization_manager.h"
#include "framework/scene_manager.h"
#include "log_capture.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

// Records what the framework asks of the layers above it.
class RecordingBridge : public GameBridge {
 public:
  std::vector<std::string> calls;
  std::vector<RewardData> animated;
  // Acts as the store for reward states. Reading through operator[] adds a missing index with
  // state 0, so the map also shows which indexes were asked about.
  std::map<int, int> addUpStates;
  // Differs from the daily chapter on purpose, so a mix-up of the two shows.
  int selectChapter = 3;
  int dailyChapter = 4;
  std::function<void(App&)> registerSystems;

  void RegisterSystems(App& app) override {
    // An unset hook is an empty std::function, and calling that would throw.
    if (registerSystems) registerSystems(app);
  }
  int SelectChapterNumber() override { return selectChapter; }
  int DailyChallengeEnterChapterID() override { return dailyChapter; }
  void OnBackHome() override { calls.push_back("OnBackHome"); }
  int GetAddUpRewardGetState(int index) override { return addUpStates[index]; }
  void SetAddUpRewardGetState(int index, int state) override { addUpStates[index] = state; }
  void ShowCurrencyAnimation(const std::vector<RewardData>& rewards) override {
    animated.insert(animated.end(), rewards.begin(), rewards.end());
  }
  void ReportCurrencySpend(std::string_view currency, int amount, std::string_view, std::string_view) override {
    calls.push_back("spend " + std::string(currency) + " " + std::to_string(amount));
  }
  void ExecuteAchievement(int achievement, int value, bool addUp) override {
    calls.push_back("achievement " + std::to_string(achievement) + " " + std::to_string(value) +
                    (addUp ? " add" : " max"));
  }
  void WatchAdMilestone(int total) override { calls.push_back("WatchAd" + std::to_string(total)); }
};

// Gives each test a configured but not yet built application; the first app() call builds it. The
// seed is fixed to keep random choices repeatable.
class AppFixture : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterScenes();
    bridge = std::make_shared<RecordingBridge>();
    App::Configure({.bridge = bridge, .seed = 42u});
  }
  void TearDown() override {
    // Instance() would build an application just to dispose of it, so its existence is asked
    // first.
    if (App::HasInstance()) App::Instance().Dispose();
    App::Configure({});
    EngineFixture::TearDown();
  }
  void RegisterScenes() {
    // Scenes with nothing in them: the tests look only at which scene is active.
    for (const char* name : {"InGame", "Home", "Loading"}) engine().RegisterScene(name, [] {});
  }
  // A new process on the same store.
  void RestartApp() {
    // The application goes before the engine restarts under it. Scenes are then registered again
    // for the new engine, and the next app() call builds a new application from stored data.
    App::Instance().Dispose();
    Restart();
    RegisterScenes();
  }
  App& app() { return App::Instance(); }
  std::shared_ptr<RecordingBridge> bridge;
};

// Follows the balances through gains, spending and a restart. Coins go 2500, 3000, 2000 and, after
// the listener is removed, 2001.
TEST_F(AppFixture, FreshInstallationCurrenciesChangeWithEventsAndSurviveARestart) {
  AppCurrencyModel& money = app().CurrencyModel();
  EXPECT_EQ(money.CoinNum(), 2500);
  EXPECT_EQ(money.Diamond(), 0);
  EXPECT_EQ(money.ResurrectionCoin(), 0);
  EXPECT_EQ(money.EnergyCore.Value(), 0);
  EXPECT_EQ(money.ADTicket.Value(), 0);

  std::vector<std::pair<int, int>> coinEvents;
  auto token = money.RegisterCoinChangeAction([&](int o, int n) { coinEvents.push_back({o, n}); });
  money.AddCoin(500, "test");
  money.ConsumeCoin(1000, "shop", "weapon");
  money.UnregisterCoinChangeAction(token);
  money.AddCoin(1);
  // Listeners get the old and the new balance. The last coin is missing because it came after
  // unregistering.
  EXPECT_EQ(coinEvents, (std::vector<std::pair<int, int>>{{2500, 3000}, {3000, 2000}}));
  // Only spending is reported, once as currency use and once towards an achievement that adds up;
  // the 500 gained leaves no call.
  EXPECT_EQ(bridge->calls, (std::vector<std::string>{"spend Coin 1000", "achievement 12 1000 add"}));

  money.AddDiamond(30);
  money.AddDiamond(-50);
  // 30 - 50 is held at 0, so the next 30 starts from there and not from -20.
  EXPECT_EQ(money.Diamond(), 0) << "adding a negative amount stops at 0";
  money.AddDiamond(30);
  money.ConsumeDiamond(50, "revive", "gem");
  EXPECT_EQ(money.Diamond(), -20) << "spending is the caller's check";
  money.AddResurrectionCoin(2);
  money.ADTicket.Value(1);
  money.UseADTicket();
  money.UseADTicket();
  // Two uses of a single ticket end at 0, not at -1.
  EXPECT_EQ(money.ADTicket.Value(), 0);

  RestartApp();
  EXPECT_EQ(app().CurrencyModel().CoinNum(), 2001);
  // A negative balance is stored and read back as it is, not lifted to 0.
  EXPECT_EQ(app().CurrencyModel().Diamond(), -20);
  EXPECT_EQ(app().CurrencyModel().ResurrectionCoin(), 2);
}

// The first gain happens before Home is loaded and must stay silent. Inside Home even a negative
// amount is passed on, with id 1 for coins and 2 for diamonds.
TEST_F(AppFixture, GainsAreAnimatedOnlyInTheHomeScene) {
  app().CurrencyModel().AddCoin(10);
  EXPECT_TRUE(bridge->animated.empty());
  engine().LoadSceneImmediate("Home");
  app().CurrencyModel().AddCoin(-5);
  app().CurrencyModel().AddDiamond(7);
  EXPECT_EQ(bridge->animated, (std::vector<RewardData>{{1, -5}, {2, 7}}));
}

TEST_F(AppFixture, AdMilestonesAndPurchaseTiers) {
  for (int i = 0; i < 21; ++i) app().GameStatic().WatchADPlus();
  // Calls come at exactly 1, 5, 10 and 20; the other views, the 21st included, add nothing.
  EXPECT_EQ(bridge->calls, (std::vector<std::string>{"WatchAd1", "WatchAd5", "WatchAd10", "WatchAd20"}));

  // Tier 2 is preset to state 2, to show that a purchase moves only tiers in state 0.
  bridge->addUpStates[2] = 2;
  for (int i = 0; i < 7; ++i) app().Model().PlusPurchaseTime();
  EXPECT_EQ(app().Model().PurchaseTime.Value(), 7);
  // Seven purchases bring tiers 0, 1, 3 and 4 to state 1. An index 5 that was merely read would
  // appear here with state 0 and fail the comparison.
  EXPECT_EQ(bridge->addUpStates, (std::map<int, int>{{0, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 1}}));
}

// The day number counts whole spans of 24 hours since the first start, beginning at 1, not
// calendar dates.
TEST_F(AppFixture, DaysCountFromTheFirstStart) {
  const int first = app().Model().FirstStartGameTimestamp;
  EXPECT_EQ(app().Model().GetCurrentDay(first), 1);
  // 47 hours hold one full day, so this is day 2; day 3 would begin at 48 hours.
  EXPECT_EQ(app().Model().GetCurrentDay(first + 47 * 3600), 2);
  EXPECT_EQ(app().Model().GetCurrentDay(first - 3 * 86400), 1) << "a clock set back";

  GameStatic& stats = app().GameStatic();
  EXPECT_TRUE(stats.IsFirstLoginTimeUnset());
  stats.SetFirstLoginTime(1000000);
  EXPECT_FALSE(stats.IsSecondDay(1000000 + 86400));
  // The limit is strict: exactly 86400 seconds later is not yet the second day, one second more
  // is.
  EXPECT_TRUE(stats.IsSecondDay(1000000 + 86401));
  RestartApp();
  EXPECT_EQ(app().GameStatic().FirstLoginTime, 1000000);
  EXPECT_EQ(app().Model().FirstStartGameTimestamp, first);
}

// The extra is count times factor, rounded up, then added: 3 x 0.5 = 1.5 becomes 2, giving 5. The
// last case would reach 6000000000 and has to stop at the largest int instead of wrapping.
TEST(RewardData, ToneUpRoundsTheExtraUp) {
  struct Case {
    int count;
    float factor;
    int expected;
  };
  for (const Case& c : {Case{3, 0.5f, 5}, Case{0, 0.5f, 0}, Case{10, 0.25f, 13}, Case{2000000000, 2.0f, 2147483647}}) {
    RewardData r(1, c.count);
    r.ToneUp(c.factor);
    EXPECT_EQ(r.Count, c.expected) << c.count << " x " << c.factor;
  }
}

// ---- systems ----

std::vector<std::string>* g_inits = nullptr;

// Each N makes a separate type, which matters because the group finds its systems by type. Without
// a list in g_inits nothing is recorded.
template <int N>
class TestSystem : public QuilSystem {
 public:
  void Init() override {
    if (g_inits) g_inits->push_back("init" + std::to_string(N));
  }
  void Destroy() override {
    if (g_inits) g_inits->push_back("destroy" + std::to_string(N));
  }
};

TEST_F(AppFixture, SystemsRegisterInOrderAndASecondRegistrationIsRefused) {
  std::vector<std::string> inits;
  g_inits = &inits;
  bridge->registerSystems = [](App& app) {
    app.SystemGroup().RegisterSystem(std::make_unique<TestSystem<1>>());
    app.SystemGroup().RegisterSystem(std::make_unique<TestSystem<2>>());
  };
  // The first access builds the application, which calls the hook above and initialises each
  // system as it is registered.
  App& a = app();
  EXPECT_EQ(inits, (std::vector<std::string>{"init1", "init2"}));

  TestSystem<1>& first = a.GetSystem<TestSystem<1>>();
  LogCapture log;
  EXPECT_FALSE(a.SystemGroup().RegisterSystem(std::make_unique<TestSystem<1>>()));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "System already registered: (anonymous namespace)::TestSystem<1>"), 1);
  // The original object is still the one found, not the refused newcomer.
  EXPECT_EQ(&a.GetSystem<TestSystem<1>>(), &first);
  EXPECT_EQ(inits.size(), 2u) << "the refused system is never initialised";
  EXPECT_THROW(a.GetSystem<TestSystem<3>>(), std::out_of_range);
  // Lookup goes by the exact type, so asking for the base class does not match a derived system.
  EXPECT_THROW(a.GetSystem<QuilSystem>(), std::out_of_range);

  a.SystemGroup().UnregisterSystem<TestSystem<2>>();
  a.SystemGroup().UnregisterSystem<TestSystem<2>>();  // absent: nothing
  EXPECT_EQ(inits.back(), "destroy2");
  a.Dispose();
  // Disposing also destroys the systems that are still registered.
  EXPECT_EQ(inits.back(), "destroy1");
  // The list is a local variable, so the global must let go of it before the function returns. It
  // is done after Dispose so that the last destroy is still recorded.
  g_inits = nullptr;
}

// A system that asks for the application while it is being built would re-enter its construction.
// The access must end in a logic_error that names the type.
TEST_F(AppFixture, ReachingTheApplicationObjectWhileItIsBuiltStopsWithAClearMessage) {
  bridge->registerSystems = [](App&) { App::Instance(); };
  try {
    App::Instance();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("framework::App"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("being constructed"), std::string::npos) << e.what();
  }
  // The failed build leaves no half-made instance behind, and once the hook is gone the next
  // access can build normally.
  EXPECT_FALSE(App::HasInstance());
  bridge->registerSystems = nullptr;
  EXPECT_NO_THROW(App::Instance());
}

TEST_F(AppFixture, SeedIsTheFixedOneOrAMillisecond) {
  EXPECT_EQ(app().Seed(), 42u);
  // The existing application already has its seed; the new configuration shows only in one built
  // afterwards.
  app().Dispose();
  App::Configure({.bridge = bridge, .seed = {}});
  EXPECT_LT(app().Seed(), 1000u);
}

// ---- run entries ----

TEST_F(AppFixture, RunEntriesSetTheLevelModelAndFadeIntoTheBattle) {
  struct Case {
    std::function<void(App&)> enter;
    int entryId;
    GameMode mode;
    CharacterName hero;
  };
  // The normal and daily ids come from the bridge's chapter numbers, while the trial run uses 1.
  const std::vector<Case> cases = {
      {[](App& a) { a.EnterGame(); }, 3, GameMode::Normal, CharacterName::Normal},
      {[](App& a) { a.EnterDailyChallenge(); }, 4, GameMode::DailyChallenge, CharacterName::Normal},
      {[](App& a) { a.EnterTrialPlay(CharacterName::Ghost); }, 1, GameMode::TrialPlay, CharacterName::Ghost},
  };
  engine().LoadSceneImmediate("Home");
  // The call above switches the engine directly; this one lets SceneManager know Home as well, so
  // it can later be reported as the previous scene.
  SceneManager::LoadScene("Home");
  StepFrames(1);
  int plays = 0;
  for (const Case& c : cases) {
    engine::Time::setTimeScale(0.0f);  // a paused run
    c.enter(app());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The count runs on across the cases, so each entry must add exactly one play.
    EXPECT_EQ(app().GameStatic().PlayTime.Value(), ++plays);
    const AppLevelModel& level = app().LevelModel();
    EXPECT_EQ(level.EnterGameID, c.entryId);
    EXPECT_EQ(level.GameMode, c.mode);
    EXPECT_EQ(level.TrialPlayCharacter, c.hero);

    // The switch happens behind the fade: not yet after 0.9 seconds, done by 1.1.
    StepSeconds(0.9f);
    EXPECT_EQ(engine().ActiveSceneName(), "Home") << "the screen is still being covered";
    StepSeconds(0.2f);
    EXPECT_EQ(engine().ActiveSceneName(), "InGame");
    EXPECT_EQ(SceneManager::CurrentScene(), "InGame");
    EXPECT_EQ(SceneManager::PreviousScene(), "Home");

    // Going home: the ad pacing runs and the time scale stays as it is.
    engine::Time::setTimeScale(0.5f);
    app().BackHome();
    EXPECT_EQ(bridge->calls.back(), "OnBackHome");
    StepSeconds(1.1f);
    // Entering a run resets the time scale to 1, but going home must not touch it.
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(engine().ActiveSceneName(), "Home");
    EXPECT_FALSE(SceneManager::PreviousIsHome());
    EXPECT_EQ(SceneManager::PreviousScene(), "InGame");
    engine::Time::setTimeScale(1.0f);
  }
}

// ---- goods ----

TEST(GoodsConfig, AnswersEveryGoodsIdThePiecesNameWithTextsInEnglish) {
  // Capturing starts before the table is reached, so errors logged while it loads are counted too.
  LogCapture log;
  const GoodsConfig& table = GoodsConfig::Instance();
  EXPECT_EQ(log.Errors(), 0);
  std::vector<int> ids = {1, 2, 3, 4, 5, 7, 9, 10, 16, 50, 51, 52, 53, 54, 55, 56, 321, 341, 425, 525, 958};
  for (int id = 101; id <= 107; ++id) ids.push_back(id);
  for (int id = 1101; id <= 1110; ++id) ids.push_back(id);
  for (int id = 1201; id <= 1210; ++id) ids.push_back(id);
  for (int id : ids) EXPECT_NE(table.GetConfigByID(id), nullptr) << id;

  // Every equipment id with a quality-level digit 3 to 9, a slot digit 0 to 5 and an item 1 to 8.
  for (int level = 3; level <= 9; ++level)
    for (int slot = 0; slot <= 5; ++slot)
      for (int item = 1; item <= 8; ++item) {
        // For example 742 has level 7, slot 4 and item 2, and its EquipType must be 5, since those
        // values start at 1.
        const GoodsData* row = table.GetConfigByID(level * 100 + slot * 10 + item);
        // Fatal, because the row is read on the next lines.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Type, GoodType::Equip);
        EXPECT_EQ(static_cast<int>(row->EquipType), slot + 1);
      }

  const auto heroes = table.GetGoodsByType(GoodType::Character);
  ASSERT_EQ(heroes.size(), 10u);
  // The order counts as well: the heroes must come back with ConnectID 1 to 10 in sequence.
  for (size_t i = 0; i < heroes.size(); ++i) EXPECT_EQ(heroes[i]->ConnectID, static_cast<int>(i) + 1);
  EXPECT_EQ(table.GetConfigByID(1205)->Type, GoodType::CharacterFragment);
  EXPECT_EQ(table.GetConfigByID(10)->Type, GoodType::ResurrectionCoin);
  EXPECT_EQ(table.GetConfigByID(16)->Type, GoodType::ADTicket);
  EXPECT_EQ(table.GetConfigByID(1)->GetLimitTimeSecond(), -60);

  LocalizationManager& texts = LocalizationManager::Instance();
  texts.SetLanguage("en");
  for (const GoodsData& row : table.All()) {
    // kUnsetTag is the answer that must not come back, so each row needs both a name and an
    // introduction in English.
    EXPECT_NE(texts.GetTextByTag(row.NameTag), LocalizationManager::kUnsetTag) << row.IntID;
    EXPECT_NE(texts.GetTextByTag(row.IntroTag), LocalizationManager::kUnsetTag) << row.IntID;
  }
}

}  // namespace
