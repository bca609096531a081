#include "tools/game_composition.h"

#include "framework/analytics_outlet.h"
#include "battle/battle_bridge.h"
#include "battle/battle_scene.h"
#include "battle_ui/in_game_screens.h"
#include "battle/game_mode_delegate.h"
#include "framework/app.h"
#include "framework/boot.h"
#include "framework/data_formater.h"
#include "home/achievement_system.h"
#include "home/activity_system.h"
#include "home/backpack_system.h"
#include "home/chapter_system.h"
#include "home/character_system.h"
#include "home/daily_challenge_system.h"
#include "home/equip_system.h"
#include "home/function_open_system.h"
#include "home/grow_fund_system.h"
#include "home/leaf_system.h"
#include "home/limited_gift_system.h"
#include "home/mainline_task_system.h"
#include "home/map_system.h"
#include "home/monster_system.h"
#include "home/month_card_system.h"
#include "home/patrol_system.h"
#include "home/player_system.h"
#include "home/shop_system.h"
#include "home/task_system.h"
#include "home/user_purchase_habit_system.h"
#include "home_pages/rating_system.h"
#include "services/ad_mudule.h"
#include "services/ad_strategy_system.h"
#include "services/local_user_data.h"
#include "services/local_user_system.h"
#include "services/sdk_manager.h"
#include "services/static_module.h"

namespace tools {
namespace {

using framework::App;

template <class T>
T& System() {
  return App::Instance().GetSystem<T>();
}

// What the battle asks of the home systems and the online services, over the systems that exist;
// the rest keeps the battle bridge's answers for a game without them.
class BattleBridgeImpl : public battle::BattleBridge {
 public:
  int SelectChapterNumber() override { return System<home::ChapterSystem>().SelectChapterNumber->Value(); }
  void SetSelectChapterNumber(int number) override { System<home::ChapterSystem>().SelectChapterNumber->Value(number); }
  int UnlockChapterNumber() override { return System<home::ChapterSystem>().UnlockChapterNumber->Value(); }
  void PassLevel() override { System<home::ChapterSystem>().PassLevel(); }

  void PlusLevelTime() override { System<services::ADStrategySystem>().PlusLevelTime(); }
  bool NeedNextLevelShowIntersistal() override { return System<services::ADStrategySystem>().NeedNextLevelShowIntersistal(); }
  void ResetLevelTime() override { System<services::ADStrategySystem>().ResetLevelTime(); }
  void ShowInterstitialAds(std::string_view placement, std::function<void(bool)> onCompleted) override {
    services::ADMudule::ShowInterstitialAds(placement, std::move(onCompleted));
  }
};

class GameBridgeImpl : public framework::GameBridge {
 public:
  battle::BattleBridge* Battle() override { return &_battle; }
  std::shared_ptr<battle::GameModeDelegate> CreateGameModeDelegate(framework::GameMode mode) override {
    return battle::GameModeDelegateFactory::Create(mode);
  }

  void RegisterSystems(App& app) override {
    framework::SystemGroup& group = app.SystemGroup();
    // The fixed order: each system's Init may read the ones before it.
    group.RegisterSystem(std::make_unique<services::LocalUserSystem>());
    group.RegisterSystem(std::make_unique<services::ADStrategySystem>());
    group.RegisterSystem(std::make_unique<home_pages::RatingSystem>());
    group.RegisterSystem(std::make_unique<home::UserPurchaseHabitSystem>());
    group.RegisterSystem(std::make_unique<home::MonsterSystem>());
    group.RegisterSystem(std::make_unique<home::CharacterSystem>());
    group.RegisterSystem(std::make_unique<home::ChapterSystem>());
    group.RegisterSystem(std::make_unique<home::PatrolSystem>());
    group.RegisterSystem(std::make_unique<home::LeafSystem>());
    group.RegisterSystem(std::make_unique<home::TaskSystem>());
    group.RegisterSystem(std::make_unique<home::AchievementSystem>());
    group.RegisterSystem(std::make_unique<home::ActivitySystem>());
    group.RegisterSystem(std::make_unique<home::MonthCardSystem>(app));
    group.RegisterSystem(std::make_unique<home::DailyChallengeSystem>());
    group.RegisterSystem(std::make_unique<home::PlayerSystem>());
    group.RegisterSystem(std::make_unique<home::EquipSystem>());
    group.RegisterSystem(std::make_unique<home::ShopSystem>());
    group.RegisterSystem(std::make_unique<home::GrowFundSystem>());
    group.RegisterSystem(std::make_unique<home::BackpackSystem>(app));
    group.RegisterSystem(std::make_unique<home::MapSystem>());
    group.RegisterSystem(std::make_unique<home::MainlineTaskSystem>());
    group.RegisterSystem(std::make_unique<home::LimitedGiftSystem>());
    home::FunctionOpenSystem::Init();
  }

  std::shared_ptr<services::LocalUserData> CreateLocalUserData() override {
    return std::make_shared<services::LocalUserData>();
  }

  int SelectChapterNumber() override { return System<home::ChapterSystem>().SelectChapterNumber->Value(); }
  int UnlockChapterNumber() override { return System<home::ChapterSystem>().UnlockChapterNumber->Value(); }
  int DailyChallengeEnterChapterID() override { return System<home::DailyChallengeSystem>().EnterChapterID.Value(); }

  void OnBackHome() override {
    auto& ads = System<services::ADStrategySystem>();
    ads.PlusBackHomeTime();
    if (ads.NeedBackHomeShowIntersistal()) {
      services::ADMudule::ShowInterstitialAds("BackHome",
                                             [](bool) { System<services::ADStrategySystem>().ResetBackHomeTime(); });
    }
    services::ADMudule::HideBanner();
  }

  void OnAdRemoved() override { services::ADMudule::HideBanner(); }
  int GetAddUpRewardGetState(int index) override { return System<home::ActivitySystem>().GetAddUpRewardGetState(index); }
  void SetAddUpRewardGetState(int index, int state) override {
    System<home::ActivitySystem>().SetAddUpRewardGetState(index, state);
  }
  void ReportCurrencySpend(std::string_view currency, int amount, std::string_view itemType,
                           std::string_view itemName) override {
    services::IStaticDelegate::SinkCurrency(currency, static_cast<float>(amount), itemType, itemName);
  }
  void ExecuteAchievement(int achievement, int value, bool addUp) override {
    System<home::AchievementSystem>().ExecuteAchievement(static_cast<home::AchievementName>(achievement), value, addUp);
  }
  void WatchAdMilestone(int total) override {
    switch (total) {
      case 1: services::StaticModule::WatchAd1(); break;
      case 5: services::StaticModule::WatchAd5(); break;
      case 10: services::StaticModule::WatchAd10(); break;
      case 20: services::StaticModule::WatchAd20(); break;
      default: break;
    }
  }
  void RefreshTicketEvent(bool gained, int count) override {
    if (gained) {
      services::StaticModule::GetRefreshTicket(count);
    } else {
      services::StaticModule::ConsumeRefreshTicket(count);
    }
  }

  void InitSDK() override { services::SDKManager::InitSDK(); }
  void CalculateNewHandOverTime(int timeStamp) override {
    System<home::ActivitySystem>().CalculateNewHandOverTime(framework::DataFormater::ConvertTimeStampToDateTime(timeStamp));
  }
  bool IsDailyFirstLogin() override { return System<home::PlayerSystem>().IsDailyFirstLogin->Value(); }
  void SetDailyTaskLabel(int task) override {
    System<home::TaskSystem>().SetDailyTaskLabel(static_cast<home::TaskName>(task));
  }
  void GuestLogin(Callback onCompleted) override { System<services::LocalUserSystem>().GuestLogin(std::move(onCompleted)); }
  void FetchIpInfo(Callback onCompleted) override {
    System<services::LocalUserSystem>().FetchIpInfo(std::move(onCompleted));
  }
  void FetchGameConfig(Callback onCompleted) override {
    System<services::LocalUserSystem>().FetchGameConfig(std::move(onCompleted));
  }
  void GameFlowLoadingCompleted() override { services::StaticModule::GameFlow_LoadingCompleted(); }

 private:
  BattleBridgeImpl _battle;
};

}  // namespace

std::shared_ptr<framework::GameBridge> MakeGameBridge() { return std::make_shared<GameBridgeImpl>(); }

void InstallGame(std::optional<uint32_t> seed) {
  App::Configure({.bridge = MakeGameBridge(), .seed = seed});
  // The framework's own events reach the analytics fan-out.
  framework::AnalyticsOutlet::SetSink([](std::string_view name) { services::IStaticDelegate::LogEvent(name); });
}

void BuildInGameScene() {
  framework::BootScenes::AddBasicCheck();
  battle::BuildBattleScene([](battle::BattleSceneParts& parts) { battle_ui::AddBattleScreens(parts); });
}

}  // namespace tools
