// The day clock: one tick per second of game time; a gap after a pause or a restart reaches the
// timed systems through their catch-up step; local midnight runs their day change; each in its
// fixed order. The play-habit statistic counts each hour once per day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.h"
#include "framework/storage.h"
#include "home/function_open_system.h"
#include "home/game_habit_time_helper.h"
#include "home/leaf_system.h"
#include "home/offline_time_manager.h"
#include "home/patrol_system.h"
#include "home/player_system.h"
#include "home_fixture.h"

namespace {

using home::OfflineTimeManager;

class DayClock : public home_test::HomeFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the lines below already use the game's systems.
    HomeFixture::SetUp();
    // A locked patrol accrues nothing, and its steps would then be missing from the record.
    home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::PatrolSystem);
    System<home::LeafSystem>().ConsumeLeaf(10);  // below the ceiling, so energy counts down
    clock = OfflineTimeManager::Instance();
    ASSERT_NE(clock, nullptr);
  }

  // Records which system's step ran, in order, through their stored values' change events.
  void Watch() {
    // The handlers hold this fixture's step list, and a step shows up only through the value it
    // writes. Tests call this after their first tick, so that the opening tick leaves no entries.
    auto& patrol = System<home::PatrolSystem>();
    auto& leaf = System<home::LeafSystem>();
    auto& player = System<home::PlayerSystem>();
    patrol.PatrolSecondTime->OnValueChange.Add([this](int, int) { steps.push_back("patrol"); });
    leaf.RecoverTime->OnValueChange.Add([this](int, int) { steps.push_back("leaf"); });
    player.IsDailyFirstLogin->OnValueChange.Add([this](bool, bool) { steps.push_back("player day"); });
    patrol.LeafQuicklyPatrolTimes->OnValueChange.Add([this](int, int) { steps.push_back("patrol day"); });
    leaf.ADShopTimes->OnValueChange.Add([this](int, int) { steps.push_back("leaf day"); });
  }

  OfflineTimeManager* clock = nullptr;
  std::vector<std::string> steps;
};

TEST_F(DayClock, OneSecondCountsDownAndAGapCatchesUpInOrder) {
  SetLocalNow(2024, 3, 10, 12, 0, 0);
  // Stores 12:00:00 as the last second seen; the next tick measures its gap from there.
  clock->TickCountDown();
  Watch();
  SetLocalNow(2024, 3, 10, 12, 0, 1);
  clock->TickCountDown();
  EXPECT_EQ(steps, (std::vector<std::string>{"patrol", "leaf"}));
  steps.clear();
  SetLocalNow(2024, 3, 10, 12, 10, 1);  // paused for ten minutes
  clock->TickCountDown();
  EXPECT_EQ(steps, (std::vector<std::string>{"patrol", "leaf"}));
  // A new player's 600 s, plus the one-second step, plus the gap of 600 s, makes 1,201.
  EXPECT_EQ(System<home::PatrolSystem>().PatrolSecondTime->Value(), 600 + 1 + 600);
  steps.clear();
  // The gap is now -301 s, and then 0 s for the second tick at the same time; neither may run a
  // step.
  SetLocalNow(2024, 3, 10, 12, 5, 0);  // the clock went back
  clock->TickCountDown();
  SetLocalNow(2024, 3, 10, 12, 5, 0);
  clock->TickCountDown();
  EXPECT_TRUE(steps.empty()) << "no step for a gap of 0 or less";
  // Even without a step the earlier time is stored, so the next gap is counted from 12:05:00. The
  // key is spelled out, so renaming it in the clock fails here.
  EXPECT_EQ(framework::Storage::Instance().GetInt("PersistenceData_System.Int32_OfflineTimeManager_activeTime"),
            framework::DataFormater::NowTimeStamp())
      << "the stored second follows the clock";
}

TEST_F(DayClock, MidnightRunsTheDayChangeOnceBeforeTheCatchUp) {
  SetLocalNow(2024, 3, 10, 23, 59, 59);
  clock->TickCountDown();
  // Cleared first, so that the true value checked below can only come from the day change.
  System<home::PlayerSystem>().IsDailyFirstLogin->Value(false);
  Watch();
  SetLocalNow(2024, 3, 11, 0, 0, 1);
  clock->TickCountDown();
  // All three day changes run before the first catch-up step, each group in its fixed order.
  EXPECT_EQ(steps, (std::vector<std::string>{"player day", "patrol day", "leaf day", "patrol", "leaf"}));
  EXPECT_TRUE(System<home::PlayerSystem>().IsDailyFirstLogin->Value());
  // 23:59:59 to 0:00:01 is 2 s, added after the day change and not wiped by it.
  EXPECT_EQ(System<home::LeafSystem>().RecoverTime->Value(), 2) << "then the catch-up of 2 s";
  steps.clear();
  SetLocalNow(2024, 3, 11, 0, 0, 2);
  clock->TickCountDown();
  EXPECT_EQ(steps, (std::vector<std::string>{"patrol", "leaf"})) << "the day changes once";
}

TEST_F(DayClock, ATickThatLandsOnMidnightStartsTheNewDay) {
  SetLocalNow(2024, 3, 10, 23, 59, 59);
  clock->TickCountDown();
  Watch();
  // The gap is only 1 s, an ordinary tick, yet the date differs: midnight itself belongs to the
  // new day.
  SetLocalNow(2024, 3, 11, 0, 0, 0);
  clock->TickCountDown();
  // Stops the test here, since front and back of an empty vector are undefined.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), "player day");
  EXPECT_EQ(steps.back(), "leaf");
}

TEST_F(DayClock, TheRemainingTimeOfTheDayIsReportedWhenItChanges) {
  std::vector<OfflineTimeManager::TimeSpan> reported;
  clock->OnCountDownTime.Add([&](OfflineTimeManager::TimeSpan left) { reported.push_back(left); });
  SetLocalNow(2024, 3, 10, 23, 0, 0);
  clock->TickCountDown();
  SetLocalNow(2024, 3, 10, 23, 0, 1);
  clock->TickCountDown();
  ASSERT_EQ(reported.size(), 1u);
  // From 23:00:01 to midnight are 3,599 s; the tolerance of one second leaves room for a part of a
  // second.
  EXPECT_NEAR(std::chrono::duration<double>(reported[0]).count(), 3599.0, 1.0);
  const auto left = clock->CrossDayRemainingTime();
  // Writes back the value just read, to show that the setter compares before it raises.
  clock->CrossDayRemainingTime(left);
  EXPECT_EQ(reported.size(), 1u) << "the same span raises nothing";
}

TEST_F(DayClock, FramesTickOncePerSecondOfGameTimeAndALongFrameOnlyOnce) {
  int ticks = 0;
  System<home::LeafSystem>().RecoverTime->OnValueChange.Add([&](int, int) { ++ticks; });
  SetLocalNow(2024, 3, 10, 12, 0, 0);
  // Four frames of 0.25 s make the one second of game time that a tick needs.
  StepFrames(4, 0.25f);  // the first tick stores the second
  SetLocalNow(2024, 3, 10, 12, 0, 1);
  StepFrames(4, 0.25f);
  EXPECT_EQ(ticks, 1);
  engine::Time::setTimeScale(0);
  SetLocalNow(2024, 3, 10, 12, 0, 5);
  // Ten seconds of frames at time scale 0 add no game time, although the wall clock has moved on.
  StepFrames(40, 0.25f);
  EXPECT_EQ(ticks, 1) << "a paused game does not tick";
  engine::Time::setTimeScale(1);
  // 0.75 s of game time is not enough; the fourth frame below completes the second.
  StepFrames(3, 0.25f);
  EXPECT_EQ(ticks, 1);
  StepFrames(1, 0.25f);
  EXPECT_EQ(ticks, 2) << "the catch-up of the paused seconds";
  // The one tick after the pause adds the whole gap from 12:00:01 to 12:00:05, 4 s, to the 1 s
  // from before.
  EXPECT_EQ(System<home::LeafSystem>().RecoverTime->Value(), 1 + 4);
}

class HabitHours : public home_test::HomeFixture {};

TEST_F(HabitHours, EachHourCountsOncePerDayAndTheEarliestBusiestHourWins) {
  EXPECT_EQ(home::GameHabitTimeHelper::GetHourString(), std::string(24, '0'));
  // With all hours equal at zero the earliest one, 0, is returned.
  EXPECT_EQ(home::GameHabitTimeHelper::GetBestActiveHour(), 0);
  home::GameHabitTimeHelper::SaveActiveHour(15);
  home::GameHabitTimeHelper::SaveActiveHour(15);
  home::GameHabitTimeHelper::SaveActiveHour(3);
  // Hours run from 0 to 23; 24 and -1 are ignored, as the unchanged rest of the text shows.
  home::GameHabitTimeHelper::SaveActiveHour(24);
  home::GameHabitTimeHelper::SaveActiveHour(-1);
  // One digit per hour, hour 0 first. Hour 15 was saved twice on the same day and still shows 1.
  EXPECT_EQ(home::GameHabitTimeHelper::GetHourString(), "000100000000000100000000");
  // A new day lets both hours count again, which brings each to 2.
  AdvanceWallClock(std::chrono::hours(24));
  home::GameHabitTimeHelper::SaveActiveHour(15);
  home::GameHabitTimeHelper::SaveActiveHour(3);
  EXPECT_EQ(home::GameHabitTimeHelper::GetBestActiveHour(), 3) << "2 and 2: the earlier hour";
  // Were this counted, hour 15 would have 3 and win over hour 3.
  home::GameHabitTimeHelper::SaveActiveHour(15);
  EXPECT_EQ(home::GameHabitTimeHelper::GetBestActiveHour(), 3) << "already counted today";

  RestartGame();
  EXPECT_EQ(home::GameHabitTimeHelper::GetHourString(), "000200000000000200000000") << "stored";
}

TEST_F(HabitHours, ADamagedHourTextReadsItsDigitsAndZeros) {
  framework::Storage::Instance().SetString("PersistenceData_System.String_GameHabitTimeHelper_persistenceHabitTime",
                                           "12x4");
  // Reads the stored text again, so the damaged value set above takes the place of what was
  // loaded.
  home::GameHabitTimeHelper::InitDic();
  // The x reads as 0, and the 20 hours missing from the short text are filled with zeros.
  EXPECT_EQ(home::GameHabitTimeHelper::GetHourString(), "120400000000000000000000");
  // Hour 3 holds the 4, the largest digit.
  EXPECT_EQ(home::GameHabitTimeHelper::GetBestActiveHour(), 3);
}

}  // namespace
