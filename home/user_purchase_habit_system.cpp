/*
 * Sorts the player into a spending class from two events, a watched rewarded ad and a claimed
 * offer, and keeps that class in stored data. Init has to run first, because the class accessors
 * dereference the stored value it creates. The limits in Habit are built there from the stored
 * class, and HaveTripleTime checks the app model's triple-coin count against them.
 */
#include "home/user_purchase_habit_system.h"

#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/data_formater.h"
#include "framework/storage.h"

namespace home {
namespace {

// The day stamp is part of the key, so a new day starts on a fresh key and nothing has to be
// reset.
std::string TodayADKey() {
  return "UserPurchaseHabitSystem_accRewardADTime" +
         std::to_string(framework::DataFormater::GetDayTimeStamp(framework::DataFormater::Now()));
}

}  // namespace

PurchaseUser::PurchaseUser(UserPurchaseType type) : Type(type) {
  switch (type) {
    case UserPurchaseType::Guest:
      NormalLevelReviveTime = 3, DailyChallengeReviveTime = 6, TripleCoinADTime = 3, WalletTimePreLevel = 3;
      break;
    case UserPurchaseType::HighAD:
      NormalLevelReviveTime = 6, DailyChallengeReviveTime = 99, TripleCoinADTime = 5, WalletTimePreLevel = 1;
      break;
    case UserPurchaseType::HighInAppPurchase:
      NormalLevelReviveTime = 3, DailyChallengeReviveTime = 3, TripleCoinADTime = 1, WalletTimePreLevel = 5;
      break;
  }
}

std::string PurchaseUser::ToString() const {
  return "NormalLevelReviveTime:" + std::to_string(NormalLevelReviveTime) + "\n" +
         "DailyChallengeReviveTime:" + std::to_string(DailyChallengeReviveTime) + "\n" +
         "TripleCoinADTime:" + std::to_string(TripleCoinADTime) + "\n" +
         "WalletTimePreLevel:" + std::to_string(WalletTimePreLevel) + "\n";
}

void UserPurchaseHabitSystem::Init() {
  CurrentPurchaseType = std::make_unique<framework::PersistenceData<int>>("UserPurchaseHabitSystem_CurrentPurchaseType", 0);
  // Has to follow the line above, since CurrentType reads through the pointer made there.
  Habit = PurchaseUser(CurrentType());
  // Today's counter exists from the start, as the other stored values do.
  framework::PersistenceData<int> today(TodayADKey(), 0);
}

int UserPurchaseHabitSystem::TodayRewardADTime() const { return framework::PersistenceData<int>(TodayADKey(), 0).Value(); }

void UserPurchaseHabitSystem::WatchRewardPlus() {
  // The key is built once and serves both the read and the write, so midnight passing in between
  // can't add yesterday's count to today's key.
  framework::PersistenceData<int> today(TodayADKey(), 0);
  today.Value(today.Value() + 1);
  // Equality makes this fire only on the step from 3 to 4; a fifth ad neither sets the class nor
  // sends the event again.
  if (today.Value() == kHighADCount) {
    CurrentType(UserPurchaseType::HighAD);
    framework::AnalyticsOutlet::Send("PurchaseHabit_HAD");
  }
}

void UserPurchaseHabitSystem::UserIAPHappen() {
  // Replaces whatever class was stored, and the event goes out on each call, also when the class
  // was already this one.
  CurrentType(UserPurchaseType::HighInAppPurchase);
  framework::AnalyticsOutlet::Send("PurchaseHabit_HIAP");
}

bool UserPurchaseHabitSystem::HaveTripleTime() const {
  // With the guest limit of 3, counts 0 to 2 return true and 3 returns false.
  return framework::App::Instance().Model().WatchTripleCoinTime.Value() < Habit.TripleCoinADTime;
}

}  // namespace home
