/*
 * Runs the start of the game through engine scenes, with a recording bridge standing in for the
 * SDK and the sign-in. The bridge's call list shows which steps ran and in what order,
 * GAME_NETWORK sets the connection, and stepped game time moves the loading bar. A start ends in
 * the battle while no chapter is unlocked and in the home otherwise; a notice can hold it back
 * until the player confirms. Tests set the bridge's answers and the network before they load a
 * scene, because the sign-in may begin with the first frames.
 */
#include "framework/boot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "framework/game_config.h"
#include "framework/loading_scene.h"
#include "framework/localization_manager.h"
#include "framework/scene_manager.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

// Records the calls the boot makes and gives answers the tests set. The plain queries, such as
// UnlockChapterNumber and WebServiceReached, are answered without being recorded, so the expected
// lists hold only actions.
class BootBridge : public GameBridge {
 public:
  std::vector<std::string> calls;
  int unlockChapter = 0;
  bool dailyFirstLogin = true;
  bool deferLogin = false;  // the sign-in answers when pendingLogin is called
  Callback pendingLogin;
  // Empty means that nothing is known about the service; true or false is what the sign-in found
  // out.
  std::optional<bool> reached;

  int UnlockChapterNumber() override { return unlockChapter; }
  void InitSDK() override { calls.push_back("InitSDK"); }
  void CalculateNewHandOverTime(int) override { calls.push_back("NewHandOverTime"); }
  bool IsDailyFirstLogin() override { return dailyFirstLogin; }
  void SetDailyTaskLabel(int task) override { calls.push_back("task " + std::to_string(task)); }
  void ExecuteAchievement(int a, int v, bool add) override {
    calls.push_back("achievement " + std::to_string(a) + " " + std::to_string(v) + (add ? " add" : ""));
  }
  void GuestLogin(Callback done) override {
    calls.push_back("GuestLogin");
    // Without deferral the answer arrives inside the GuestLogin call itself, so the steps that
    // follow the sign-in are recorded before it returns.
    if (deferLogin) pendingLogin = std::move(done);
    else done();
  }
  std::optional<bool> WebServiceReached() override { return reached; }
  // This fetch and the next drop their callbacks, so the loading is shown to finish without either
  // answer.
  void FetchIpInfo(Callback) override { calls.push_back("FetchIpInfo"); }
  void FetchGameConfig(Callback) override { calls.push_back("FetchGameConfig"); }
  void GameFlowLoadingCompleted() override { calls.push_back("LoadingCompleted"); }
};

// Stands for a device with or without network while it lives.
class ScopedNetwork {
 public:
  explicit ScopedNetwork(bool online) { setenv("GAME_NETWORK", online ? "online" : "offline", 1); }
  // Needed beside the bool constructor: without it a string literal would convert to bool and
  // silently mean online.
  explicit ScopedNetwork(const char* mode) { setenv("GAME_NETWORK", mode, 1); }
  // Removes the variable instead of restoring an earlier value, so the lifetimes of two of these
  // must not overlap.
  ~ScopedNetwork() { unsetenv("GAME_NETWORK"); }
};

class Boot : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    bridge = std::make_shared<BootBridge>();
    // The bridge is shared with the application, so a test can still change its answers after this
    // call.
    App::Configure({.bridge = bridge, .seed = 1u});
    RegisterScenes();
  }
  void TearDown() override {
    // The application goes before the engine it runs on. The check keeps TearDown from building an
    // instance merely to dispose of it.
    if (App::HasInstance()) App::Instance().Dispose();
    // An empty configuration lets go of the bridge, so the next test does not inherit it.
    App::Configure({});
    EngineFixture::TearDown();
  }
  void RegisterScenes() {
    engine().RegisterScene("FirstScene", &BootScenes::BuildFirstScene);
    engine().RegisterScene("Loading", &LoadingScene::Build);
    for (const char* name : {"Home", "InGame"})
      engine().RegisterScene(name, [] { BootScenes::AddBasicCheck(); });
  }
  void RestartApp() {
    App::Instance().Dispose();
    Restart();
    RegisterScenes();
  }
  // Gives null when the active scene has no loading object, for instance after the switch to the
  // battle.
  LoadingScene* Loading() {
    engine::GameObject* o = engine().ActiveScene()->Find("LoadingScene");
    return o ? o->GetComponent<LoadingScene>() : nullptr;
  }
  // Valid only while the loading scene is active, since the result of Loading() is used unchecked;
  // the cast relies on the scene using the text view.
  LoadingSceneTextView& View() { return static_cast<LoadingSceneTextView&>(Loading()->View()); }
  // Through the black fade into the home.
  bool StepUntilHome() {
    // The limit of 120 frames turns a load that never finishes into a failed expectation instead
    // of an endless loop.
    for (int i = 0; i < 120 && engine().ActiveSceneName() != "Home"; ++i) StepFrames(1);
    return engine().ActiveSceneName() == "Home";
  }
  std::shared_ptr<BootBridge> bridge;
};

TEST_F(Boot, FreshInstallationGoesFromTheFirstSceneThroughLoadingStraightIntoTheBattle) {
  ScopedNetwork online(true);
  engine().LoadSceneImmediate("FirstScene");
  ASSERT_TRUE(App::HasInstance()) << "the boot check builds the application object";
  StepFrames(2);
  EXPECT_EQ(engine().ActiveSceneName(), "Loading");
  EXPECT_EQ(SceneManager::CurrentScene(), "Loading");
  EXPECT_EQ(SceneManager::PreviousScene(), "FirstScene");
  EXPECT_EQ(bridge->calls.front(), "InitSDK") << "after the load was asked for";

  // The sign-in starts at once and records the first login.
  EXPECT_EQ(bridge->calls, (std::vector<std::string>{"InitSDK", "NewHandOverTime", "task 0", "achievement 11 1 add",
                                                      "GuestLogin", "FetchIpInfo", "FetchGameConfig"}));
  EXPECT_FALSE(App::Instance().GameStatic().IsFirstLoginTimeUnset());
  EXPECT_EQ(View().LoadingText(), LocalizationManager::Instance().GetTextByTag("loading"));

  StepSeconds(0.5f);
  // The bar fills in one second, so half a second gives about 0.5; the tolerance allows for whole
  // frames.
  EXPECT_NEAR(View().Bar(), 0.5f, 0.05f);
  EXPECT_EQ(engine().ActiveSceneName(), "Loading");
  // Together with the half second before, this is 1.05 seconds, just past the end of the bar.
  StepSeconds(0.55f);
  EXPECT_EQ(bridge->calls.back(), "LoadingCompleted");
  EXPECT_FALSE(Loading()->enabled()) << "the bar runs once";
  EXPECT_EQ(App::Instance().LevelModel().GameMode, GameMode::Normal);

  StepSeconds(1.1f);  // the tips fade into the battle
  EXPECT_EQ(engine().ActiveSceneName(), "InGame");
  // The list starts with Test, which was visited before this test loaded its first scene.
  EXPECT_EQ(engine().VisitedScenes(), (std::vector<std::string>{"Test", "FirstScene", "Loading", "InGame"}));

  // One base object for the whole process, kept across the loads.
  int bases = 0;
  for (engine::GameObject* o : engine().PersistentScene()->GetRootGameObjects())
    bases += o->GetComponent<BasicComponent>() ? 1 : 0;
  EXPECT_EQ(bases, 1);
  EXPECT_TRUE(App::Instance().IsBasicComponentLoaded);
}

TEST_F(Boot, WithAChapterUnlockedLoadingGoesHomeThroughTheBlackFade) {
  ScopedNetwork online(true);
  bridge->unlockChapter = 1;
  engine().LoadSceneImmediate("Loading");
  StepSeconds(1.05f);
  EXPECT_EQ(bridge->calls.back(), "LoadingCompleted");
  // The fade is still covering 0.4 seconds after the bar ended and has reached the home by 0.6.
  StepSeconds(0.4f);
  EXPECT_EQ(engine().ActiveSceneName(), "Loading") << "still covering";
  StepSeconds(0.2f);
  EXPECT_EQ(engine().ActiveSceneName(), "Home");
  EXPECT_EQ(SceneManager::CurrentScene(), "Home");
}

TEST_F(Boot, TheLoadingScreenShowsTheVersionLabel) {
  ScopedNetwork offline(false);
  engine().LoadSceneImmediate("Loading");
  StepFrames(2);
  engine::GameObject* label = engine().ActiveScene()->Find("LoadingSceneView/SafeArea/Version");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->GetComponent<engine::ui::Text>(), nullptr);
  EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text(), GameConfig::GetVersionInfo());
}

TEST_F(Boot, WithoutNetworkTheNoticeComesFirstAndTheBarWaitsForIt) {
  ScopedNetwork offline(false);
  engine().LoadSceneImmediate("Loading");
  // Three times the length of the bar, so a bar that did not wait would have finished long ago.
  StepSeconds(3.0f);
  ASSERT_TRUE(View().IsNoticeShown());
  EXPECT_EQ(View().NoticeText(), LocalizationManager::Instance().GetTextByTag("yes_no_lose_data"));
  EXPECT_EQ(View().Bar(), 0.0f);
  // The timer stays at -1 as long as the bar has not been started.
  EXPECT_EQ(Loading()->Timer(), -1.0f);
  EXPECT_TRUE(bridge->calls.empty()) << "no sign-in before the notice is confirmed";

  View().ConfirmNotice();
  // No frame is stepped after the confirmation: the whole sign-in sequence runs inside
  // ConfirmNotice.
  EXPECT_EQ(bridge->calls.back(), "FetchGameConfig");
  StepSeconds(0.25f);
  EXPECT_NEAR(View().Bar(), 0.25f, 0.05f);
  // With the 0.25 before, 1.05 seconds since the confirmation; the three seconds of waiting do not
  // count.
  StepSeconds(0.8f);
  EXPECT_EQ(bridge->calls.back(), "LoadingCompleted");
}

TEST_F(Boot, LoginCountsAndFlagsOnLaterStarts) {
  ScopedNetwork online(true);
  App& app = App::Instance();
  // Two days back, 172800 seconds, which clears the one-day mark whatever the time of day.
  app.GameStatic().SetFirstLoginTime(DataFormater::NowTimeStamp() - 2 * 86400);
  bridge->dailyFirstLogin = false;
  engine().LoadSceneImmediate("Loading");
  StepFrames(1);
  // Not the first login any more; more than a day after it; not the day's first login.
  EXPECT_EQ(bridge->calls, (std::vector<std::string>{"GuestLogin", "FetchIpInfo", "FetchGameConfig"}));
  EXPECT_TRUE(app.GameStatic().HaveSecondDayLogin.Value());
}

TEST_F(Boot, TheLoadingTextGainsADotEveryThirtyFramesUpToThree) {
  ScopedNetwork online(true);
  bridge->unlockChapter = 1;
  engine().LoadSceneImmediate("Loading");
  LoadingScene* scene = Loading();
  // Long enough that the bar cannot end and leave the scene during the roughly 150 frames stepped
  // below.
  scene->_waitDuration = 100.0f;
  StepFrames(1);
  const std::string base = LocalizationManager::Instance().GetTextByTag("loading");
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    while (engine::Time::frameCount() % 30 != 0) StepFrames(1);
    seen.push_back(View().LoadingText());
    // Moves off the multiple of 30; otherwise the next pass would read the same frame again.
    StepFrames(1);
  }
  // The cycle has four steps, so after three dots the text returns to the bare word and starts
  // over.
  EXPECT_EQ(seen, (std::vector<std::string>{base + ".", base + "..", base + "...", base, base + "."}));
}

TEST_F(Boot, ABarOfNoLengthEndsAtOnce) {
  ScopedNetwork online(true);
  bridge->unlockChapter = 1;
  engine().LoadSceneImmediate("Loading");
  // Set after the load but before the first frame, so the bar already starts with no length.
  Loading()->_waitDuration = 0.0f;
  StepFrames(3);
  EXPECT_EQ(bridge->calls.back(), "LoadingCompleted");
}

TEST_F(Boot, ASecondBootCheckMakesNoSecondBaseObject) {
  engine().LoadSceneImmediate("Home");
  BootScenes::AddBasicCheck();  // before the first base object has started
  StepFrames(1);
  engine().LoadSceneImmediate("InGame");
  StepFrames(1);
  int bases = 0;
  // Both scenes are searched, as a surplus base object could be sitting in either.
  for (engine::Scene* scene : {engine().PersistentScene(), engine().ActiveScene()})
    for (engine::GameObject* o : scene->GetRootGameObjects()) bases += o->GetComponent<BasicComponent>() ? 1 : 0;
  EXPECT_EQ(bases, 1);
}

TEST(GameConfig, VersionLabelIsVersionLetterBAndBuild) {
  EXPECT_EQ(GameConfig::VersionInfo("1.2.0", "15"), "1.2.0b15");
  EXPECT_EQ(GameConfig::GetVersionInfo(), std::string(GameConfig::ApplicationVersion) + "b" +
                                              GameConfig::Instance().BundleVersionCode);
}

}  // namespace

// The notice follows what the sign-in answered, never whether the answer came before the bar was
// full: the loading holds at a full bar until the attempt has answered or timed out on game time
// (held frames keep to real time, so the time-outs here are short).
TEST_F(Boot, TheLoadingWaitsForTheSignInAndItsAnswerDecidesTheNotice) {
  ScopedNetwork service("service");
  const struct {
    const char* name;
    std::optional<float> answerAfter;  // game seconds; none: no answer at all
    std::optional<bool> reached;
    bool notice;
  } cases[] = {
      {"unreachable after the bar", 1.4f, false, true},
      {"reached after the bar", 1.4f, true, false},
      {"unreachable within the bar", 0.2f, false, true},
      {"no answer: the time-out", std::nullopt, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one bridge, so the calls and answer of the last one are cleared before the
    // scene loads again.
    bridge->calls.clear();
    bridge->deferLogin = true;
    bridge->reached.reset();
    bridge->unlockChapter = 1;
    engine().LoadSceneImmediate("Loading");
    // Later than the 1.4 second answers, so those cases wait past the full bar but never reach the
    // time-out.
    Loading()->_signInTimeout = 2.0f;
    StepFrames(1);
    ASSERT_TRUE(bridge->pendingLogin);
    if (c.answerAfter) {
      // After 1.4 seconds the one-second bar is full, yet the scene must neither leave nor show
      // the notice until the answer arrives.
      StepSeconds(*c.answerAfter);
      EXPECT_EQ(engine().ActiveSceneName(), "Loading");
      EXPECT_FALSE(View().IsNoticeShown());
      bridge->reached = c.reached;
      // Taking the callback out before calling it leaves pendingLogin empty, so the next case's
      // ASSERT_TRUE can only pass on a new sign-in.
      std::exchange(bridge->pendingLogin, nullptr)();
    } else {
      StepSeconds(1.9f);
      EXPECT_FALSE(View().IsNoticeShown()) << "still within the time-out";
      EXPECT_NE(bridge->calls.back(), "LoadingCompleted");
    }
    // Without an answer, 1.9 and 0.2 seconds make 2.1, just past the time-out of 2.
    StepSeconds(c.answerAfter ? 0.1f : 0.2f);
    EXPECT_EQ(View().IsNoticeShown(), c.notice);
    if (c.notice) {
      StepSeconds(1.0f);
      EXPECT_NE(bridge->calls.back(), "LoadingCompleted") << "the bar holds at the notice";
      View().ConfirmNotice();
      // One second covers even a whole bar, so it is enough however far the bar had come before
      // the notice.
      StepSeconds(1.0f);  // what was left of the bar
    }
    EXPECT_EQ(bridge->calls.back(), "LoadingCompleted");
    EXPECT_TRUE(StepUntilHome());
  }
}
