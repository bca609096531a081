#pragma once
// UserPurchaseHabitSystem: the player's spending habit: a guest (the default), a player who
// watches many rewarded ads (the fourth of a day), or one who has claimed a cash offer. The class
// is stored, each change is reported to analytics ("PurchaseHabit_HAD", "PurchaseHabit_HIAP"), and
// the class carries a row of limits (PurchaseUser) taken once, at start-up.
//
// Stored: "UserPurchaseHabitSystem_CurrentPurchaseType" (0), and today's rewarded-ad count
// "UserPurchaseHabitSystem_accRewardADTime<day stamp>" (0). The day's key is taken at each ad, so a
// session that runs past midnight counts the new day from 0.
#include <memory>
#include <string>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

enum class UserPurchaseType { Guest = 0, HighAD = 1, HighInAppPurchase = 2 };

// The limits of a spending class (all 0 for a type outside 0-2).
struct PurchaseUser {
  UserPurchaseType Type = UserPurchaseType::Guest;
  int NormalLevelReviveTime = 0;
  int DailyChallengeReviveTime = 0;
  int TripleCoinADTime = 0;
  int WalletTimePreLevel = 0;

  PurchaseUser() = default;
  explicit PurchaseUser(UserPurchaseType type);
  // The four limits as "Name:value\n" lines.
  std::string ToString() const;
};

class UserPurchaseHabitSystem : public framework::QuilSystem {
 public:
  static constexpr int kHighADCount = 4;

  void Init() override;
  void Destroy() override {}

  UserPurchaseType CurrentType() const { return static_cast<UserPurchaseType>(CurrentPurchaseType->Value()); }
  void CurrentType(UserPurchaseType type) { CurrentPurchaseType->Value(static_cast<int>(type)); }

  // After every rewarded ad: today's count + 1; the fourth makes the player HighAD.
  void WatchRewardPlus();
  // A cash offer was claimed: the player becomes HighInAppPurchase.
  void UserIAPHappen();
  // True while today's triple-coin ads are fewer than the habit's TripleCoinADTime.
  bool HaveTripleTime() const;
  // Rewarded ads watched today.
  int TodayRewardADTime() const;

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> CurrentPurchaseType;
  // The limits of the class stored at start-up (not rebuilt when the class changes).
  PurchaseUser Habit;
};

}  // namespace home
