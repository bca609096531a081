#pragma once
// The application object's models: app-wide player facts (AppModel), the stored currencies
// (AppCurrencyModel), the settings of the next or current run (AppLevelModel) and the lifetime
// play counters (GameStatic). All are made once, in App's construction, and kept for the process.
// Their stored values are PersistenceData: every change is saved at once and raises (old, new).
//
// Keys scoped to a day ("WatchTripleCoinTime_<day>", "AppModel_tol_<day>") are built once, when the
// model is made: a session that passes midnight keeps counting under the day it started.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/character_name.h"
#include "framework/event.h"
#include "framework/game_bridge.h"
#include "framework/game_mode.h"
#include "framework/math_helpers.h"
#include "framework/persistence_data.h"

namespace battle {
class GameModeDelegate;
}

namespace framework {

class AppModel {
 public:
  explicit AppModel(GameBridge& bridge);

  PersistenceData<bool> IsAdRemoved;  // "AppModel_IsAdRemoved": no banner, no interstitials
  PersistenceData<int> PurchaseTime;  // "AppModel_PurchaseTime": paid offers obtained
  int FirstStartGameTimestamp;        // the installation's first start ("FirstStartGameKey")
  PersistenceData<int> WatchTripleCoinTime;  // "WatchTripleCoinTime_<day>": today's triple-coin ads

  // 1-based day of the installation: whole days since the first start, plus 1.
  int GetCurrentDay() const;
  int GetCurrentDay(int nowTimeStamp) const;
  // Remove-ads obtained: stored, told to the profile, banner hidden.
  void SetAdRemoved();
  // One more paid offer: accumulated-purchase tiers 0 .. min(PurchaseTime, 5) - 1 that are not
  // claimed (2) become claimable (1).
  void PlusPurchaseTime();
  int GetPurchaseTimeExcludeRemoveAD() const;

 private:
  GameBridge& bridge_;
};

class AppCurrencyModel {
 public:
  using ChangeHandler = std::function<void(int, int)>;  // (old, new)
  using Token = Event<int, int>::Token;

  explicit AppCurrencyModel(GameBridge& bridge);

  int CoinNum() const { return _coin.Value(); }
  int Diamond() const { return _diamondNum.Value(); }
  int ResurrectionCoin() const { return ResurrectionPersistenceCoin.Value(); }

  // Spending is not checked against the balance here: callers check first.
  // Coins += value; in the home scene the gain is animated.
  void AddCoin(int value, std::string_view reason = {});
  // Coins -= value; reported as a "Coin" spend and to the coin-spending achievement.
  void ConsumeCoin(int value, std::string_view position, std::string_view type);
  // Diamonds = max(0, diamonds + value); in the home scene the gain is animated.
  void AddDiamond(int value);
  // Diamonds -= value; reported as a "Gem" spend and to the diamond-spending achievement.
  void ConsumeDiamond(int value, std::string_view position, std::string_view type);
  void AddResurrectionCoin(int value);
  void ConsumeResurrectionCoin(int value);
  // Ad tickets = max(0, ad tickets - 1).
  void UseADTicket();

  Token RegisterCoinChangeAction(ChangeHandler handler) { return _coin.OnValueChange.Add(std::move(handler)); }
  void UnregisterCoinChangeAction(Token token) { _coin.OnValueChange.Remove(token); }
  Token RegisterDiamondChangeAction(ChangeHandler handler) {
    return _diamondNum.OnValueChange.Add(std::move(handler));
  }
  void UnregisterDiamondChangeAction(Token token) { _diamondNum.OnValueChange.Remove(token); }

  // Energy cores and ad tickets are added by the reward grant directly.
  PersistenceData<int> ResurrectionPersistenceCoin;  // "AppCurrencyModel_ResurrectionCoin"
  PersistenceData<int> EnergyCore;                   // "AppCurrencyModel_EnergyCore"
  PersistenceData<int> ADTicket;                     // "AppCurrencyModel_ADTicket"

 private:
  PersistenceData<int> _coin;        // "AppCurrencyModel_Coin", 2500 on a new installation
  PersistenceData<int> _diamondNum;  // "AppCurrencyModel_ActionPoints" (the key's old name)
  GameBridge& bridge_;
};

class AppLevelModel {
 public:
  explicit AppLevelModel(GameBridge& bridge);

  framework::GameMode GameMode = framework::GameMode::Normal;
  std::shared_ptr<battle::GameModeDelegate> GameModeDelegate;  // the run strategy of GameMode
  int EnterGameID = -1;                                        // the run's chapter
  CharacterName TrialPlayCharacter = static_cast<CharacterName>(0);  // no hero until the first entry
  PersistenceData<int> TodayHasPlayedLevel;                    // "AppModel_tol_<day>": runs today
  bool HaveReviveUseAD = false;

  void SetEnterGameData(int id, framework::GameMode mode, CharacterName hero);
  void SetTrialPlayCharacter(CharacterName hero) { TrialPlayCharacter = hero; }
  void PlusTodayLevelCount() { TodayHasPlayedLevel.Value(TodayHasPlayedLevel.Value() + 1); }
  void ResetReviveUseAD() { HaveReviveUseAD = false; }

 private:
  GameBridge& bridge_;
};

class GameStatic {
 public:
  explicit GameStatic(GameBridge& bridge);

  PersistenceData<bool> HaveSecondDayLogin;  // "GameStatic_HaveSecondDayLogin"
  PersistenceData<int> SumWatchAD;           // "GameStatic_SumWatchAD": ads watched in total
  PersistenceData<int> PlayTime;             // "GameStatic_PlayTime": runs started in total
  int PassLevelNum = 0;                      // "PassLevel_GameStaticSaverKey"
  int FirstLoginTime = -1;                   // "FirstLoginTime_GameStaticSaverKey"; -1: not yet

  void PlusPlayTime() { PlayTime.Value(MathHelpers::SaturateToInt(PlayTime.Value() + 1LL)); }
  // One more ad watched; the totals 1, 5, 10 and 20 are reported.
  void WatchADPlus();
  bool IsFirstLoginTimeUnset() const { return FirstLoginTime == -1; }
  void SetFirstLoginTime(int timeStamp);
  // Whether more than one day has passed since the first login.
  bool IsSecondDay() const;
  bool IsSecondDay(int nowTimeStamp) const;

 private:
  GameBridge& bridge_;
};

// The two plain lifetime counters of GameStatic, stored as plain ints.
class GameStaticSaver {
 public:
  static constexpr const char* GameStaticSaverKey = "GameStaticSaverKey";
  static constexpr const char* PassLevelKey = "PassLevel_GameStaticSaverKey";
  static constexpr const char* FirstLoginTimeKey = "FirstLoginTime_GameStaticSaverKey";
  static void Save(const GameStatic& data);
  static void Read(GameStatic& data);
};

}  // namespace framework
