#pragma once
// GameBridge: everything the framework's application object, app models and boot scenes ask of the
// layers above the framework (the home systems, the battle's run strategies, the online services,
// the home pages). The framework may not include those folders, so it asks through this one class.
//
// The game's composition (tools/game_composition.h) installs the real bridge before the first touch
// of App:   App::Configure({.bridge = MakeGameBridge(), .seed = ...});
// The base class answers as a game without those layers would: no systems, no chapter unlocked,
// no ads, no analytics, a guest sign-in that completes at once. Framework tests run on it or on a
// small subclass of their own.
//
// Each operation names the call it stands for.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/game_mode.h"
#include "framework/reward_data.h"

namespace battle {
class BattleBridge;
class GameModeDelegate;
}
namespace battle_ui {
class ScreensBridge;
}
namespace home_pages {
class HomePagesBridge;
}
namespace services {
class LocalUserData;
class ServicesBridge;
}

namespace framework {

class App;
class BasicComponent;

class GameBridge {
 public:
  using Callback = std::function<void()>;

  // Achievement counters that the framework adds to (AchievementName values).
  static constexpr int kNumberOfLogin = 11;
  static constexpr int kNumberOfConsumeCoin = 12;
  static constexpr int kNumberOfConsumeDiamond = 13;
  // The daily task counted at every first login of a day (TaskName.DailyLoginTasks).
  static constexpr int kDailyLoginTasks = 0;

  virtual ~GameBridge() = default;

  // ---- start-up (inside App's construction: use `app` only as given, never App::Instance) ----
  // Creates and registers the 22 home-game systems in their fixed order, then initialises the
  // feature-unlock registry (FunctionOpenSystem.Init).
  virtual void RegisterSystems(App& app) { (void)app; }
  // The signed-in user's record (LocalUserData of the online services).
  virtual std::shared_ptr<services::LocalUserData> CreateLocalUserData() { return nullptr; }

  // ---- runs ----
  // ChapterSystem.SelectChapterNumber / UnlockChapterNumber.
  virtual int SelectChapterNumber() { return 0; }
  virtual int UnlockChapterNumber() { return 0; }
  // DailyChallengeSystem.EnterChapterID.
  virtual int DailyChallengeEnterChapterID() { return 1; }
  // GameModeDelegateFactory.Create(mode).
  virtual std::shared_ptr<battle::GameModeDelegate> CreateGameModeDelegate(GameMode mode) {
    (void)mode;
    return nullptr;
  }
  // What the battle asks of the home systems, the online services and the tools
  // (battle/battle_bridge.h); null: a battle without them.
  virtual battle::BattleBridge* Battle() { return nullptr; }
  // What the online services ask of the home systems and the pages (services/services_bridge.h);
  // null: services without them.
  virtual services::ServicesBridge* Services() { return nullptr; }
  // App.BackHome's ad pacing: ADStrategySystem.PlusBackHomeTime, the "BackHome" interstitial when
  // NeedBackHomeShowIntersistal says so (its completion resets the count), ADMudule.HideBanner.
  virtual void OnBackHome() {}

  // ---- app models ----
  // AppModel.SetAdRemoved: QuilProfile.Set("ADRemoved", true) and ADMudule.HideBanner.
  virtual void OnAdRemoved() {}
  // ActivitySystem.GetAddUpRewardGetState / SetAddUpRewardGetState.
  virtual int GetAddUpRewardGetState(int index) {
    (void)index;
    return 0;
  }
  virtual void SetAddUpRewardGetState(int index, int state) { (void)index, (void)state; }
  // The home's currency animation page (HomeCurrencyAnimPage) with these rewards.
  virtual void ShowCurrencyAnimation(const std::vector<RewardData>& rewards) { (void)rewards; }
  // RewardClaimHandle.ConsumeCoin ("Coin") / ConsumeGem ("Gem").
  virtual void ReportCurrencySpend(std::string_view currency, int amount, std::string_view itemType,
                                   std::string_view itemName) {
    (void)currency, (void)amount, (void)itemType, (void)itemName;
  }
  // IStaticDelegate.SourceCurrency / SinkCurrency: a currency gain or spend for analytics (the
  // reward grant and RewardClaimHandle.ConsumeCoin / ConsumeGem).
  virtual void ReportCurrencySource(std::string_view currency, float amount, std::string_view itemType,
                                    std::string_view itemId) {
    (void)currency, (void)amount, (void)itemType, (void)itemId;
  }
  virtual void ReportCurrencySink(std::string_view currency, float amount, std::string_view itemType,
                                  std::string_view itemId) {
    (void)currency, (void)amount, (void)itemType, (void)itemId;
  }
  // AchievementSystem.ExecuteAchievement(name, value, addUp).
  virtual void ExecuteAchievement(int achievement, int value, bool addUp) {
    (void)achievement, (void)value, (void)addUp;
  }
  // StaticModule.WatchAd1 / 5 / 10 / 20, by the total reached.
  virtual void WatchAdMilestone(int total) { (void)total; }
  // StaticModule.GetRefreshTicket / ConsumeRefreshTicket.
  virtual void RefreshTicketEvent(bool gained, int count) { (void)gained, (void)count; }

  // ---- boot and loading ----
  // SDKManager.InitSDK.
  virtual void InitSDK() {}
  // ActivitySystem.CalculateNewHandOverTime(time).
  virtual void CalculateNewHandOverTime(int timeStamp) { (void)timeStamp; }
  // PlayerSystem.IsDailyFirstLogin.
  virtual bool IsDailyFirstLogin() { return false; }
  // TaskSystem.SetDailyTaskLabel(task).
  virtual void SetDailyTaskLabel(int task) { (void)task; }
  // LocalUserSystem.GuestLogin / FetchIpInfo (completes once per IP service) / FetchGameConfig.
  virtual void GuestLogin(Callback onCompleted) { onCompleted(); }
  virtual void FetchIpInfo(Callback onCompleted) { (void)onCompleted; }
  virtual void FetchGameConfig(Callback onCompleted) { (void)onCompleted; }
  // RunaNetworkManager.ServiceReached: whether the game's web service answered its last request
  // (none before the first outcome, or without a web client).
  virtual std::optional<bool> WebServiceReached() { return std::nullopt; }
  // StaticModule.GameFlow_LoadingCompleted.
  virtual void GameFlowLoadingCompleted() {}
  // StaticModule.GameFlow_EnterHome (once per installation), UnlockBuild(buildID) and
  // MainLine(taskID): the home scene's own analytics events.
  virtual void GameFlowEnterHome() {}
  virtual void UnlockBuild(int buildID) { (void)buildID; }
  virtual void MainLine(int taskID) { (void)taskID; }

  // ---- battle screens ----
  // What the battle screens ask of the home systems and the online services
  // (battle_ui/screens_bridge.h); null: a battle without them.
  virtual battle_ui::ScreensBridge* Screens() { return nullptr; }

  // ---- home pages ----
  // What the home pages ask of the online services (home_pages/home_pages_bridge.h); null: pages
  // without them.
  virtual home_pages::HomePagesBridge* HomePages() { return nullptr; }

  // ---- developer tools ----
  // The persistent base object has been made: the developer tools' objects go under it.
  virtual void BuildDebugObjects(BasicComponent& base) { (void)base; }
};

}  // namespace framework
