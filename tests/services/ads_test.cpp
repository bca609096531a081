// The ad facade over the simulated mediation SDK: completions with their success flag, the rules of
// removed ads, the rewarded-to-interstitial fallback, the counting, the pacing, revenue batching and
// load retries.
#include <optional>
#include <string>

#include "engine/input.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "framework/ui_components.h"
#include "services/ad_button.h"
#include "services/editor_ad_delegate.h"
#include "engine/sdk/progression_analytics.h"
#include "framework/storage.h"
#include "services/local_notification_manager.h"
#include "services/ad_mudule.h"
#include "services/ad_strategy_system.h"
#include "services/mediation_manager.h"
#include "services/sdk_manager.h"
#include "services/static_module.h"
#include "services_fixture.h"

namespace {

using engine::sdk::AdMediation;
using services::ADMudule;
using services::MediationManager;
using services_test::RecordsWith;


// Plays simulated ads through the ad facade and checks what the callback receives and what is
// recorded. A request passes from ADMudule to the installed delegate and, unless a test swaps that
// delegate, on to the mediation SDK, whose behaviour settings govern ad length, fill and revenue.
// Simulated ads and loads progress while frames are stepped, so tests have to step between a show
// and its result. The delegate is static state, which is why it is cleared after each test.
class Ads : public services_test::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    framework::App::Instance();
    services::SDKManager::InitSDK();
    // Short ads and loads that always fill: the figures of a real network are in its own tests.
    AdMediation::Behaviour& ads = AdMediation::Get().behaviour();
    ads.rewardedSeconds = ads.interstitialSeconds = 0.2;
    ads.loadSeconds = 0.5;
    ads.fillRate = 1;
    // Polls for at most 3 seconds, because most tests here begin by using up an ad that is already
    // loaded.
    StepUntil([] { return ADMudule::IsRewardedAdReady() && ADMudule::IsInterstitialReady(); }, 3);
  }
  void TearDown() override {
    // Keeps a delegate installed by one test from serving the next.
    services::IADDelegate::SetDelegate(nullptr);
    ServicesFixture::TearDown();
  }
  // Shows and waits for the ad to close; the number of completions and the last flag.
  struct Shown {
    int calls = 0;
    std::optional<bool> flag;
  };
  // The callback holds a reference, so the Shown must outlive the ad. The flag stays empty until a
  // completion arrives, which tells "never called" apart from "called with false".
  services::AdCallback Into(Shown& s) {
    return [&s](bool flag) {
      ++s.calls;
      s.flag = flag;
    };
  }
  // 40 frames are about 0.67 seconds: longer than a 0.2 second ad, but shorter than that ad plus
  // the 0.5 second load after it. A test that needs the next ad has to wait for it separately.
  void WaitForClose() { StepFrames(40); }
  size_t Events(const std::string& id) { return RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "id", id).size(); }
  int LifetimeAds() { return framework::App::Instance().GameStatic().SumWatchAD.Value(); }
};

TEST_F(Ads, ARewardedAdCompletesTrueWhenClosedAndIsCounted) {
  ASSERT_TRUE(ADMudule::IsRewardedAdReady());
  auto& pacing = framework::App::Instance().GetSystem<services::ADStrategySystem>();
  // Starts from a non-zero time, so the 0 expected after the ad proves a reset.
  pacing.PluseIntersistalTime(5);
  Shown s;
  ADMudule::ShowRewardedAd("Revive", Into(s));
  EXPECT_EQ(s.calls, 0) << "the ad is on screen";
  EXPECT_TRUE(AdMediation::Get().IsShowingFullScreenAd());
  WaitForClose();
  EXPECT_EQ(s.calls, 1);
  EXPECT_EQ(s.flag, true);
  EXPECT_EQ(LifetimeAds(), 1);
  EXPECT_EQ(Events("WatchAd1"), 1u);
  EXPECT_EQ(pacing.AccIntersistalTime, 0) << "a rewarded ad resets the interstitial time";
  EXPECT_EQ(Events("Reward_Triger:pos:Revive"), 1u);
  EXPECT_EQ(Events("AD_Reward_Watch:pos:Revive"), 1u);
  EXPECT_EQ(Events("Reward_Completed"), 1u);
  EXPECT_EQ(RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "action", "reward_received").size(), 1u);
  StepUntil([] { return ADMudule::IsRewardedAdReady(); }, 3);
  EXPECT_TRUE(ADMudule::IsRewardedAdReady()) << "the next one is loaded after the close";

}

TEST_F(Ads, WithOnlyAnInterstitialTheRewardedRequestFallsBackAndStillCountsAsRewarded) {
  // Stops new loads but leaves the ads already loaded, so one show empties the rewarded slot while
  // the interstitial stays ready.
  AdMediation::Get().behaviour().fill = false;
  Shown first;
  ADMudule::ShowRewardedAd("DailyShop", Into(first));  // uses the loaded rewarded ad; none follows
  WaitForClose();
  ASSERT_FALSE(ADMudule::IsRewardedAdReady());
  ASSERT_TRUE(ADMudule::IsInterstitialReady());
  const size_t watchesBefore = Events("AD_Insertitial_Watch:pos:Revive");
  Shown s;
  ADMudule::ShowRewardedAd("Revive", Into(s));
  WaitForClose();
  EXPECT_EQ(s.flag, true);
  // One fallback ad logs two watch events for its position, so watch events cannot be used to
  // count ads; the lifetime counter rises by one.
  EXPECT_EQ(Events("AD_Insertitial_Watch:pos:Revive") - watchesBefore, 2u) << "sent by the fallback and by the request";
  EXPECT_EQ(Events("AD_Insertitial_Triger:pos:Revive"), 1u);
  EXPECT_EQ(Events("Reward_Completed"), 1u) << "only the first, real rewarded ad";
  EXPECT_EQ(LifetimeAds(), 2);

  // Nothing ready: the toast, no call, nothing counted.
  Shown none;
  ADMudule::ShowRewardedAd("Revive", Into(none));
  WaitForClose();
  // With nothing ready the callback is not called at all, not even with false, so a caller must
  // not depend on it to continue.
  EXPECT_EQ(none.calls, 0);
  EXPECT_EQ(LifetimeAds(), 2);
  size_t failedRewarded = 0;
  // Filtered by type because other ad kinds log failed_show too, for example a banner being
  // hidden.
  for (const auto& r : RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "action", "failed_show")) failedRewarded += r["type"] == "rewarded_video" ? 1 : 0;
  EXPECT_EQ(failedRewarded, 1u) << "the failed-show ad event of the request";

  // A later request works once an ad is loaded again.
  AdMediation::Get().behaviour().fill = true;
  // Retries have been backing off while nothing filled. The longest delay is 30 seconds, so 40
  // covers it and the load that follows.
  StepUntil([] { return ADMudule::IsRewardedAdReady(); }, 40);
  Shown later;
  ADMudule::ShowRewardedAd("Revive", Into(later));
  WaitForClose();
  EXPECT_EQ(later.flag, true);
}

TEST_F(Ads, RemovedAdsSkipInterstitialsAndTheBannerButNotRewardedAds) {
  framework::App::Instance().Model().IsAdRemoved.Value(true);
  Shown inter;
  // The completion is synchronous and true, so a flow that waits for the interstitial carries on
  // as if it had been shown.
  ADMudule::ShowInterstitialAds("BackHome", Into(inter));
  EXPECT_EQ(inter.calls, 1) << "at once, before the call returns";
  EXPECT_EQ(inter.flag, true);
  EXPECT_FALSE(AdMediation::Get().IsShowingFullScreenAd());
  EXPECT_EQ(LifetimeAds(), 0) << "nothing counted";
  ADMudule::ShowBanner();
  EXPECT_FALSE(ADMudule::IsBannerShowing());
  Shown rewarded;
  ADMudule::ShowRewardedAd("Patrol", Into(rewarded));
  EXPECT_TRUE(AdMediation::Get().IsShowingFullScreenAd());
  WaitForClose();
  EXPECT_EQ(rewarded.flag, true);

  framework::App::Instance().Model().IsAdRemoved.Value(false);
  // The earlier request was refused, so the banner is asked for again; no frame is stepped before
  // the check.
  ADMudule::ShowBanner();
  EXPECT_TRUE(ADMudule::IsBannerShowing()) << "the delegate follows the wanted state";
  ADMudule::HideBanner();
  EXPECT_FALSE(ADMudule::IsBannerShowing());
}

TEST_F(Ads, TheDelayedBannerShowsAfterHalfASecondOfRealTime) {
  engine::GameObject* sdk = services::SDKManager::SDKManagerObj();
  ASSERT_NE(sdk, nullptr);
  // The component only hosts the routine, which belongs to SDKManager.
  sdk->GetComponent<services::LocalNotificationManager>()->StartRoutine(services::SDKManager::ShowBannerAsync());
  StepFrames(24);  // 0.4 s
  EXPECT_FALSE(services::MediationManager::Instance()->IsBannerOpen());
  // 24 + 8 = 32 frames, about 0.53 seconds, just past the half second.
  StepFrames(8);
  EXPECT_TRUE(services::MediationManager::Instance()->IsBannerOpen());
}

TEST_F(Ads, TheLifetimeCounterSendsItsMilestonesOnce) {
  services::IADDelegate::SetDelegate(std::make_unique<services::NullableADDelegate>());
  int grants = 0;
  // No frames are needed because this delegate completes inside the call. Six shows pass the
  // milestones at 1 and 5, and the sixth must not send either again.
  for (int i = 0; i < 6; ++i) ADMudule::ShowRewardedAd("test", [&](bool ok) { grants += ok ? 1 : 0; });
  EXPECT_EQ(grants, 6) << "the do-nothing back-end completes every show at once";
  EXPECT_EQ(Events("WatchAd1"), 1u);
  EXPECT_EQ(Events("WatchAd5"), 1u);
  EXPECT_EQ(LifetimeAds(), 6);
}

TEST_F(Ads, NoInterstitialIsEverDueAndThePacingCountsTrips) {
  auto& pacing = framework::App::Instance().GetSystem<services::ADStrategySystem>();
  for (int i = 0; i < 5; ++i) {
    pacing.PlusLevelTime();
    // The trip is made through the app, and the pacing system's count rises with it.
    framework::App::Instance().BackHome();
    EXPECT_FALSE(pacing.NeedNextLevelShowIntersistal());
    EXPECT_FALSE(pacing.NeedBackHomeShowIntersistal());
  }
  EXPECT_EQ(pacing.LevelTime(), 5);
  EXPECT_EQ(pacing.BackHomeTime(), 5);
  EXPECT_FALSE(AdMediation::Get().IsShowingFullScreenAd());
}

TEST_F(Ads, RevenueIsBatchedPerCentAndTheCacheSurvivesARestart) {
  MediationManager* m = MediationManager::Instance();
  const float start = m->RevenueCache();
  ASSERT_EQ(start, 0.0f) << "a hidden banner earns nothing";
  // Two ads at 0.004 make 0.008, below the 0.01 threshold, so the sum stays cached. A third at
  // 0.003 brings it to 0.011, which is sent as one total and empties the cache.
  AdMediation::Get().behaviour().revenue = 0.004;
  services::IADDelegate::SetDelegate(nullptr);
  for (int i = 0; i < 2; ++i) {
    ADMudule::ShowInterstitialAds("test", nullptr);
    WaitForClose();
    // Each show uses up the loaded interstitial, so the next round has to wait for another.
    StepUntil([] { return ADMudule::IsInterstitialReady(); }, 3);
  }
  const float afterTwo = m->RevenueCache();
  EXPECT_NEAR(afterTwo, start + 0.008f, 1e-4f);
  // The stored value has to match the one in memory after each ad, or a restart would lose revenue
  // not yet sent.
  EXPECT_EQ(framework::Storage::Instance().GetFloat("PersistenceData_System.Single_MAXSDKManager_revenueTroasCache"), afterTwo);
  AdMediation::Get().behaviour().revenue = 0.003;
  ADMudule::ShowInterstitialAds("test", nullptr);
  WaitForClose();
  EXPECT_NEAR(m->RevenueCache(), 0.0f, 1e-6f);
  const auto totals = RecordsWith("analytics-suite.jsonl", "event", "Total_Ads_Revenue_001");
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_NEAR(totals[0]["parameters"]["value"].get<double>(), start + 0.011, 1e-4);
  EXPECT_EQ(totals[0]["parameters"]["currency"], "USD");
  // Impressions are logged per ad, unlike the batched total. The lower bound leaves room for
  // impressions beyond these three.
  EXPECT_GE(RecordsWith("analytics-suite.jsonl", "event", "Ad_Impression_Revenue").size(), 3u);
}

TEST(AdRetries, LoadFailuresWaitTwoFourEightSixteenThenThirtySeconds) {
  const float expected[] = {2, 4, 8, 16, 30, 30};
  // Attempts count from 1. The delay doubles from 2 seconds up to a cap of 30: attempt 5 would
  // double to 32, so it and attempt 6 both give 30.
  for (int attempt = 1; attempt <= 6; ++attempt) EXPECT_EQ(MediationManager::RetryDelay(attempt), expected[attempt - 1]);
}

TEST_F(Ads, AFailedLoadIsRetriedAfterItsDelayAndASuccessResetsTheCount) {
  ADMudule::ShowInterstitialAds("test", nullptr);  // uses the loaded one
  // Switched off while the ad is still up, so the load started by its close is the one that fails.
  AdMediation::Get().behaviour().fill = false;
  WaitForClose();
  MediationManager* m = MediationManager::Instance();
  StepUntil([m] { return m->interstitialAdRetryAttempt == 1; }, 3);
  EXPECT_EQ(m->interstitialAdRetryAttempt, 1);
  // The second failure comes after 2 + 0.5 seconds. A third would need another 4 second wait, so
  // after 3 seconds the count is exactly 2.
  StepFrames(60 * 3);  // 2 s wait and another load
  EXPECT_EQ(m->interstitialAdRetryAttempt, 2);
  AdMediation::Get().behaviour().fill = true;
  // The pending retry waits 4 seconds and loads for 0.5, which fits in these 5 seconds.
  StepFrames(60 * 5);
  EXPECT_EQ(m->interstitialAdRetryAttempt, 0);
  EXPECT_TRUE(ADMudule::IsInterstitialReady());
}

TEST_F(Ads, ABannerThatLoadsWhileHiddenIsHiddenAgainTheNextFrame) {
  const size_t before = RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "action", "failed_show").size();
  // Created on the SDK directly, past the facade, so no one has asked for a visible banner when it
  // loads.
  AdMediation::Get().CreateBanner(services::SDKConst::SDK_MEDIATION_AD_UNIT_ID_BANNER(), engine::sdk::AdPosition::BottomCenter);
  StepFrames(60);
  EXPECT_FALSE(MediationManager::Instance()->IsBannerOpen());
  EXPECT_GT(RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "action", "failed_show").size(), before) << "hiding sends the failed-show event";
  EXPECT_FALSE(ADMudule::IsBannerShowing());
}

}  // namespace

namespace {

// The desktop build's stand-in ads: a full-screen panel stays up until a player closes it, and the
// close decides the flag the game gets.
TEST_F(Ads, TheDesktopStandInAdsShowTheirPanelsAndReportTheClose) {
  framework::RegisterFrameworkUIComponents();
  services::RegisterServicesComponents();
  engine::GameObject* panels = engine::Templates::Instantiate(std::string(services::EditorADManager::kTemplate));
  ASSERT_NE(panels, nullptr);
  auto* manager = services::EditorADManager::Instance();
  ASSERT_NE(manager, nullptr);
  services::IADDelegate::SetDelegate(std::make_unique<services::EditorADDelegate>());
  auto press = [&](const char* button) {
    engine::Transform* node = nullptr;
    panels->VisitHierarchy(true, [&](engine::GameObject* o) {
      if (o->name() == button) node = o->transform();
      return node == nullptr;
    });
    // A fatal assertion returns from the lambda only, so after a missing button the test itself
    // carries on.
    ASSERT_NE(node, nullptr) << button;
    // Invokes the click handlers directly instead of sending a pointer tap, which lets a button on
    // an already closed panel be pressed again.
    node->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
  };

  struct Case {
    const char* close;
    bool flag;
  };
  // The two ways to close differ only in the flag: closing without the reward reports false, yet
  // the ad still adds one to the lifetime count.
  for (const Case& c : {Case{"_btnCloseRewarded", false}, Case{"_btnCloseAndGetRewarded", true}}) {
    SCOPED_TRACE(c.close);
    const int lifetime = LifetimeAds();
    Shown s;
    ADMudule::ShowRewardedAd("test", Into(s));
    EXPECT_TRUE(manager->RewardedPanel()->activeSelf());
    // Half a second is well past the 0.2 second length of the simulated ads, so these panels do
    // not time out.
    StepFrames(30);
    EXPECT_EQ(s.calls, 0) << "the ad stays up until it is closed";
    press(c.close);
    EXPECT_FALSE(manager->RewardedPanel()->activeSelf());
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(s.flag, c.flag);
    EXPECT_EQ(LifetimeAds(), lifetime + 1);
  }

  Shown s;
  ADMudule::ShowInterstitialAds("test", Into(s));
  ASSERT_TRUE(manager->InterstitialPanel()->activeSelf());
  press("_btnCloseInterstitial");
  // The first press must use up the completion, or this one would report the same ad twice.
  press("_btnCloseInterstitial");
  EXPECT_EQ(s.calls, 1) << "one completion per ad";
  EXPECT_EQ(s.flag, true);

  services::IADDelegate::ShowBanner();
  EXPECT_TRUE(services::IADDelegate::IsBannerShowing());
  EXPECT_TRUE(manager->BannerPanel()->activeSelf());
  services::IADDelegate::HideBanner();
  EXPECT_FALSE(manager->BannerPanel()->activeSelf());
  services::IADDelegate::ShowMRec();
  EXPECT_TRUE(services::IADDelegate::IsMRecShowing());
}

}  // namespace

namespace {

// The stand-in ad network with its own figures: 15-second rewarded ads, loads of seconds that may
// bring no ad, and the screen taken while an ad plays.
class AdNetwork : public services_test::ServicesFixture {
 protected:
  size_t Events(const std::string& id) { return RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "id", id).size(); }
  // Leaves the SDK's behaviour at its defaults and does not wait for a load, since the tests check
  // both the default length and the time a load takes.
  void SetUp() override {
    ServicesFixture::SetUp();
    framework::App::Instance();
    services::SDKManager::InitSDK();
  }
  void TearDown() override {
    services::IADDelegate::SetDelegate(nullptr);
    ServicesFixture::TearDown();
  }
};

TEST_F(AdNetwork, ARewardedAdPaysOnCloseOnlyOnceWatchedToItsEndAndHoldsTheScreenMeanwhile) {
  AdMediation& sdk = AdMediation::Get();
  EXPECT_EQ(sdk.behaviour().rewardedSeconds, 15.0) << "the default length";
  // A certain fill keeps the ten second waits from depending on chance.
  sdk.behaviour().fillRate = 1;
  EXPECT_FALSE(ADMudule::IsRewardedAdReady()) << "a load takes its time";
  ASSERT_TRUE(StepUntil([] { return ADMudule::IsRewardedAdReady(); }, 10));

  // Watched to its end: the countdown runs out, then the ad closes (headless, by itself) and pays.
  std::optional<bool> watched;
  ADMudule::ShowRewardedAd("WaveShopBuy", [&](bool ok) { watched = ok; });
  ASSERT_TRUE(sdk.IsShowingFullScreenAd());
  StepFrames(60 * 5);
  // 5 of the 15 seconds have passed, which leaves 10.
  EXPECT_NEAR(sdk.ShownAdSecondsLeft(), 10, 0.1);
  // A tap meant for the game lands on the ad.
  engine::Input::InjectPointerDown(1, {540, 900});
  StepFrames(1);
  // Checked while the finger is still down; after the release the list could be empty for that
  // reason alone.
  EXPECT_TRUE(engine::Input::pointers().empty()) << "the game got a tap through the ad";
  engine::Input::InjectPointerUp(1, {540, 900});
  StepFrames(1);
  EXPECT_FALSE(watched.has_value()) << "an ad pays before its end";
  // Just under 10 seconds remain, so 11 is enough for the countdown and the close.
  ASSERT_TRUE(StepUntil([&] { return watched.has_value(); }, 11));
  EXPECT_EQ(watched, true);
  EXPECT_FALSE(sdk.IsShowingFullScreenAd());
  EXPECT_EQ(Events("Reward_Completed"), 1u);

  // Closed early with its close button: nothing paid, counted as cancelled.
  ASSERT_TRUE(StepUntil([] { return ADMudule::IsRewardedAdReady(); }, 10));
  std::optional<bool> early;
  ADMudule::ShowRewardedAd("WaveShopBuy", [&](bool ok) { early = ok; });
  // 3 of 15 seconds, well short of the end, so this close counts as early.
  StepFrames(60 * 3);
  const engine::Rect close = sdk.CloseButtonRect();
  engine::Input::InjectPointerDown(1, close.Center());
  StepFrames(2);
  engine::Input::InjectPointerUp(1, close.Center());
  StepFrames(1);
  EXPECT_FALSE(sdk.IsShowingFullScreenAd());
  // An early close still completes, with false, unlike a request with no ad ready, which never
  // calls back.
  EXPECT_EQ(early, false);
  EXPECT_EQ(Events("Reward_Cancel"), 1u);
  EXPECT_EQ(Events("Reward_Completed"), 1u);
}

TEST_F(AdNetwork, LoadsTakeSecondsAndSomeBringNoAdAndAreRetried) {
  AdMediation& sdk = AdMediation::Get();
  sdk.behaviour().fillRate = 0.5;
  // Interstitial loads are logged under the same actions, so only rewarded records are counted.
  auto rewarded = [](const char* action) {
    size_t n = 0;
    for (const auto& r : RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "action", action))
      n += r["type"] == "rewarded_video" ? 1 : 0;
    return n;
  };
  for (int shown = 0; shown < 8; ++shown) {
    // A run of empty loads backs off: six in a row wait 2 + 4 + 8 + 16 + 30 + 30 = 90 seconds, and
    // 120 leaves room for the loads themselves.
    ASSERT_TRUE(StepUntil([] { return ADMudule::IsRewardedAdReady(); }, 120)) << "after " << shown << " ads";
    ADMudule::ShowRewardedAd("test", nullptr);
    // Closes the ad at once instead of playing its 15 seconds, which starts the wait for the next
    // load.
    sdk.CloseShownAd();
    // The next ad is a load away: not ready before its seconds have passed.
    StepFrames(60);
    EXPECT_FALSE(ADMudule::IsRewardedAdReady());
  }
  EXPECT_GT(rewarded("request"), rewarded("loaded")) << "every load brought an ad";
}

}  // namespace
