// The systems behind the sign-in, add-up, growth-fund, month-card and limited-bag offers, and the
// purchase habit: their day changes through the day clock with a moved wall clock, their claims,
// and their stored state across a restart.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/analytics_outlet.h"
#include "framework/app_model.h"
#include "framework/storage.h"
#include "home/activity_system.h"
#include "home/daily_challenge_system.h"
#include "home/function_open_system.h"
#include "home/grow_fund_system.h"
#include "home/leaf_system.h"
#include "home/limited_gift_system.h"
#include "home/month_card_system.h"
#include "home/new_hand_data.h"
#include "home/offline_time_manager.h"
#include "home/patrol_system.h"
#include "home/red_dot_manager.h"
#include "home/user_purchase_habit_system.h"
#include "home_fixture.h"

namespace {

using framework::RewardData;
using home::ActivitySystem;
using home::MonthCardType;

class OfferSystems : public home_test::HomeFixture {
 protected:
  ActivitySystem& Activity() { return System<ActivitySystem>(); }
  home::MonthCardSystem& Cards() { return System<home::MonthCardSystem>(); }
  int Dot(const std::string& path) { return home::RedDotManager::Instance()->GetValue(path); }
  std::vector<int> LitDays(const std::string& prefix) {
    std::vector<int> lit;
    for (int i = 0; i < 7; ++i)
      if (Dot(prefix + std::to_string(i)) == 1) lit.push_back(i);
    return lit;
  }
  // Runs the day clock over local midnight into the given day of March 2024.
  void PassMidnightInto(int day) {
    home::OfflineTimeManager* clock = home::OfflineTimeManager::Instance();
    SetLocalNow(2024, 3, day - 1, 23, 59, 59);
    clock->TickCountDown();
    SetLocalNow(2024, 3, day, 0, 0, 1);
    clock->TickCountDown();
  }
};

TEST_F(OfferSystems, SignInDaysAdvanceAtMidnightAndEachDayIsClaimedOnce) {
  SetLocalNow(2024, 3, 10, 12, 0, 0);
  Activity().SetRedPoint();
  EXPECT_EQ(LitDays("NewHand/Sign"), (std::vector<int>{0})) << "the first day only";
  EXPECT_FALSE(Activity().DetectNewHanRewardOver());

  Activity().SetNewHandSignRewardState(1);
  EXPECT_TRUE(Activity().GetNewHandSignRewardState(1));
  EXPECT_EQ(Dot("NewHand/Sign0"), 0) << "a claim clears its dot";
  EXPECT_TRUE(Activity().DetectNewHanRewardOver()) << "nothing left today";

  PassMidnightInto(11);
  PassMidnightInto(12);
  EXPECT_EQ(Activity().NewHandSignProgress->Value(), 3);
  EXPECT_EQ(Activity().DailySignProgress->Value(), 3);
  Activity().SetRedPoint();
  EXPECT_EQ(LitDays("NewHand/Sign"), (std::vector<int>{1, 2}));
  EXPECT_FALSE(Activity().DetectNewHanRewardOver());

  // The claims survive a restart; out-of-range days are ignored.
  Activity().SetNewHandSignRewardState(3);
  Activity().SetNewHandSignRewardState(8);
  Activity().SetNewHandSignRewardState(0);
  RestartGame();
  EXPECT_TRUE(Activity().GetNewHandSignRewardState(1));
  EXPECT_FALSE(Activity().GetNewHandSignRewardState(2));
  EXPECT_TRUE(Activity().GetNewHandSignRewardState(3));
  EXPECT_EQ(Activity().NewHandSignProgress->Value(), 3);
}

TEST_F(OfferSystems, TheDailyCycleWrapsAfterSevenDaysAndStartsUnclaimed) {
  auto& activity = Activity();
  activity.DailySignProgress->Value(3);
  activity.NewHandSignProgress->Value(9);
  activity.SetDailySignRewardState(1);
  activity.SetRedPoint();
  EXPECT_EQ(LitDays("DailySign/"), (std::vector<int>{1, 2})) << "daily dots follow the daily claims only";
  EXPECT_EQ(LitDays("NewHand/Sign"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

  activity.DailySignProgress->Value(6);
  activity.CrossDayHandle();
  EXPECT_EQ(activity.DailySignProgress->Value(), 7);
  for (int day = 2; day <= 7; ++day) activity.SetDailySignRewardState(day);
  EXPECT_TRUE(activity.DetectDailySignRewardOver());
  activity.CrossDayHandle();
  EXPECT_EQ(activity.DailySignProgress->Value(), 1);
  EXPECT_FALSE(activity.GetDailySignRewardState(1)) << "a new cycle can be claimed again";
  EXPECT_FALSE(activity.DetectDailySignRewardOver());
  RestartGame();
  EXPECT_FALSE(Activity().GetDailySignRewardState(7));
}

TEST_F(OfferSystems, DailyGiftsAreDrawnOnceADayAndComeBackAfterMidnight) {
  auto& activity = Activity();
  EXPECT_TRUE(activity.GetBubbleReward(2).empty());
  activity.SetBubbleRewardIndex(2, 1);
  activity.SignGetState(2, true);
  EXPECT_FALSE(activity.GetSignState(2));
  EXPECT_FALSE(framework::Storage::Instance().HasKey("BubbleRewardIndex"));

  activity.SetBubbleRewardIndex(4, 2);
  activity.SetBubbleRewardIndex(4, 0);
  activity.SignGetState(4, true);
  RestartGame();
  EXPECT_EQ(Activity().GetBubbleReward(4), (std::vector<int>{2, 0}));
  EXPECT_TRUE(Activity().GetSignState(4));

  PassMidnightInto(11);
  EXPECT_TRUE(Activity().GetBubbleReward(4).empty());
  EXPECT_FALSE(Activity().GetSignState(4));
  RestartGame();
  EXPECT_TRUE(Activity().GetBubbleReward(4).empty()) << "yesterday's draw is not read back on the new day";
}

TEST_F(OfferSystems, ClaimedOffersUnlockTheAddUpStepsOneByOne) {
  auto& model = app().Model();
  model.PlusPurchaseTime();
  EXPECT_EQ(Activity().GetAddUpRewardGetState(0), 1);
  EXPECT_EQ(Dot("AddUp/0"), 1);
  EXPECT_EQ(Activity().GetAddUpRewardGetState(1), 0);
  Activity().SetAddUpRewardGetState(0, 2);
  EXPECT_EQ(Dot("AddUp/0"), 0);
  for (int i = 0; i < 5; ++i) model.PlusPurchaseTime();
  EXPECT_EQ(Activity().GetAddUpRewardGetState(0), 2) << "a claimed step stays claimed";
  for (int i = 1; i < 5; ++i) EXPECT_EQ(Activity().GetAddUpRewardGetState(i), 1);
  EXPECT_FALSE(Activity().IsAddUpOver());
  for (int i = 1; i < 5; ++i) Activity().SetAddUpRewardGetState(i, 2);
  EXPECT_TRUE(Activity().IsAddUpOver());
  EXPECT_EQ(home::AddUpDataConfig::Instance().All().size(), 5u);
  EXPECT_FALSE(home::AddUpDataConfig::Instance().FirstTopOnReward().empty());
}

TEST_F(OfferSystems, GrowFundStepsAreMarkedOnlyWhileTheFeatureIsOpen) {
  auto& fund = System<home::GrowFundSystem>();
  fund.SetGrowFundRewardState(0, 2);
  EXPECT_FALSE(fund.GetGrowFundRewardState(0, 2)) << "locked feature";
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::GrowFundSystem);
  fund.SetGrowFundRewardState(0, 2);
  fund.SetGrowFundRewardState(2, 10);
  fund.SetGrowFundRewardState(3, 1);
  fund.SetGrowFundRewardState(1, 11);
  EXPECT_TRUE(fund.GetGrowFundRewardState(0, 2));
  EXPECT_FALSE(fund.GetGrowFundRewardState(1, 2)) << "tracks are apart";
  EXPECT_FALSE(fund.GetGrowFundRewardState(3, 1));
  fund.IsBuyFirstGrowFund->Value(true);
  RestartGame();
  auto& again = System<home::GrowFundSystem>();
  EXPECT_TRUE(again.GetGrowFundRewardState(0, 2));
  EXPECT_TRUE(again.GetGrowFundRewardState(2, 10));
  EXPECT_TRUE(again.IsBuyFirstGrowFund->Value());
  EXPECT_FALSE(again.IsBuySecondGrowFund->Value());
  EXPECT_EQ(home::GrowFundDataConfig::Instance().All().size(), 11u);
}

TEST_F(OfferSystems, MonthCardsRunTheirBenefitsAndEndOnce) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::MonthCardSystem);
  auto& patrol = System<home::PatrolSystem>();
  auto& leaf = System<home::LeafSystem>();
  const int quick = patrol.LeafQuicklyPatrolTimes->Value(), maxQuick = patrol.MaxLeafQuicklyPatrolTimes->Value();
  const int maxLeaf = leaf.MaxLeafValue->Value();

  Cards().BuyMonthCard(MonthCardType::Basic);
  EXPECT_EQ(patrol.LeafQuicklyPatrolTimes->Value(), quick + 1);
  EXPECT_FLOAT_EQ(patrol.GainOfReturn->Value(), 0.05f);
  Cards().BuyMonthCard(MonthCardType::Basic);  // claimed again while running: 30 days, no double benefit
  EXPECT_EQ(patrol.MaxLeafQuicklyPatrolTimes->Value(), maxQuick + 1);
  Cards().CountDownData(MonthCardType::Basic).Value(1);
  Cards().CountDown();
  EXPECT_FALSE(Cards().GetMonthCardState(MonthCardType::Basic));
  EXPECT_EQ(patrol.LeafQuicklyPatrolTimes->Value(), quick);
  EXPECT_EQ(patrol.MaxLeafQuicklyPatrolTimes->Value(), maxQuick);
  EXPECT_NEAR(patrol.GainOfReturn->Value(), 0.0f, 1e-6f);

  Cards().BuyMonthCard(MonthCardType::Advanced);
  EXPECT_EQ(leaf.MaxLeafValue->Value(), maxLeaf + 20);
  Cards().CountDownData(MonthCardType::Advanced).Value(2 * 86400);
  Cards().Online(3 * 86400);
  Cards().Online(86400);
  EXPECT_EQ(Cards().GetMonthCardCountDownTime(MonthCardType::Advanced), 0);
  EXPECT_EQ(leaf.MaxLeafValue->Value(), maxLeaf) << "taken back once";
  EXPECT_EQ(patrol.MaxLeafQuicklyPatrolTimes->Value(), maxQuick);

  const int challenges = System<home::DailyChallengeSystem>().MaxChallengeTimes->Value();
  Cards().BuyMonthCard(MonthCardType::Vip);
  EXPECT_EQ(System<home::DailyChallengeSystem>().MaxChallengeTimes->Value(), challenges + 1);
  EXPECT_THROW(Cards().GetMonthCardState(static_cast<MonthCardType>(3)), std::out_of_range);
  EXPECT_THROW(Cards().BuyMonthCard(static_cast<MonthCardType>(-1)), std::out_of_range);
}

TEST_F(OfferSystems, TodaysCardRewardsAreOfferedOnceADayWithTheVipWeekly) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::MonthCardSystem);
  const auto& rows = home::MonthCardDataConfig::Instance().All();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(Cards().CollectDailyRewards().empty()) << "no running card";

  Cards().BuyMonthCard(MonthCardType::Vip);
  EXPECT_TRUE(Cards().IsTodayRewardGot->Value());
  EXPECT_TRUE(Cards().CollectDailyRewards().empty()) << "the claim paid today's reward";

  Cards().Online(7 * 86400);  // seven days later: 23 whole days left
  Cards().CrossDayHandle();
  EXPECT_EQ(Cards().CollectDailyRewards(), (std::vector<RewardData>{rows[2].DailyReward, rows[2].WeakReward}));
  Cards().Online(86400);
  Cards().BuyMonthCard(MonthCardType::Basic);
  Cards().CrossDayHandle();
  EXPECT_EQ(Cards().CollectDailyRewards(), (std::vector<RewardData>{rows[0].DailyReward, rows[2].DailyReward}));

  // Locked feature: the clock's steps leave the cards alone.
  System<home::MonthCardSystem>().IsTodayRewardGot->Value(true);
  framework::Storage::Instance().SetList(home::FunctionOpenSystem::FunctionOpenSystemKey, {99});
  RestartGame();
  const int left = Cards().GetMonthCardCountDownTime(MonthCardType::Vip);
  Cards().CountDown();
  Cards().CrossDayHandle();
  EXPECT_EQ(Cards().GetMonthCardCountDownTime(MonthCardType::Vip), left);
  EXPECT_TRUE(Cards().IsTodayRewardGot->Value());
}

TEST_F(OfferSystems, LimitedBagsComeOneAfterAnotherAndCycleOnceOffered) {
  auto& bags = System<home::LimitedGiftSystem>();
  bags.CountDown();
  bags.Online(500);
  EXPECT_EQ(bags.SingleArmBagRemainTime->Value(), 7200) << "the clock stands still until a bag is offered";
  EXPECT_EQ(bags.GetActiveBagID(), 201);
  EXPECT_TRUE(bags.IsPopHeroBag->Value());
  bags.CountDown();
  EXPECT_EQ(bags.SingleArmBagRemainTime->Value(), 7199) << "the offered bag's time left counts down";

  bags.TempIsShop->Value(true);  // the page's claim
  bags.TempRemainTime->Value(0);
  bags.MechanicalExpertBagRemainTime->Value(0);
  EXPECT_EQ(bags.GetActiveBagID(), 203) << "202 is out of time, 203 stays on offer";
  bags.MechanicalExpertBagRemainTime->Value(5);
  EXPECT_EQ(bags.GetActiveBagID(), 202);

  bags.IsPopHeroBag->Value(true);
  bags.MechanicalExpertBagRemainTime->Value(1);
  bags.MechanicalExpertBagRecoverTime->Value(2);
  bags.CountDown();  // remain 1 -> 0
  bags.CountDown();  // recover 2 -> 1
  EXPECT_EQ(bags.MechanicalExpertBagRemainTime->Value(), 0);
  EXPECT_EQ(bags.MechanicalExpertBagRecoverTime->Value(), 1);
  bags.CountDown();  // rested: back on offer
  EXPECT_EQ(bags.MechanicalExpertBagRemainTime->Value(), 10800);
  EXPECT_EQ(bags.MechanicalExpertBagRecoverTime->Value(), 234000);
  EXPECT_EQ(bags.SingleArmBagRemainTime->Value(), 0) << "a claimed bag does not move";
  bags.Online(1000);
  EXPECT_EQ(bags.MechanicalExpertBagRemainTime->Value(), 9800);
  EXPECT_EQ(bags.BerserkerBagRecoverTime->Value(), 288000) << "recover times do not catch up";

  bags.IsMechanicalExpertBagShop->Value(true);
  bags.IsBerserkerBagShop->Value(true);
  EXPECT_EQ(bags.GetActiveBagID(), 0);
  EXPECT_FALSE(bags.IsPopHeroBag->Value());
}

TEST_F(OfferSystems, FourAdsADayMakeAnAdWatcherAndAClaimMakesABuyer) {
  std::vector<std::string> events;
  auto previous = framework::AnalyticsOutlet::SetSink([&](std::string_view e) { events.emplace_back(e); });
  auto& habit = System<home::UserPurchaseHabitSystem>();
  EXPECT_EQ(habit.CurrentType(), home::UserPurchaseType::Guest);
  EXPECT_EQ(habit.Habit.ToString(), "NormalLevelReviveTime:3\nDailyChallengeReviveTime:6\nTripleCoinADTime:3\nWalletTimePreLevel:3\n");
  EXPECT_EQ(home::PurchaseUser(static_cast<home::UserPurchaseType>(7)).TripleCoinADTime, 0);
  EXPECT_TRUE(habit.HaveTripleTime());

  SetLocalNow(2024, 3, 10, 23, 59, 0);
  for (int i = 0; i < 3; ++i) habit.WatchRewardPlus();
  SetLocalNow(2024, 3, 11, 0, 1, 0);  // the same session, past midnight
  habit.WatchRewardPlus();
  EXPECT_EQ(habit.CurrentType(), home::UserPurchaseType::Guest) << "three ads one day and one the next";

  habit.UserIAPHappen();
  EXPECT_EQ(habit.CurrentType(), home::UserPurchaseType::HighInAppPurchase);
  for (int i = 0; i < 4; ++i) habit.WatchRewardPlus();
  EXPECT_EQ(habit.CurrentType(), home::UserPurchaseType::HighAD) << "a buyer who watches four ads";
  habit.WatchRewardPlus();
  EXPECT_EQ(events, (std::vector<std::string>{"PurchaseHabit_HIAP", "PurchaseHabit_HAD"}));
  EXPECT_EQ(habit.Habit.TripleCoinADTime, 3) << "the limits stay those of the start-up class";
  framework::AnalyticsOutlet::SetSink(previous);
  RestartGame();
  EXPECT_EQ(System<home::UserPurchaseHabitSystem>().Habit.TripleCoinADTime, 5);
}

}  // namespace
