#pragma once
// StaticModule: the catalogue of the game's analytics events. Each operation names its event (and
// parameters) and hands it to the fan-out IStaticDelegate. Once-per-install events store their flag
// in the store before they are sent, so a dropped event is never sent twice. Stage ids are the
// chapter number zero-padded to five digits. GameHeartBeat sends "GameHeartBeat" every `_frequency`
// seconds of scaled frame time.
#include <string>
#include <string_view>

#include "framework/character_name.h"
#include "framework/mono_singleton.h"
#include "services/static_delegate.h"

namespace services {

class StaticModule {
 public:
  static constexpr const char* GameFlowKey = "StaticModule_GameFlowKey";

  // ---- start-up, sign-in, heartbeat ----
  static void GameFlow_InitSuccess();
  static void GameFlow_LoadingCompleted();
  static void GameFlow_EnterHome();
  static void GameFlow_EnterGame();
  static void LoginSecondDay();
  static void LoginThirdDay();
  static void LoginSevenDay();
  static void SetAccount(std::string_view accountId);
  static void GameHeartBeat();

  // ---- screens ----
  // "UIPoint_" + the dialog's name without "(Clone)" + "_Enter" / "_Exit".
  static void UIPoint_Dialog_Enter(std::string_view dialogName);
  static void UIPoint_Dialog_Exit(std::string_view dialogName);
  static void HomeUIOpen();
  static void HomeUIStandOpen();
  static void Rating_Popup();
  static void Click_EmailFeedback();
  static void OpenSingleCharacterShopUI(framework::CharacterName name);
  static void ClickTrailButton(framework::CharacterName name);
  static void NewPlayerGuideStep(std::string_view step);

  // ---- battle (chapter: the run's monster chapter id) ----
  static void BeginStage(int chapter);
  static void CompletedStage(int chapter);
  static void FailedStage(int chapter);
  static void LevelFailedState(int chapter, int wave, int reviveTime);
  static void LevelRevive(int chapter, int reviveTime);

  // ---- ads ----
  static void ADInsertitialTriger(std::string_view pos);
  static void WatchInsertitialAds(std::string_view pos);
  static void ADInsertitialNo();
  static void RewardTriger(std::string_view pos);
  static void WatchRewardAds(std::string_view pos);
  static void RewardCompleted();
  static void RewardCancel();
  static void WatchAd1();
  static void WatchAd5();
  static void WatchAd10();
  static void WatchAd20();
  static void PurchaseHabitToHighAD();
  static void TryShowAutoInsertitial(std::string_view pos);
  static void DisplayRewardAds(std::string_view pos);
  static void RewardLoading();
  static void RewardLoadingYes();
  static void RewardLoadingNo();
  static void RewardLoadingReplace();
  static void PurchaseRemoveAD();

  // ---- currencies and home progress ----
  static void GetRefreshTicket(int count);
  static void ConsumeRefreshTicket(int count);
  static void MainLine(int taskID);
  static void UnlockBuild(int buildID);
  static void ClickInAppPurchaseButton(std::string_view pos);
  // Also counts the purchase task and the recharge achievement.
  static void InAppPurchaseSuccess(std::string_view pos);
  static void PurchaseHabitToHighInAppPurchase();

  // ---- settings, sharing, attribution, messages ----
  static void SwitchMusicOff();
  static void SwitchSoundOff();
  static void SwitchVibrateOff();
  static void ShareSuccess();
  static void AttributionInstallStatus(std::string_view status);
  static void AttributionMediaSource(std::string_view mediaSource);
  static void AttributionPlayerType(std::string_view type);
  static void RemoteNotificationReceive();
  static void BindSocialAccount();
  static void LocalNofificationScheduled();
  static void LocalNofificationCancel();
  static void LocalNofificationInvokeApp();

  // ---- kept in the catalogue, no callers ----
  static void SetLevel(int level);
  static void EnterChallenge();
  static void OpenStarChest();
  static void OpenLevelChest();
  static void UsePowerup(std::string_view type);
  static void UnLockMap(std::string_view map);
  static void UnLockMapIcon(std::string_view map);
  static void SetBackGroundMapName(std::string_view map);
  static void ValueBookLevel(int value);

  // 1 -> "00001", 123456 -> "123456".
  static std::string StageNumToString(int num);

 private:
  // Sends the event unless the flag is stored; stores the flag first.
  static void OncePerInstall(std::string_view event, const std::string& flagKey);
};

// Sends a heartbeat every `_frequency` seconds of scaled time (at most one a frame).
class GameHeartBeat : public framework::MonoSingleton<GameHeartBeat> {
 public:
  int _frequency = 60;
  float _timer = 0;

 protected:
  void Update() override;
};

}  // namespace services
