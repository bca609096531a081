/*
 * Joins the game's layers by implementing the bridge interfaces through which the framework, the
 * battle, its screens, the online services and the home pages ask things of one another.
 * InstallGame gives App a GameBridgeImpl, which owns the four narrower bridges and registers the
 * home and service systems. The bridge methods look those systems up through App when they are
 * called, so they share the same live state but need registration to have happened first. The
 * scene builders at the end then put each layer's components and parts into the battle and home
 * scenes.
 */
#include "tools/game_composition.h"

#include "battle/battle_bridge.h"
#include "battle/battle_scene.h"
#include "combat/hero_side.h"
#include "enemies/in_game_allies.h"
#include "enemies/monster_components.h"
#include "battle_ui/in_game_screens.h"
#include "battle_ui/screens_bridge.h"
#include "battle/game_mode_delegate.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/boot.h"
#include "framework/loading_scene.h"
#include "framework/data_formater.h"
#include "framework/floating_window.h"
#include "home/achievement_system.h"
#include "home/activity_system.h"
#include "home/backpack_system.h"
#include "home/chapter_system.h"
#include "home/character_data.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/daily_challenge_data.h"
#include "home/daily_challenge_system.h"
#include "home/equip_system.h"
#include "home/function_open_system.h"
#include "home/game_habit_time_helper.h"
#include "home/grow_fund_system.h"
#include "home/leaf_system.h"
#include "home/limited_gift_system.h"
#include "home/mainline_task_system.h"
#include "home/map_data.h"
#include "home/map_system.h"
#include "home/monster_system.h"
#include "home/month_card_system.h"
#include "home/offline_time_manager.h"
#include "home/patrol_system.h"
#include "home/player_system.h"
#include "home/red_dot_manager.h"
#include "home/reward_claim_handle.h"
#include "home/shop_system.h"
#include "home/task_system.h"
#include "home/user_purchase_habit_system.h"
#include "home_pages/diamond_store_dialog.h"
#include "home_pages/home_pages_bridge.h"
#include "home_pages/home_pages_components.h"
#include "home_pages/new_hand_gift_dialog.h"
#include "home_pages/offer_module.h"
#include "home_pages/offer_pages.h"
#include "home_pages/rating_system.h"
#include "home_ui/home_currency_anim_page.h"
#include "home_ui/home_scene.h"
#include "services/ad_mudule.h"
#include "services/ad_strategy_system.h"
#include "services/local_user_data.h"
#include "services/local_user_system.h"
#include "services/ad_button.h"
#include "services/app_suite_manager.h"
#include "services/attribution_manager.h"
#include "services/quil_profile.h"
#include "services/runa_network_manager.h"
#include "services/sdk_manager.h"
#include "services/services_bridge.h"
#include "services/static_module.h"
#if GAME_DEV_TOOLS
#include "tools/debug_dps.h"
#include "tools/dev_tools.h"
#include "tools/in_game_debug_ui.h"
#endif

namespace tools {
namespace {

using framework::App;

// Looks the system up through App on each call. The bridges therefore keep no pointers to systems
// and can be constructed before any system is registered, but a method that uses this must not run
// before RegisterSystems has added T.
template <class T>
T& System() {
  return App::Instance().GetSystem<T>();
}

// The home and battle layers have separate reward types, so the fields are copied one by one. A
// field added to both types must also be added here, or the battle will see its default value.
battle::GameFinishRewardData ToFinishReward(const home::MapRewardData& reward) {
  battle::GameFinishRewardData data;
  data.Coin = reward.Coin;
  data.Exp = reward.Exp;
  data.DrawingID = reward.DrawingID;
  data.DrawingNum = reward.DrawingNum;
  data.RewardEquipments = reward.RewardEquipments;
  return data;
}

// A hero as its item stands: its rows' fixed attributes, talents, weapons and props.
battle::BattleBridge::HeroSetup HeroOf(const home::CharacterItem& item) {
  // OutAttack and OutHp are not filled here; SelectedHero adds them afterwards, because they also
  // depend on the worn equipment and not on this item alone.
  battle::BattleBridge::HeroSetup setup;
  setup.HeroID = static_cast<int>(item.CharacterName);
  setup.Level = item.Level.Value();
  // An item may lack its base row or its level row. The fields taken from a missing row then keep
  // the defaults of HeroSetup, while the hero ID, level, talents and props are still filled in.
  if (item.BaseData) {
    setup.BaseName = item.BaseData->Name;
    setup.FixedAtt = item.BaseData->FixedAtt;
  }
  if (item.Data) setup.DefaultWeapons = item.Data->DefaultWeapons;
  // Uses the level copied into the setup above, so Level has to be assigned before this call.
  setup.Talents = home::CharacterItem::GetAllTalent(setup.Level, item.CharacterName);
  setup.Props = item.GetAllProps();
  return setup;
}

// What the battle asks of the home systems and the online services, over the systems that exist;
// the rest keeps the battle bridge's answers for a game without them.
// The home's dialogs opened over a battle need the home's widgets (their goods rows) as well as
// their own components.
void RegisterHomeDialogComponents() {
  // BuildInGameScene does not make these two calls itself, so each opener of a home dialog makes
  // them through this function before it asks the DialogManager for the dialog.
  home_ui::RegisterHomeComponents();
  home_pages::RegisterHomePagesComponents();
}

// Answers the battle's questions from the home systems, the configuration tables and the service
// modules. Types that belong to the home layer are turned into battle types, plain integers or
// shared framework types on the way, so the battle interface does not have to name them. A method
// that is not overridden here keeps the base class's answer.
class BattleBridgeImpl : public battle::BattleBridge {
 public:
  void MediumImpact() override {
    // Without a vibration manager the request is dropped silently; the battle does not need to
    // check for one.
    if (services::VibrationManager* vibration = services::VibrationManager::Instance()) vibration->MediumImpact();
  }
  int SelectChapterNumber() override { return System<home::ChapterSystem>().SelectChapterNumber->Value(); }
  // Value with an argument writes the property and Value without one reads it. GameBridgeImpl
  // reads the same property, so a chapter chosen by the battle is also what the framework sees.
  void SetSelectChapterNumber(int number) override { System<home::ChapterSystem>().SelectChapterNumber->Value(number); }
  int UnlockChapterNumber() override { return System<home::ChapterSystem>().UnlockChapterNumber->Value(); }
  void PassLevel() override { System<home::ChapterSystem>().PassLevel(); }
  void SetChapterBoxProgress(int chapter, int monsterWave, bool isWin) override {
    System<home::ChapterSystem>().SetChapterBoxProgress(chapter, monsterWave, isWin);
  }

  battle::GameFinishRewardData GetWinReward(int chapterNum, bool isInLimitTime) override {
    return ToFinishReward(home::MapDataConfig::Instance().GetWinReward(chapterNum, isInLimitTime));
  }
  // Unlike a win, the reward for a lost run is looked up with the wave and the total number of
  // waves as well as the chapter, so the caller has to pass both counts in this order.
  battle::GameFinishRewardData GetFailedReward(int chapterNum, int wave, int totalWave) override {
    return ToFinishReward(home::MapDataConfig::Instance().GetFailedReward(chapterNum, wave, totalWave));
  }
  void AddPlayerExp(int exp) override { System<home::PlayerSystem>().AddExp(exp); }
  void ClaimPassLevelReward(const framework::RewardData& reward) override {
    home::RewardClaimHandle::ClaimRewardOrReport(reward, home::RewardGetType::System, "PassLevel");
  }
  int GetRandomEquipByQualityLevel(int level) override { return home::GotEquipController::GetRandomEquipByQualityLevel(level); }

  // The selected hero at its level, with the flat bonus of the hero and the worn equipment
  // (App.GetIntegratedPropertyData).
  HeroSetup SelectedHero() override {
    auto& heroes = System<home::CharacterSystem>();
    // The flat bonus is the sum of the equipment's and the heroes' integrated data, and only its
    // attack and health parts are passed on. The attribute effects of the worn equipment do not
    // travel in this setup; the battle gets them separately from WornEquipmentEffects.
    const home::IntegratedPropertyData bonus =
        System<home::EquipSystem>().CalculateIntegratedData() + heroes.CalculateIntegratedData();
    HeroSetup setup = HeroOf(*heroes.GetCharacterItemByName(heroes.CurrentSelectCharacter()));
    setup.OutAttack = bonus.AttackToneUp;
    setup.OutHp = bonus.HealthToneUp;
    return setup;
  }
  // Builds a hero from the configuration tables for the level asked for, without reading the
  // player's own item or equipment. Attack and health come straight from the level row instead of
  // from the integrated bonus, and Props is left at its default. SelectedHero is the counterpart
  // for the hero the player really has.
  HeroSetup TrialHero(framework::CharacterName hero, int level) override {
    HeroSetup setup;
    setup.HeroID = static_cast<int>(hero);
    setup.Level = level;
    // The level row and the base row are looked up independently, so one can be missing while the
    // other still fills its fields. Fields without a row stay at their defaults, and the talents
    // are computed in either case.
    if (const home::CharacterData* row = home::CharacterDataConfig::Instance().GetCharacterData(hero, level)) {
      setup.OutAttack = row->Attack;
      setup.OutHp = row->HP;
      setup.DefaultWeapons = row->DefaultWeapons;
    }
    if (const home::CharacterBaseData* base = home::CharacterBaseDataConfig::Instance().GetDataByHeroID(setup.HeroID)) {
      setup.BaseName = base->Name;
      setup.FixedAtt = base->FixedAtt;
    }
    setup.Talents = home::CharacterItem::GetAllTalent(level, hero);
    return setup;
  }
  std::vector<framework::AttEffectData> WornEquipmentEffects() override {
    return System<home::EquipSystem>().WearEquip().GetAllAttEffect();
  }
  framework::CharacterName CurrentSelectCharacter() override {
    return System<home::CharacterSystem>().CurrentSelectCharacter();
  }
  std::vector<int> SelectedHeroOpenWeapons() override {
    const std::shared_ptr<home::CharacterItem> item = System<home::CharacterSystem>().SelectCharacterItem;
    // No selected item, or an item without a level row, gives an empty list and not an error.
    return item && item->Data ? item->Data->OpenWeapon : std::vector<int>{};
  }
  void DoMainlineTask(int task, int progress, bool isAdd) override {
    System<home::MainlineTaskSystem>().DoTask(task, progress, isAdd);
  }
  void ExecuteDailyAchievement(int achievement, int value, bool addUp) override {
    // The battle passes the achievement as a plain integer that is cast without a range check, so
    // its numbers must agree with home::AchievementName.
    System<home::AchievementSystem>().ExecuteDailyAchievement(static_cast<home::AchievementName>(achievement), value,
                                                              addUp);
  }
  std::optional<DailyChallengeLevel> GetDailyChallengeLevel(int id) override {
    const home::DailyChallengeLevelData* row = nullptr;
    // An unknown ID becomes an empty optional, which the caller must test before reading the
    // level. The row pointer is only used after a successful lookup, and just the type and the
    // pass rewards are handed over.
    if (!home::DailyChallengeLevelConfig::Instance().TryGetConfigByID(id, row)) return std::nullopt;
    return DailyChallengeLevel{row->Type, row->PassRewards};
  }
  void PassDailyChallenge() override { System<home::DailyChallengeSystem>().PassDailyChallenge(); }
  void RecordDailyChallengeReward(const framework::RewardData& reward) override {
    System<home::DailyChallengeSystem>().RecordReward(reward);
  }

  void PlusLevelTime() override { System<services::ADStrategySystem>().PlusLevelTime(); }
  bool NeedNextLevelShowIntersistal() override { return System<services::ADStrategySystem>().NeedNextLevelShowIntersistal(); }
  void ResetLevelTime() override { System<services::ADStrategySystem>().ResetLevelTime(); }
  void ShowInterstitialAds(std::string_view placement, std::function<void(bool)> onCompleted) override {
    services::ADMudule::ShowInterstitialAds(placement, std::move(onCompleted));
  }
  bool IsAutoShowShop() override { return services::AppRemoteConfig::Instance().IsAutoShowShop().Value(); }
  void GameFlowEnterGame() override { services::StaticModule::GameFlow_EnterGame(); }
  void BeginStage(int stage) override { services::StaticModule::BeginStage(stage); }
  void CompletedStage(int stage) override { services::StaticModule::CompletedStage(stage); }
  void FailedStage(int stage) override { services::StaticModule::FailedStage(stage); }
  void LevelFailedState(int chapter, int wave, int reviveTime) override {
    services::StaticModule::LevelFailedState(chapter, wave, reviveTime);
  }

#if GAME_DEV_TOOLS
  // The damage meter is overridden only when the developer tools are built in, under the same
  // switch as its include. In a player's build these calls end in the base class, so the battle
  // can make them without a switch of its own.
  void ResetDamageMeter() override { tools::DebugDPS::Instance().Reset(); }
  void DamageMeterHit(int damage) override { tools::DebugDPS::Instance().DoHeart(damage); }
  void DamageMeterStopOneAtt() override { tools::DebugDPS::Instance().StopOneAtt(); }
#endif
};

// What the battle screens ask of the home systems and the services.
class ScreensBridgeImpl : public battle_ui::ScreensBridge {
 public:
  void ClaimReward(const std::vector<framework::RewardData>& rewards, battle_ui::RewardGetType type,
                   std::string_view reason) override {
    // The screens and the home layer each have their own RewardGetType, and the value is converted
    // by number. Both enums must keep the same numbering, or rewards would be claimed under
    // another type.
    home::RewardClaimHandle::ClaimRewardOrReport(rewards, static_cast<home::RewardGetType>(type), reason);
  }
  // Opens the store over the battle and tells the caller when it may go on. The caller can wait
  // for onClosed in every case: it runs at once when the store does not open here, and otherwise
  // hangs on the store's close event.
  void OpenDiamondStore(std::function<void()> onClosed) override {
    RegisterHomeDialogComponents();
    framework::DialogManager* dialogs = framework::DialogManager::Instance();
    home_pages::DiamondStoreDialog* store = dialogs ? dialogs->GetDialog<home_pages::DiamondStoreDialog>() : nullptr;
    // With no dialog manager, no store dialog, or a store that is already open, nothing new is
    // opened. The callback must still run, or a caller waiting for it would stay blocked.
    if (!store || store->IsOpen()) {
      if (onClosed) onClosed();
      return;
    }
    // The callback is added before Activate so that it is already in place however soon the store
    // closes. An empty function is not added.
    if (onClosed) store->OnClose.Add(std::move(onClosed));
    store->Activate();
  }
  // The gift dialog needs the offer pages registered as well as the home components. There is no
  // callback here: if the dialog cannot be found or is already open, the call does nothing and the
  // caller is not told.
  void OpenNewHandGift() override {
    RegisterHomeDialogComponents();
    home_pages::RegisterOfferPages();
    framework::DialogManager* dialogs = framework::DialogManager::Instance();
    home_pages::NewHandGiftDialog* gift = dialogs ? dialogs->GetDialog<home_pages::NewHandGiftDialog>() : nullptr;
    if (gift && !gift->IsOpen()) gift->Activate();
  }
  PickHero SelectedHero() override {
    PickHero hero;
    const std::shared_ptr<home::CharacterItem> item = System<home::CharacterSystem>().SelectCharacterItem;
    // Without an item and its level row the whole answer comes from the base class, so the screens
    // never receive a hero that is only partly filled in. The null check has to come before the
    // reads of item->Data below.
    if (!item || !item->Data) return ScreensBridge::SelectedHero();
    hero.Hero = item->CharacterName;
    hero.Name = item->Data->GetName();
    hero.TalentDes = item->GetAllTalentDes();
    hero.OpenWeapon = item->Data->OpenWeapon;
    hero.DefaultWeapons = item->Data->DefaultWeapons;
    return hero;
  }
  std::string HeroName(framework::CharacterName hero, int level) override {
    const home::CharacterData* row = home::CharacterDataConfig::Instance().GetCharacterData(hero, level);
    // A hero and level without a row fall back to the base class's name, so the caller still gets
    // a text.
    return row ? row->GetName() : ScreensBridge::HeroName(hero, level);
  }
  void LevelRevive(int chapter, int reviveTime) override { services::StaticModule::LevelRevive(chapter, reviveTime); }
  void NewPlayerGuideStep(std::string_view step) override { services::StaticModule::NewPlayerGuideStep(step); }
  bool IsRewardedAdReady() override { return services::ADMudule::IsRewardedAdReady(); }
  void ShowRewardedAd(std::string_view placement, std::function<void(bool)> onCompleted) override {
    services::ADMudule::ShowRewardedAd(placement, std::move(onCompleted));
  }
  int AdOffersPerRun() override {
    // Read from the purchase-habit system on each call and not cached, so a change to Habit shows
    // at the next question.
    return App::Instance().GetSystem<home::UserPurchaseHabitSystem>().Habit.WalletTimePreLevel;
  }
  bool VibrationIsOpen() override {
    services::VibrationManager* vibration = services::VibrationManager::Instance();
    return vibration ? vibration->IsOpen() : ScreensBridge::VibrationIsOpen();
  }
  void SetVibrationOpen(bool isOpen) override {
    if (services::VibrationManager* vibration = services::VibrationManager::Instance()) vibration->SetIsOpen(isOpen);
  }
};

// What the online services ask of the home systems and the interface.
class ServicesBridgeImpl : public services::ServicesBridge {
 public:
  void WatchRewardPlus() override { System<home::UserPurchaseHabitSystem>().WatchRewardPlus(); }
  int GetBestActiveHour() override { return home::GameHabitTimeHelper::GetBestActiveHour(); }
  void ShowToast(std::string_view text) override {
    // The toast window may not exist yet when a service wants to report something; the base class
    // then handles the text.
    if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) {
      toast->Show(std::string(text));
    } else {
      ServicesBridge::ShowToast(text);
    }
  }
  // One purchase feeds two separate counters: the daily task for paying and the recharge
  // achievement, which is advanced by 1 with its add-up flag set.
  void CountInAppPurchase() override {
    System<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::PayForTasks);
    System<home::AchievementSystem>().ExecuteAchievement(home::AchievementName::Recharge, 1, true);
  }
};

// What the home pages ask of the online services.
class HomePagesBridgeImpl : public home_pages::HomePagesBridge {
 public:
  bool VibrationIsOpen() override {
    services::VibrationManager* vibration = services::VibrationManager::Instance();
    return vibration ? vibration->IsOpen() : HomePagesBridge::VibrationIsOpen();
  }
  void SetVibrationOpen(bool isOpen) override {
    if (services::VibrationManager* vibration = services::VibrationManager::Instance()) {
      vibration->SetIsOpen(isOpen);
    } else {
      // Without a manager the value goes to the base class, which is also where VibrationIsOpen
      // reads in that case, so the setter and the getter stay on the same source.
      HomePagesBridge::SetVibrationOpen(isOpen);
    }
  }
};

// The framework's single way to the layers above it. It hands out plain pointers to its own member
// bridges, so those pointers are valid only as long as this object lives; MakeGameBridge puts it
// in a shared pointer for that reason of shared lifetime.
class GameBridgeImpl : public framework::GameBridge {
 public:
  explicit GameBridgeImpl(bool autoplay) : _autoplay(autoplay) {}

  battle::BattleBridge* Battle() override { return &_battle; }
  battle_ui::ScreensBridge* Screens() override { return &_screens; }
  services::ServicesBridge* Services() override { return &_services; }
  home_pages::HomePagesBridge* HomePages() override { return &_homePages; }
  std::shared_ptr<battle::GameModeDelegate> CreateGameModeDelegate(framework::GameMode mode) override {
    return battle::GameModeDelegateFactory::Create(mode);
  }

  void RegisterSystems(App& app) override {
    framework::SystemGroup& group = app.SystemGroup();
    // The fixed order: each system's Init may read the ones before it.
    group.RegisterSystem(std::make_unique<services::LocalUserSystem>());
    // When adding a system, place it after every system that its Init reads; moving an existing
    // line can make an Init read a system that is not ready yet.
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
    // This one is not a member of the group. Its static Init runs after all the systems above have
    // been registered.
    home::FunctionOpenSystem::Init();
    // The day clock and the red-dot tree live on one object for the whole process.
    if (engine::Engine::Get()) {
      // Built only when an engine exists, so the systems can also be registered without one; the
      // red-dot manager and the offline clock are then absent.
      engine::GameObject* clock = engine::GameObject::Create("HomeSystemClock");
      clock->AddComponent<home::RedDotManager>();
      clock->AddComponent<home::OfflineTimeManager>();
      // Keeps the object across scene changes; otherwise loading the next scene would destroy both
      // components with it.
      clock->DontDestroyOnLoad();
    }
  }

  std::shared_ptr<services::LocalUserData> CreateLocalUserData() override {
    return std::make_shared<services::LocalUserData>();
  }

  int SelectChapterNumber() override { return System<home::ChapterSystem>().SelectChapterNumber->Value(); }
  int UnlockChapterNumber() override { return System<home::ChapterSystem>().UnlockChapterNumber->Value(); }
  int DailyChallengeEnterChapterID() override { return System<home::DailyChallengeSystem>().EnterChapterID.Value(); }

  // The return is counted before the question is asked, so the present return already takes part
  // in the decision whether to show an advertisement.
  void OnBackHome() override {
    auto& ads = System<services::ADStrategySystem>();
    ads.PlusBackHomeTime();
    if (ads.NeedBackHomeShowIntersistal()) {
      // The count is reset in the completion callback, whatever result it reports. If the callback
      // does not come, the count stands and the next return adds to it. The callback looks the
      // system up again instead of capturing the local reference, so it holds nothing that could
      // go stale while the advertisement is showing.
      services::ADMudule::ShowInterstitialAds("BackHome",
                                             [](bool) { System<services::ADStrategySystem>().ResetBackHomeTime(); });
    }
    // Runs whether or not an interstitial was requested, and does not wait for its callback.
    services::ADMudule::HideBanner();
  }

  void OnAdRemoved() override {
    // The flag is stored under this exact key, so code that reads it must use the same spelling.
    // Hiding the banner afterwards takes care of one that is already on screen.
    services::QuilProfile::Set<bool>("ADRemoved", true);
    services::ADMudule::HideBanner();
  }
  void ShowCurrencyAnimation(const std::vector<framework::RewardData>& rewards) override {
    home_ui::HomeCurrencyAnimPage::ShowGains(rewards);
  }
  int GetAddUpRewardGetState(int index) override { return System<home::ActivitySystem>().GetAddUpRewardGetState(index); }
  void SetAddUpRewardGetState(int index, int state) override {
    System<home::ActivitySystem>().SetAddUpRewardGetState(index, state);
  }
  void ReportCurrencySpend(std::string_view currency, int amount, std::string_view itemType,
                           std::string_view itemName) override {
    // The integer amount becomes a float to share the sink call with ReportCurrencySink. A float
    // holds whole numbers exactly up to 16777216; 16777217 would be reported as 16777216.
    services::IStaticDelegate::SinkCurrency(currency, static_cast<float>(amount), itemType, itemName);
  }
  void ReportCurrencySource(std::string_view currency, float amount, std::string_view itemType,
                            std::string_view itemId) override {
    services::IStaticDelegate::SourceCurrency(currency, amount, itemType, itemId);
  }
  void ReportCurrencySink(std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override {
    services::IStaticDelegate::SinkCurrency(currency, amount, itemType, itemId);
  }
  void ExecuteAchievement(int achievement, int value, bool addUp) override {
    System<home::AchievementSystem>().ExecuteAchievement(static_cast<home::AchievementName>(achievement), value, addUp);
  }
  void WatchAdMilestone(int total) override {
    // Events are sent only when the total is exactly one of these values. A total of 5 sends the
    // second event and 6 sends none, so the caller has to report each step: going from 4 straight
    // to 6 would skip the event for 5.
    switch (total) {
      case 1: services::StaticModule::WatchAd1(); break;
      case 5: services::StaticModule::WatchAd5(); break;
      case 10: services::StaticModule::WatchAd10(); break;
      case 20: services::StaticModule::WatchAd20(); break;
      default: break;
    }
  }
  void RefreshTicketEvent(bool gained, int count) override {
    // The flag alone decides the direction; the count is passed on unchanged in both cases.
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
  // The result has three states: true, false, and empty for no answer yet. The caller must not
  // treat empty as a failure, because it also means that the client has not been created. Once the
  // client exists, its own optional answer is passed through.
  std::optional<bool> WebServiceReached() override {
    // Asked every frame of the loading bar: the client is not made here, only read once it exists.
    if (!services::RunaNetworkManager::IsInited()) return std::nullopt;
    services::RunaNetworkManager* client = services::RunaNetworkManager::Instance();
    return client ? client->ServiceReached() : std::nullopt;
  }
  void GameFlowLoadingCompleted() override { services::StaticModule::GameFlow_LoadingCompleted(); }
  void GameFlowEnterHome() override { services::StaticModule::GameFlow_EnterHome(); }
  void UnlockBuild(int buildID) override { services::StaticModule::UnlockBuild(buildID); }
  void MainLine(int taskID) override { services::StaticModule::MainLine(taskID); }

  void BuildDebugObjects(framework::BasicComponent& base) override {
#if GAME_DEV_TOOLS
    // The only place where the autoplay flag is used, so in a build without the developer tools
    // the flag has no effect.
    tools::InstallDevTools(base, _autoplay);
#else
    (void)base;
#endif
  }

 private:
  // The bridges are held by value and are created and destroyed together with this object.
  BattleBridgeImpl _battle;
  bool _autoplay;
  ScreensBridgeImpl _screens;
  ServicesBridgeImpl _services;
  HomePagesBridgeImpl _homePages;
};

}  // namespace

// Only creates the bridge. It takes effect when it is given to App::Configure, as InstallGame
// does.
std::shared_ptr<framework::GameBridge> MakeGameBridge(bool autoplay) {
  return std::make_shared<GameBridgeImpl>(autoplay);
}

// The steps here set process-wide state and return nothing to hold on to. They should be finished
// before the first scene is built, since scenes rely on App, the registered service components and
// the offer store.
void InstallGame(std::optional<uint32_t> seed, bool autoplay) {
  // An empty seed is passed on as it is, leaving the choice of a seed to App.
  App::Configure({.bridge = MakeGameBridge(autoplay), .seed = seed});
  // The framework's own events reach the analytics fan-out.
  framework::AnalyticsOutlet::SetSink([](std::string_view name) { services::IStaticDelegate::LogEvent(name); });
  services::RegisterServicesComponents();
  // Cash offers are claimed directly; a purchase service would be installed here instead.
  home_pages::OfferModule::SetStore(home_pages::OfferModule::DirectClaim());
}

// Ties each scene name to the function that builds it. The builders are passed as addresses and
// not called here, and a scene must be loaded by exactly the name registered.
void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kFirstScene, &framework::BootScenes::BuildFirstScene);
  engine.RegisterScene("Loading", &framework::LoadingScene::Build);
  engine.RegisterScene("Home", &BuildHomeScene);
  engine.RegisterScene("InGame", &BuildInGameScene);
}

void BuildInGameScene() {
  framework::BootScenes::AddBasicCheck();
  // The battle layer builds its scene and lends the parts to this callback, where the hero, ally
  // and screen layers add their own. The battle layer thus needs no knowledge of the layers above
  // it.
  battle::BuildBattleScene([](battle::BattleSceneParts& parts) {
    // The monster components are registered before any layer adds to the parts.
    enemies::RegisterMonsterComponents();
    combat::AddHeroSide(parts);
    enemies::AddAlliesSide(parts);
    battle_ui::AddBattleScreens(parts);
#if GAME_DEV_TOOLS
    AddInGameDebugUI(parts);
#endif
  });
}

void BuildHomeScene() {
  framework::BootScenes::AddBasicCheck();
  // The page and offer components are registered before the home scene is built and before
  // OfferDialogs is added to it.
  home_pages::RegisterHomePagesComponents();
  home_pages::RegisterOfferPages();
  // The namespace is needed: an unqualified BuildHomeScene would call this function again without
  // end. The offer dialogs are added to the Home object only if the builder returned one.
  if (home_ui::Home* home = home_ui::BuildHomeScene()) home->gameObject()->AddComponent<home_pages::OfferDialogs>();
}

}  // namespace tools
