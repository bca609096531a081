#pragma once
// MonthCardSystem: three 30-day cards (basic, advanced, VIP). A running card pays a daily reward
// and switches on standing benefits in other systems; when it runs out they are switched off:
//   Basic:    quick patrols +1 and their maximum +1, patrol bonus +0.05
//   Advanced: quick patrols +2 and their maximum +2, patrol bonus +0.1, energy ceiling +20
//   Vip:      quick patrols +3 and their maximum +3, daily challenges +1, energy ceiling +20
// (today's extra quick patrols are not taken back: the day change resets them to the maximum).
// While the advanced card runs, pages that pay an action with a rewarded ad grant it without one.
//
// Stored: "MonthCardSystem_BasicMonthCard", "MonthCardSystem_AdvancedMonthCard",
// "MonthCardSystem_VIPMonthCard" (seconds left, 0), "MonthCardSystem_IsTodayRewardGot" (false).
// Table: MonthCardDataConfig, rows in order basic, advanced, VIP.
#include <memory>
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "framework/reward_data.h"

namespace framework {
class App;
}

namespace home {

enum class MonthCardType { Basic = 0, Advanced = 1, Vip = 2 };

struct MonthCardData : framework::IConfig {
  int InitID = 0;
  std::string StoreID;  // the offer's store id
  std::string Price;    // price label
  std::string Name;
  framework::RewardData DailyReward;
  framework::RewardData RewardDatas;  // paid at claiming
  framework::RewardData WeakReward;   // the weekly reward; goods id 0 = none

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, StoreID, Price, Name, DailyReward, RewardDatas, WeakReward)
};

class MonthCardDataConfig : public framework::ScriptableConfigGroup<MonthCardData, MonthCardDataConfig> {
 public:
  // The row of the card (table position = type), or null (logged) when the table is short.
  const MonthCardData* GetCardData(MonthCardType type) const;
};

class MonthCardSystem : public framework::QuilSystem {
 public:
  static constexpr int kCardSeconds = 30 * 86400;

  explicit MonthCardSystem(framework::App& app) : _app(app) {}
  void Init() override;
  void Destroy() override {}

  // The claim of a card offer: 30 days on the card and its benefits on; today's card rewards count
  // as taken (the claiming page pays the day's reward with the claim). A card claimed while it runs
  // is set back to 30 days without its benefits applied twice. A type outside 0-2 throws
  // std::out_of_range ("type"), as do the two reads below.
  void BuyMonthCard(MonthCardType type);
  // True while the card has time left.
  bool GetMonthCardState(MonthCardType type) const;
  // The card's stored seconds left.
  int GetMonthCardCountDownTime(MonthCardType type) const;
  framework::PersistenceData<int>& CountDownData(MonthCardType type) const;

  // The day clock's steps, only while the month-card feature is unlocked: one second, a gap of
  // passTime seconds, local midnight.
  void CountDown();
  void Online(int passTime);
  void CrossDayHandle();

  // Today's card rewards: each running card's daily reward (basic, advanced, VIP) and, every
  // seventh day of a VIP card, its weekly reward; empty once taken today.
  std::vector<framework::RewardData> CollectDailyRewards() const;
  // At the home entry: opens the month-card reward page (HomeMonthCardGotPage) with today's
  // rewards, when there are any.
  void IssueReward();

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<bool>> IsTodayRewardGot;

 private:
  void Pass(int seconds);
  void ApplyBenefits(MonthCardType type, int sign);

  framework::App& _app;
  std::unique_ptr<framework::PersistenceData<int>> _basicMonthCardRemainTime;
  std::unique_ptr<framework::PersistenceData<int>> _advancedMonthCardRemainTime;
  std::unique_ptr<framework::PersistenceData<int>> _vipMonthCardRemainTime;
};

}  // namespace home
