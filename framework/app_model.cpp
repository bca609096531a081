/*
 * Keeps the player's lasting numbers and passes their changes on to the game bridge. The
 * constructors bind most values to storage keys; a typical mutator reads the value, computes the
 * new one within the int range, writes it back and only then calls the bridge, which can therefore
 * rely on the new value. Day calculations compare a timestamp in seconds with a stored first
 * moment. PassLevelNum and FirstLoginTime are plain ints instead, loaded and written as a pair by
 * GameStaticSaver.
 */
#include "framework/app_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/engine.h"
#include "framework/data_formater.h"
#include "framework/player_data_storage.h"
#include "framework/scene_manager.h"
#include "framework/storage.h"

namespace framework {
namespace {

constexpr int kSecondsPerDay = 86400;

// The day stamp is part of the key, so a model made on another day finds no old count and starts
// from its default.
std::string TodayKey(const char* prefix) {
  return prefix + std::to_string(DataFormater::GetDayTimeStamp(DataFormater::Now()));
}

// Currency arithmetic stays inside the int range instead of wrapping.
int SaturatingAdd(int a, int b) {
  // Widening first keeps the sum exact: 2147483647 + 1 is 2147483648 here and is then clamped back
  // to 2147483647.
  const int64_t sum = int64_t{a} + b;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool InHomeScene() {
  engine::Engine* engine = engine::Engine::Get();
  return engine && engine->ActiveScene() && engine->ActiveSceneName() == SceneManager::HomeScene;
}

}  // namespace

// ---- AppModel ----

AppModel::AppModel(GameBridge& bridge)
    : IsAdRemoved("AppModel_IsAdRemoved", false),
      PurchaseTime("AppModel_PurchaseTime", 0),
      FirstStartGameTimestamp(PlayerDataStorage::GetFirstStartGameTimestamp()),
      WatchTripleCoinTime(TodayKey("WatchTripleCoinTime_"), 0),
      bridge_(bridge) {}

int AppModel::GetCurrentDay() const { return GetCurrentDay(DataFormater::NowTimeStamp()); }

int AppModel::GetCurrentDay(int nowTimeStamp) const {
  // Days are counted from the moment of the first start, not from midnight: 86399 seconds later is
  // still day 1, 86400 is day 2. The 64-bit subtraction cannot overflow.
  const int64_t elapsed = int64_t{nowTimeStamp} - FirstStartGameTimestamp;
  // A clock set back before the first start still reads day 1.
  return elapsed <= 0 ? 1 : static_cast<int>(elapsed / kSecondsPerDay) + 1;
}

void AppModel::SetAdRemoved() {
  IsAdRemoved.Value(true);
  bridge_.OnAdRemoved();
}

void AppModel::PlusPurchaseTime() {
  PurchaseTime.Value(SaturatingAdd(PurchaseTime.Value(), 1));
  // Read after the increase, so the third purchase gives 3 and visits tiers 0, 1 and 2. Lower
  // tiers are visited again each time, and skipping state 2 keeps a claimed reward from becoming
  // claimable again.
  const int tiers = std::min(PurchaseTime.Value(), 5);
  for (int i = 0; i < tiers; ++i)
    if (bridge_.GetAddUpRewardGetState(i) != 2) bridge_.SetAddUpRewardGetState(i, 1);
}

int AppModel::GetPurchaseTimeExcludeRemoveAD() const {
  // Relies on the remove-ads purchase having been counted through PlusPurchaseTime, because
  // SetAdRemoved does not count it. With ads removed, 3 purchases read as 2.
  return IsAdRemoved.Value() ? PurchaseTime.Value() - 1 : PurchaseTime.Value();
}

// ---- AppCurrencyModel ----

AppCurrencyModel::AppCurrencyModel(GameBridge& bridge)
    : ResurrectionPersistenceCoin("AppCurrencyModel_ResurrectionCoin", 0),
      EnergyCore("AppCurrencyModel_EnergyCore", 0),
      ADTicket("AppCurrencyModel_ADTicket", 0),
      _coin("AppCurrencyModel_Coin", 2500),
      _diamondNum("AppCurrencyModel_ActionPoints", 0),
      bridge_(bridge) {}

void AppCurrencyModel::AddCoin(int value, std::string_view reason) {
  (void)reason;
  _coin.Value(SaturatingAdd(_coin.Value(), value));
  if (InHomeScene()) bridge_.ShowCurrencyAnimation({RewardData(1, value)});
}

void AppCurrencyModel::ConsumeCoin(int value, std::string_view position, std::string_view type) {
  // Pass the amount spent as a positive number: the balance takes its negative, while the report
  // and the achievement receive it unchanged.
  _coin.Value(SaturatingAdd(_coin.Value(), -value));
  bridge_.ReportCurrencySpend("Coin", value, position, type);
  bridge_.ExecuteAchievement(GameBridge::kNumberOfConsumeCoin, value, true);
}

void AppCurrencyModel::AddDiamond(int value) {
  // The floor matters when value is negative: 30 diamonds and -50 leave 0, not -20. AddCoin has no
  // such floor.
  _diamondNum.Value(std::max(0, SaturatingAdd(_diamondNum.Value(), value)));
  if (InHomeScene()) bridge_.ShowCurrencyAnimation({RewardData(2, value)});
}

void AppCurrencyModel::ConsumeDiamond(int value, std::string_view position, std::string_view type) {
  _diamondNum.Value(SaturatingAdd(_diamondNum.Value(), -value));
  bridge_.ReportCurrencySpend("Gem", value, position, type);
  bridge_.ExecuteAchievement(GameBridge::kNumberOfConsumeDiamond, value, true);
}

void AppCurrencyModel::AddResurrectionCoin(int value) {
  ResurrectionPersistenceCoin.Value(SaturatingAdd(ResurrectionPersistenceCoin.Value(), value));
  // The flag tells a gain from a spend; the amount itself is passed without a sign change in both
  // cases.
  bridge_.RefreshTicketEvent(true, value);
}

void AppCurrencyModel::ConsumeResurrectionCoin(int value) {
  ResurrectionPersistenceCoin.Value(SaturatingAdd(ResurrectionPersistenceCoin.Value(), -value));
  bridge_.RefreshTicketEvent(false, value);
}

void AppCurrencyModel::UseADTicket() { ADTicket.Value(std::max(0, ADTicket.Value() - 1)); }

// ---- AppLevelModel ----

AppLevelModel::AppLevelModel(GameBridge& bridge)
    : TodayHasPlayedLevel(TodayKey("AppModel_tol_"), 0), bridge_(bridge) {}

void AppLevelModel::SetEnterGameData(int id, framework::GameMode mode, CharacterName hero) {
  EnterGameID = id;
  GameMode = mode;
  // Requested again on every entry so that the strategy goes with the mode just set. Replacing the
  // shared pointer gives up only this model's hold on the previous one.
  GameModeDelegate = bridge_.CreateGameModeDelegate(mode);
  TrialPlayCharacter = hero;
}

// ---- GameStatic ----

GameStatic::GameStatic(GameBridge& bridge)
    : HaveSecondDayLogin("GameStatic_HaveSecondDayLogin", false),
      SumWatchAD("GameStatic_SumWatchAD", 0),
      PlayTime("GameStatic_PlayTime", 0),
      bridge_(bridge) {
  // The two plain ints are not bound to storage like the members above, so they have to be loaded
  // explicitly.
  GameStaticSaver::Read(*this);
}

void GameStatic::WatchADPlus() {
  SumWatchAD.Value(SaturatingAdd(SumWatchAD.Value(), 1));
  const int total = SumWatchAD.Value();
  // Exact matches, not thresholds: the fifth ad is reported and the sixth is not.
  if (total == 1 || total == 5 || total == 10 || total == 20) bridge_.WatchAdMilestone(total);
}

void GameStatic::SetFirstLoginTime(int timeStamp) {
  FirstLoginTime = timeStamp;
  // The field must be set first because Save reads it from the object. PassLevelNum is written
  // along with it.
  GameStaticSaver::Save(*this);
}

bool GameStatic::IsSecondDay() const { return IsSecondDay(DataFormater::NowTimeStamp()); }

bool GameStatic::IsSecondDay(int nowTimeStamp) const {
  // The limit is strict: exactly 86400 seconds gives false, 86401 gives true. The answer has
  // meaning only once a first login time has been set.
  const double days = (static_cast<double>(nowTimeStamp) - FirstLoginTime) / kSecondsPerDay;
  return days > 1.0;
}

// ---- GameStaticSaver ----

void GameStaticSaver::Save(const GameStatic& data) {
  Storage& storage = Storage::Instance();
  storage.SetInt(PassLevelKey, data.PassLevelNum);
  storage.SetInt(FirstLoginTimeKey, data.FirstLoginTime);
}

void GameStaticSaver::Read(GameStatic& data) {
  const Storage& storage = Storage::Instance();
  data.PassLevelNum = storage.GetInt(PassLevelKey, 0);
  // The default of -1 is what IsFirstLoginTimeUnset tests for, so the two must stay in step.
  data.FirstLoginTime = storage.GetInt(FirstLoginTimeKey, -1);
}

}  // namespace framework
