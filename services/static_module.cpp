/*
 * Gives each reportable moment of the game its event name and parameters and hands it to
 * IStaticDelegate, which spreads it to the back-ends. Most methods are stateless one-liners; the
 * start-up and login-day events first pass through OncePerInstall, which remembers in Storage what
 * was already reported. Names and parameter keys go out exactly as written, so changing a string
 * starts a different event on the services. GameHeartBeat::Update is the timed source: it counts
 * frame time and reports through StaticModule.
 */
#include "services/static_module.h"

#include <cstdlib>

#include "engine/time.h"
#include "framework/storage.h"
#include "services/services_bridge.h"

namespace services {
namespace {

// Removes each "(Clone)", the suffix Unity adds to the name of an instantiated object, so that all
// copies of a dialog share one event. The search restarts from the beginning after each removal,
// so a marker formed by joining the two remaining halves goes as well.
std::string WithoutClone(std::string_view name) {
  std::string text(name);
  const std::string clone = "(Clone)";
  for (size_t at = text.find(clone); at != std::string::npos; at = text.find(clone)) text.erase(at, clone.size());
  return text;
}

}  // namespace

// Sends the event only if flagKey is not in Storage yet. The presence of the key decides, not its
// value, so storing false under it would block the event too.
void StaticModule::OncePerInstall(std::string_view event, const std::string& flagKey) {
  framework::Storage& storage = framework::Storage::Instance();
  if (storage.HasKey(flagKey)) return;
  // The flag is set before sending and without regard to IsOpen: an event that comes while the
  // delegate is closed counts as reported and is not sent later.
  storage.SetBool(flagKey, true);
  IStaticDelegate::LogEvent(event);
}

// Pads a stage number with zeros to five digits: 7 becomes "00007" and 123456 stays as it is. For
// numbers from 0 to 99999 text order then equals number order. The stage events use this form, so
// changing the width would give known stages new ids.
std::string StaticModule::StageNumToString(int num) {
  // Widened before the absolute value is taken, because the lowest int has no positive counterpart
  // in an int.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(num)));
  std::string out;
  if (digits.size() < 5) out.assign(5 - digits.size(), '0');
  return out + std::to_string(num);
}

// ---- start-up ----
void StaticModule::GameFlow_InitSuccess() { OncePerInstall("GameFlow_InitSuccess", std::string("GameFlow_InitSuccess_") + GameFlowKey); }
// The flag key is the event name plus GameFlowKey, as for the other GameFlow events. A different
// GameFlowKey finds no flag, so each of them would be sent once more on an existing install.
void StaticModule::GameFlow_LoadingCompleted() {
  OncePerInstall("GameFlow_LoadingCompleted", std::string("GameFlow_LoadingCompleted_") + GameFlowKey);
}
void StaticModule::GameFlow_EnterHome() { OncePerInstall("GameFlow_EnterHome", std::string("GameFlow_EnterHome_") + GameFlowKey); }
void StaticModule::GameFlow_EnterGame() { OncePerInstall("GameFlow_EnterGame", std::string("GameFlow_EnterGame_") + GameFlowKey); }
// The flag only prevents a repeat; nothing here checks which day it is, so the caller must decide
// when the second, third or seventh day has come. These keys do not contain GameFlowKey and stay
// valid when it changes.
void StaticModule::LoginSecondDay() { OncePerInstall("LoginSecondDay", "LoginSecondDay_StaticModule"); }
void StaticModule::LoginThirdDay() { OncePerInstall("LoginThirdDay", "LoginThirdDay_StaticModule"); }
void StaticModule::LoginSevenDay() { OncePerInstall("LoginSevenDay", "LoginSevenDay_StaticModule"); }
void StaticModule::SetAccount(std::string_view accountId) { IStaticDelegate::SetAccount(accountId); }
void StaticModule::GameHeartBeat() { IStaticDelegate::LogEvent("GameHeartBeat"); }

// ---- screens ----
void StaticModule::UIPoint_Dialog_Enter(std::string_view dialogName) {
  IStaticDelegate::LogEvent("UIPoint_" + WithoutClone(dialogName) + "_Enter");
}
// Cleans the name just as the Enter event does, so that both match: "Shop(Clone)" gives
// "UIPoint_Shop_Enter" and "UIPoint_Shop_Exit".
void StaticModule::UIPoint_Dialog_Exit(std::string_view dialogName) {
  IStaticDelegate::LogEvent("UIPoint_" + WithoutClone(dialogName) + "_Exit");
}
void StaticModule::HomeUIOpen() { IStaticDelegate::LogEvent("HomeUI_Open"); }
void StaticModule::HomeUIStandOpen() { IStaticDelegate::LogEvent("HomeUI_Stand"); }
void StaticModule::Rating_Popup() { IStaticDelegate::LogEvent("Rating_Popup"); }
void StaticModule::Click_EmailFeedback() { IStaticDelegate::LogEvent("Click_EmailFeedback"); }
// The character becomes part of the event name, giving one event per character instead of one
// event with a parameter.
void StaticModule::OpenSingleCharacterShopUI(framework::CharacterName name) {
  IStaticDelegate::LogEvent("OpenSingleCharacterShopUI_" + framework::ToString(name));
}
void StaticModule::ClickTrailButton(framework::CharacterName name) {
  IStaticDelegate::LogEvent("ClickTrailButton_" + framework::ToString(name));
}
void StaticModule::NewPlayerGuideStep(std::string_view step) { IStaticDelegate::LogEvent("NewPlayerGuideStep_" + std::string(step)); }

// ---- battle ----
void StaticModule::BeginStage(int chapter) { IStaticDelegate::BeginStage(StageNumToString(chapter)); }
void StaticModule::CompletedStage(int chapter) { IStaticDelegate::CompletedStage(StageNumToString(chapter)); }
void StaticModule::FailedStage(int chapter) { IStaticDelegate::FailedStage(StageNumToString(chapter), ""); }
// Wave and revive count are sent as text parameters, while the chapter is part of the name and,
// unlike in the stage events, is not padded: chapter 2 gives "LevelFailedState_2".
void StaticModule::LevelFailedState(int chapter, int wave, int reviveTime) {
  IStaticDelegate::LogEvent("LevelFailedState_" + std::to_string(chapter),
                            {StaticParameter("wave", std::to_string(wave)), StaticParameter("reviveTime", std::to_string(reviveTime))});
  // Chapters up to 3 send a second event with the wave in its name as well: chapter 2, wave 7 adds
  // "FailedShort_2_7". This makes one event name per chapter and wave.
  if (chapter <= 3) IStaticDelegate::LogEvent("FailedShort_" + std::to_string(chapter) + "_" + std::to_string(wave));
}
// The braces choose the list overload even for one parameter, which shapes the result: the
// progression analytics gets "LevelRevive_2:reviveTime_1", where the text overload would give
// "LevelRevive_2:reviveTime:1".
void StaticModule::LevelRevive(int chapter, int reviveTime) {
  IStaticDelegate::LogEvent("LevelRevive_" + std::to_string(chapter), {StaticParameter("reviveTime", std::to_string(reviveTime))});
}

// ---- ads ----
void StaticModule::ADInsertitialTriger(std::string_view pos) { IStaticDelegate::LogEvent("AD_Insertitial_Triger", "pos", pos); }
void StaticModule::WatchInsertitialAds(std::string_view pos) { IStaticDelegate::LogEvent("AD_Insertitial_Watch", "pos", pos); }
void StaticModule::ADInsertitialNo() { IStaticDelegate::LogEvent("AD_Insertitial_No"); }
void StaticModule::RewardTriger(std::string_view pos) { IStaticDelegate::LogEvent("Reward_Triger", "pos", pos); }
void StaticModule::WatchRewardAds(std::string_view pos) { IStaticDelegate::LogEvent("AD_Reward_Watch", "pos", pos); }
void StaticModule::RewardCompleted() { IStaticDelegate::LogEvent("Reward_Completed"); }
void StaticModule::RewardCancel() { IStaticDelegate::LogEvent("Reward_Cancel"); }
// The number is only part of the name; counting the ads and calling this at the right moment is up
// to the caller.
void StaticModule::WatchAd1() { IStaticDelegate::LogEvent("WatchAd1"); }
void StaticModule::WatchAd5() { IStaticDelegate::LogEvent("WatchAd5"); }
void StaticModule::WatchAd10() { IStaticDelegate::LogEvent("WatchAd10"); }
void StaticModule::WatchAd20() { IStaticDelegate::LogEvent("WatchAd20"); }
void StaticModule::PurchaseHabitToHighAD() { IStaticDelegate::LogEvent("PurchaseHabit_HAD"); }
void StaticModule::TryShowAutoInsertitial(std::string_view pos) { IStaticDelegate::LogEvent("AD_Insertitial_TryShow", "pos", pos); }
void StaticModule::DisplayRewardAds(std::string_view pos) { IStaticDelegate::LogEvent("AD_Reward_Display", "pos", pos); }
void StaticModule::RewardLoading() { IStaticDelegate::LogEvent("Reward_Loading"); }
void StaticModule::RewardLoadingYes() { IStaticDelegate::LogEvent("Reward_Loading_Yes"); }
void StaticModule::RewardLoadingNo() { IStaticDelegate::LogEvent("Reward_Loading_No"); }
void StaticModule::RewardLoadingReplace() { IStaticDelegate::LogEvent("Reward_Loading_Replace"); }
void StaticModule::PurchaseRemoveAD() { IStaticDelegate::LogEvent("PurchaseRemoveAD"); }

// ---- currencies and home progress ----
void StaticModule::GetRefreshTicket(int count) { IStaticDelegate::LogEvent("RefreshTicket_Get", "RefreshTicket", count); }
void StaticModule::ConsumeRefreshTicket(int count) { IStaticDelegate::LogEvent("RefreshTicket_Use", "RefreshTicket", count); }
// The id is turned into text first, which picks the text overload: the social SDK gets a string
// here, as it does for buildID below, and not a number.
void StaticModule::MainLine(int taskID) { IStaticDelegate::LogEvent("MainLineTask", "taskID", std::to_string(taskID)); }
void StaticModule::UnlockBuild(int buildID) { IStaticDelegate::LogEvent("UnlockBuild", "buildID", std::to_string(buildID)); }
void StaticModule::ClickInAppPurchaseButton(std::string_view pos) { IStaticDelegate::LogEvent("IAP_ClickButton", "pos", pos); }
// Does more than report: it also tells the bridge about the purchase. That call does not depend on
// IsOpen, so the purchase is counted even when no analytics are sent. Calling this twice for one
// purchase would count it twice.
void StaticModule::InAppPurchaseSuccess(std::string_view pos) {
  IStaticDelegate::LogEvent("IAP_Success", "pos", pos);
  ServicesBridge::Current().CountInAppPurchase();
}
void StaticModule::PurchaseHabitToHighInAppPurchase() { IStaticDelegate::LogEvent("PurchaseHabit_HIAP"); }

// ---- settings, sharing, attribution, messages ----
void StaticModule::SwitchMusicOff() { IStaticDelegate::LogEvent("MusicOff"); }
void StaticModule::SwitchSoundOff() { IStaticDelegate::LogEvent("SoundOff"); }
void StaticModule::SwitchVibrateOff() { IStaticDelegate::LogEvent("VibrateOff"); }
void StaticModule::ShareSuccess() { IStaticDelegate::LogEvent("ShareSuccess"); }
void StaticModule::AttributionInstallStatus(std::string_view status) {
  IStaticDelegate::LogEvent("AppsFlyer_Install_Type", "status", status);
}
void StaticModule::AttributionMediaSource(std::string_view mediaSource) {
  IStaticDelegate::LogEvent("AppsFlyer_Media_Source", "media_source", mediaSource);
}
void StaticModule::AttributionPlayerType(std::string_view type) { IStaticDelegate::LogEvent("AppsFlyer_Player_Type", "type", type); }
void StaticModule::RemoteNotificationReceive() { IStaticDelegate::LogEvent("RemoteNotification_Receive"); }
void StaticModule::BindSocialAccount() { IStaticDelegate::LogEvent("BindFacebook"); }
void StaticModule::LocalNofificationScheduled() { IStaticDelegate::LogEvent("LocalNofification_Scheduled"); }
void StaticModule::LocalNofificationCancel() { IStaticDelegate::LogEvent("LocalNofification_Cancel"); }
void StaticModule::LocalNofificationInvokeApp() { IStaticDelegate::LogEvent("LocalNofification_InvokeApp"); }

// ---- no callers ----
void StaticModule::SetLevel(int level) { IStaticDelegate::LevelUp(level); }
void StaticModule::EnterChallenge() { IStaticDelegate::LogEvent("EnterChallenge"); }
void StaticModule::OpenStarChest() { IStaticDelegate::LogEvent("OpenStarChest"); }
void StaticModule::OpenLevelChest() { IStaticDelegate::LogEvent("OpenLevelChest"); }
void StaticModule::UsePowerup(std::string_view type) { IStaticDelegate::LogEvent("UsePowerup", "powerup_type", type); }
void StaticModule::UnLockMap(std::string_view map) { IStaticDelegate::LogEvent("UnlockMap_" + std::string(map)); }
void StaticModule::UnLockMapIcon(std::string_view map) { IStaticDelegate::LogEvent("UnlockMapIcon", "mapIcon", map); }
void StaticModule::SetBackGroundMapName(std::string_view map) { IStaticDelegate::LogEvent("BackGroundMap", "MapName", map); }
void StaticModule::ValueBookLevel(int value) { IStaticDelegate::LogEvent("ValueBookLevel" + std::to_string(value)); }

// Must run once per frame, since it adds the time of the last frame. It sends at most one beat per
// call, and a frequency of zero or less sends none, though the timer still runs on.
void GameHeartBeat::Update() {
  _timer += engine::Time::deltaTime();
  if (_frequency > 0 && _timer >= static_cast<float>(_frequency)) {
    // Subtracts the interval instead of resetting to zero, so the excess counts towards the next
    // beat and the rhythm does not drift: with a frequency of 60, a timer at 60.5 goes on from
    // 0.5. After a long frame the missed beats follow one per call.
    _timer -= static_cast<float>(_frequency);
    StaticModule::GameHeartBeat();
  }
}

}  // namespace services
