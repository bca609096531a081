// Energy refills one point per ten minutes up to its ceiling, while the game runs and while it is
// closed; the patrol accrues seconds while its feature is unlocked, up to 16 hours.
#include <gtest/gtest.h>

#include "home/function_open_system.h"
#include "home/leaf_system.h"
#include "home/offline_time_manager.h"
#include "home/patrol_system.h"
#include "home/red_dot_manager.h"
#include "home_fixture.h"

namespace {

class Energy : public home_test::HomeFixture {
 protected:
  home::LeafSystem& leaf() { return System<home::LeafSystem>(); }
  // Energy set to `value` of the ceiling 30, with `recover` seconds accrued.
  void Set(int value, int recover) {
    // Energy is changed by a difference, so this also lowers it: from 30 to 20 adds -10.
    leaf().AddLeaf(value - leaf().LeafValue());
    leaf().RecoverTime->Value(recover);
  }
};

TEST_F(Energy, CountDownAddsAPointEveryTenMinutesBelowTheCeiling) {
  Set(29, 599);
  // This is the 600th second: it gives the point and starts the accrued seconds again at 0.
  leaf().CountDown();
  EXPECT_EQ(leaf().LeafValue(), 30);
  EXPECT_EQ(leaf().RecoverTime->Value(), 0);
  // At the ceiling a count-down step adds neither energy nor seconds.
  leaf().CountDown();
  EXPECT_EQ(leaf().LeafValue(), 30);
  EXPECT_EQ(leaf().RecoverTime->Value(), 0) << "full energy keeps the accrued seconds";
}

TEST_F(Energy, CatchUpAddsWholePeriodsUpToTheCeilingAndKeepsTheRest) {
  struct Case {
    int energy, pass, energyAfter, recoverAfter;
  };
  // 3,700 s are 6 periods and 100 s, so 20 becomes 26 with 100 left. 36,000 s are 60 periods, cut
  // off at 30. Energy already above the ceiling, 45, is not pulled down. At a full 30 the catch-up
  // still keeps its 599 s, unlike the count-down step.
  for (const Case& c : {Case{20, 3700, 26, 100}, Case{25, 36000, 30, 0}, Case{45, 3700, 45, 100}, Case{30, 599, 30, 599}}) {
    Set(c.energy, 0);
    leaf().Online(c.pass);
    EXPECT_EQ(leaf().LeafValue(), c.energyAfter) << c.energy << " + " << c.pass << " s";
    EXPECT_EQ(leaf().RecoverTime->Value(), c.recoverAfter) << c.energy << " + " << c.pass << " s";
  }
  // Seconds piled up beyond a period turn into points one per count-down step.
  Set(20, 1250);
  leaf().CountDown();
  EXPECT_EQ(leaf().LeafValue(), 21);
  // 1,250 + 1 - 600 = 651: more than a whole period is left, and it waits for the next step.
  EXPECT_EQ(leaf().RecoverTime->Value(), 651);
}

TEST_F(Energy, SpendingHasNoFloorAndPurchasesRefillAtMidnight) {
  Set(3, 0);
  leaf().ConsumeLeaf(5);
  EXPECT_EQ(leaf().LeafValue(), -2) << "the callers test before spending";
  std::vector<std::pair<int, int>> changes;
  const auto token = leaf().RegisterLeafChangeAction([&](int o, int n) { changes.emplace_back(o, n); });
  leaf().AddLeaf(7);
  leaf().UnregisterLeafChangeAction(token);
  // Comes after the handler is unregistered, so the list must still hold a single pair.
  leaf().AddLeaf(1);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-2, 5}}));

  leaf().ADShopTimes->Value(0);
  // Starts at 1 and the other at 0; both end at 3, so the day change sets the allowance and does
  // not add to it.
  leaf().DiamondShopTimes->Value(1);
  leaf().CrossDayHandle();
  EXPECT_EQ(leaf().ADShopTimes->Value(), 3);
  EXPECT_EQ(leaf().DiamondShopTimes->Value(), 3);
}

TEST_F(Energy, TheTimeTheGameWasClosedRefillsEnergyAtTheNextLaunch) {
  SetLocalNow(2024, 3, 10, 12, 0, 0);
  home::OfflineTimeManager::Instance()->TickCountDown();  // the last second seen
  Set(20, 0);
  RestartGame();
  SetLocalNow(2024, 3, 10, 13, 1, 40);  // 3,700 s later
  // The first tick after the launch measures its gap from the second stored before the restart.
  home::OfflineTimeManager::Instance()->TickCountDown();
  EXPECT_EQ(leaf().LeafValue(), 26);
  EXPECT_EQ(leaf().RecoverTime->Value(), 100);
}

TEST_F(Energy, ALaunchTheNextMorningRunsTheDayChangeOnceThenCatchesUp) {
  SetLocalNow(2024, 3, 10, 23, 0, 0);
  home::OfflineTimeManager::Instance()->TickCountDown();
  Set(10, 0);
  leaf().ADShopTimes->Value(0);
  RestartGame();
  int dayChanges = 0;
  // Subscribed after the restart and before the tick, so it counts the day changes of this launch.
  leaf().ADShopTimes->OnValueChange.Add([&](int, int) { ++dayChanges; });
  SetLocalNow(2024, 3, 11, 7, 0, 0);  // 8 hours later, the next day
  home::OfflineTimeManager::Instance()->TickCountDown();
  EXPECT_EQ(dayChanges, 1);
  EXPECT_EQ(leaf().ADShopTimes->Value(), 3);
  // Eight hours are 28,800 s or 48 periods; 10 + 48 would be 58.
  EXPECT_EQ(leaf().LeafValue(), 30) << "48 periods, capped at the ceiling";
}

class Patrol : public home_test::HomeFixture {
 protected:
  home::PatrolSystem& patrol() { return System<home::PatrolSystem>(); }
};

TEST_F(Patrol, NothingAccruesWhileTheFeatureIsLocked) {
  EXPECT_EQ(patrol().PatrolSecondTime->Value(), 600) << "a new player starts with 10 minutes";
  patrol().CountDown();
  patrol().Online(5000);
  // Set to 0 so that a refill by the day change below would show.
  patrol().LeafQuicklyPatrolTimes->Value(0);
  patrol().CrossDayHandle();
  EXPECT_EQ(patrol().PatrolSecondTime->Value(), 600);
  EXPECT_EQ(patrol().LeafQuicklyPatrolTimes->Value(), 0);
}

TEST_F(Patrol, SecondsAccrueUpToSixteenHoursAndAllowancesRefillAtMidnight) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::PatrolSystem);
  patrol().PatrolSecondTime->Value(57599);
  // The first step reaches 57,600 s, which is 16 hours; the second must add nothing.
  patrol().CountDown();
  patrol().CountDown();
  EXPECT_EQ(patrol().PatrolSecondTime->Value(), 57600);
  patrol().PatrolSecondTime->Value(0);
  // A catch-up far beyond the cap ends exactly on it as well.
  patrol().Online(100000);
  EXPECT_EQ(patrol().PatrolSecondTime->Value(), 57600);

  // The refill goes to this stored maximum and not to a fixed number, hence a value chosen by the
  // test.
  patrol().MaxLeafQuicklyPatrolTimes->Value(5);
  patrol().LeafQuicklyPatrolTimes->Value(0);
  // True means today's ad patrol is used; the day change clears it.
  patrol().IsDailyAdQuicklyPatrol->Value(true);
  patrol().CrossDayHandle();
  EXPECT_EQ(patrol().LeafQuicklyPatrolTimes->Value(), 5);
  EXPECT_FALSE(patrol().IsDailyAdQuicklyPatrol->Value());
}

TEST_F(Patrol, ACatchUpPastOneHourInTheHomeLightsTheRedDot) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::PatrolSystem);
  home::RedDotManager& redDots = *home::RedDotManager::Instance();
  patrol().PatrolSecondTime->Value(0);
  patrol().Online(3601);
  EXPECT_EQ(redDots.GetValue("Patrol"), 0) << "only in the home scene";
  EnterHomeScene();
  // Back to 0, so that the next call lands on exactly 3,600.
  patrol().PatrolSecondTime->Value(0);
  patrol().Online(3600);
  EXPECT_EQ(redDots.GetValue("Patrol"), 0) << "exactly one hour is not past it";
  // A catch-up of one second is enough: what counts is the accrued total, now 3,601, and not the
  // length of the gap.
  patrol().Online(1);
  EXPECT_EQ(redDots.GetValue("Patrol"), 1);
}

}  // namespace
