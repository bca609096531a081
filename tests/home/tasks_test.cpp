// The main-line task chain, the daily tasks with their activity chests, the achievements' layers and
// the daily challenge's attempts, levels and last rewards.
#include <gtest/gtest.h>

#include "framework/player_data_storage.h"
#include "framework/storage.h"
#include "home/achievement_system.h"
#include "home/daily_challenge_data.h"
#include "home/daily_challenge_system.h"
#include "home/daily_task_data.h"
#include "home/function_open_system.h"
#include "home/mainline_task_system.h"
#include "home/map_system.h"
#include "home/offline_time_manager.h"
#include "home/red_dot_manager.h"
#include "home/task_system.h"
#include "home_fixture.h"
#include "support/temp_asset_root.h"

namespace {

using home::AchievementName;
using home::TaskName;
using home::TaskState;
using framework::DailyChallengeType;

// Each test sends game events or claims to a home system, then reads back its progress, its reward
// state and the red dots it lights. Most tests share a pattern: unlock the feature if needed, send
// events, flush the red dots with RefreshDirtyNodes, claim, and restart to see what was stored.
// Day changes are played by moving the local time and ticking the offline clock on both sides of
// midnight. Expected targets come partly from the real config tables, so a change to those tables
// can fail a test without any code change.
class Tasks : public home_test::HomeFixture {
 protected:
  // The accessors look the system up on every call, so no test carries a system reference across
  // RestartGame.
  home::MainlineTaskSystem& chain() { return System<home::MainlineTaskSystem>(); }
  home::TaskSystem& tasks() { return System<home::TaskSystem>(); }
  home::AchievementSystem& achievements() { return System<home::AchievementSystem>(); }
  home::DailyChallengeSystem& challenge() { return System<home::DailyChallengeSystem>(); }
  // Without this call OpenTreasureTasks and NumberOfOpenTreasure both stay at 0, so a test that
  // expects their progress has to unlock first.
  static void UnlockTasks() { home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::TaskSystem); }
  static int Dot(std::string_view path) { return home::RedDotManager::Instance()->GetValue(path); }
};

// ---- main-line chain ----------------------------------------------------------------------------

TEST_F(Tasks, EventsAdvanceTheirTaskWhetherOrNotItIsCurrentAndClaimingMovesTheChainOn) {
  ASSERT_EQ(chain().CurrentSortID(), 1);
  const home::MainlineTaskData* first = chain().GetCurrentTaskData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(chain().CurrentTaskIndex(), first->InitID);

  // The last argument chooses between adding (true) and overwriting (false). Task 5 goes to 15 and
  // then down to 12, whereas an achievement event sent with false would keep the higher number.
  chain().DoTask(4, 3, true);
  chain().DoTask(7, 3, true);
  EXPECT_EQ(chain().GetTaskProgressByID(4), 3) << "task 4 counts before it comes up";
  chain().DoTask(5, 15, false);
  chain().DoTask(5, 12, false);
  EXPECT_EQ(chain().GetTaskProgressByID(5), 12) << "a set, not a best";

  EXPECT_FALSE(chain().IsCurrentTaskComplete());
  // The events for tasks 4, 5 and 7 left the current task unfinished. Adding the row's whole
  // target in one event is enough to complete it.
  chain().DoTask(first->InitID, first->TaskProgrem, true);
  EXPECT_TRUE(chain().IsCurrentTaskComplete());
  chain().AddTaskLabel();
  EXPECT_EQ(chain().CurrentSortID(), 2);

  RestartGame();
  EXPECT_EQ(chain().CurrentSortID(), 2);
  EXPECT_EQ(chain().GetTaskProgressByID(4), 3);
  EXPECT_EQ(chain().GetTaskProgressByID(5), 12);
}

TEST_F(Tasks, TheChainEndsAfterItsLastRowAndIgnoresUnknownIds) {
  const int rows = static_cast<int>(home::MainlineTaskDataConfig::Instance().All().size());
  ASSERT_GE(rows, 23) << "the events name tasks up to 23";
  // The position starts at 1, so `rows` calls bring it to rows + 1 and the three extra ones must
  // change nothing: with 23 rows, 26 calls stop at 24. AddTaskLabel does not ask for the task to
  // be complete, as no progress is made here.
  for (int i = 0; i < rows + 3; ++i) chain().AddTaskLabel();
  EXPECT_EQ(chain().CurrentSortID(), rows + 1) << "never past the end";
  EXPECT_TRUE(chain().IsAllTaskComplete());
  EXPECT_EQ(chain().GetCurrentTaskData(), nullptr);
  EXPECT_EQ(chain().CurrentTaskIndex(), 0);

  home_test::ConsoleLines console;
  // Ids begin at 1, so 0 and rows + 1 lie just outside either end of the table. Each must log one
  // line and store no progress.
  chain().DoTask(0, 1, true);
  chain().DoTask(rows + 1, 1, true);
  EXPECT_EQ(console.Count("No main-line task"), 2);
  EXPECT_EQ(chain().GetTaskProgressByID(rows + 1), 0);
}

TEST_F(Tasks, TheFirstDistinctBuildingsOfTypeOneRowsCountAsUnlocked) {
  test_support::TempAssetRoot root;
  // Row 2 is skipped for its type and row 3 because it repeats tag 3, which leaves 3, 1, 5 in
  // table order. The order matters: the tags are not sorted.
  root.Write("config/MainlineTaskDataConfig.json", R"([
    {"InitID": 1, "TaskType": 1, "TaskGuideTag": 3, "TaskProgrem": 1},
    {"InitID": 2, "TaskType": 0, "TaskGuideTag": 4, "TaskProgrem": 5},
    {"InitID": 3, "TaskType": 1, "TaskGuideTag": 3, "TaskProgrem": 1},
    {"InitID": 4, "TaskType": 1, "TaskGuideTag": 1, "TaskProgrem": 1},
    {"InitID": 5, "TaskType": 1, "TaskGuideTag": 5, "TaskProgrem": 1}])");
  // The config is a singleton that may already hold the real table. Freeing it makes the next
  // Instance() load the five rows above, and Init() then runs against them.
  home::MainlineTaskDataConfig::FreeInstance();
  chain().Init();
  struct Case {
    int built;
    std::vector<int> unlocked;
  };
  // The building count is how many distinct tags to take from the front: 2 gives {3, 1}. A count
  // of 9 exceeds the three there are and simply gives them all.
  for (const Case& c : {Case{0, {}}, Case{2, {3, 1}}, Case{9, {3, 1, 5}}}) {
    System<home::MapSystem>().BuildUnlockLabel->Value(c.built);
    chain().GetUnlockBuildID();
    EXPECT_EQ(chain().UnlockID(), c.unlocked) << c.built << " built";
  }
  // The list still holds {3, 1, 5} from the last case, and GetUnlockBuildID is not called here.
  // Only a rebuild inside DoTask can drop tag 5.
  System<home::MapSystem>().BuildUnlockLabel->Value(2);
  chain().DoTask(2, 1, true);  // every event rebuilds the list
  // Arguments are one less than the tags: 0 finds tag 1 and 2 finds tag 3, while 4 stands for tag
  // 5, which is no longer in the list.
  EXPECT_TRUE(chain().DetectUnlockBuild(0));
  EXPECT_TRUE(chain().DetectUnlockBuild(2));
  EXPECT_FALSE(chain().DetectUnlockBuild(4));
  // Drops the five-row table so that later tests load the real one again.
  home::MainlineTaskDataConfig::FreeInstance();
}

// ---- daily tasks --------------------------------------------------------------------------------

TEST_F(Tasks, ADailyTaskStopsAtItsTargetUntilCollectedAndThenIgnoresEvents) {
  UnlockTasks();
  // The row at position 1 has to be the one JoinMainLineTasks uses, as its target and Condition
  // are compared with that task's progress and dot.
  const home::DailyTaskData* row = home::DailyTaskDataConfig::Instance().GetByPosition(1);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->TaskTimes, 3);
  // Five events against a target of 3: the last two must be dropped. A count of 4 would read as
  // already collected.
  for (int i = 0; i < 5; ++i) tasks().SetDailyTaskLabel(TaskName::JoinMainLineTasks);
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::JoinMainLineTasks), 3);
  EXPECT_EQ(tasks().GetDailyTaskState(TaskName::JoinMainLineTasks), TaskState::WaitCollected);
  home::RedDotManager::Instance()->RefreshDirtyNodes();
  EXPECT_EQ(Dot("DailyTask/Task/" + row->Condition), 1);

  EXPECT_TRUE(tasks().GetDailyTaskReward(TaskName::JoinMainLineTasks));
  // Collecting is stored in the progress number itself, as target + 1. With a target of 3, 0 to 2
  // is unfinished, 3 waits to be collected and 4 is done, so one list holds both progress and
  // state.
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::JoinMainLineTasks), 4);
  EXPECT_EQ(tasks().GetDailyTaskState(TaskName::JoinMainLineTasks), TaskState::AlreadyComplete);
  // Read without another RefreshDirtyNodes, so the claim itself has to leave the dot up to date.
  EXPECT_EQ(Dot("DailyTask/Task/" + row->Condition), 0);
  tasks().SetDailyTaskLabel(TaskName::JoinMainLineTasks);
  EXPECT_FALSE(tasks().GetDailyTaskReward(TaskName::JoinMainLineTasks)) << "collected once only";
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::JoinMainLineTasks), 4);
  EXPECT_FALSE(tasks().GetDailyTaskReward(TaskName::PayForTasks)) << "an unfinished task gives nothing";
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::PayForTasks), 0);

  RestartGame();
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::JoinMainLineTasks), 4);
}

TEST_F(Tasks, OnlyTheLoginTaskCountsWhileTheFeatureIsLocked) {
  tasks().SetDailyTaskLabel(TaskName::DailyLoginTasks);
  tasks().SetDailyTaskLabel(TaskName::OpenTreasureTasks);
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::DailyLoginTasks), 1);
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::OpenTreasureTasks), 0);
}

TEST_F(Tasks, ActivityPointsLightTheChestsTheyReachAndAChestIsTakenOnce) {
  UnlockTasks();
  tasks().ActivityDeep->Value(60);
  home::RedDotManager::Instance()->RefreshDirtyNodes();
  // 60 points reach the first three chests; the fourth needs 80.
  const std::vector<int> expected = {1, 1, 1, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Dot("DailyTask/Task/" + std::to_string(i)), expected[i]) << "chest " << i;

  EXPECT_FALSE(tasks().GetActivityReward(4)) << "80 points needed";
  // Chests are claimed by a number starting at 1, while their dots and stored flags start at 0.
  // Chest 3 therefore clears dot 2 and sets the third entry of the list.
  EXPECT_TRUE(tasks().GetActivityReward(3));
  EXPECT_TRUE(tasks().DetectActivityReward(3));
  EXPECT_FALSE(tasks().GetActivityReward(3)) << "taken today";
  EXPECT_EQ(Dot("DailyTask/Task/2"), 0);
  EXPECT_EQ(framework::PlayerDataStorage::GetListState(home::TaskSystem::ActivityReward),
            (std::vector<int>{0, 0, 1, 0, 0}));
}

TEST_F(Tasks, TheDayChangeStartsTheDailyTasksAgain) {
  UnlockTasks();
  SetLocalNow(2024, 5, 1, 23, 59, 58);
  auto* clock = home::OfflineTimeManager::Instance();
  // Ticks while it is still 1 May, so that the tick at 00:00:01 has a day change to notice.
  clock->TickCountDown();
  tasks().SetDailyTaskLabel(TaskName::PatrolRewardTasks);
  tasks().ActivityDeep->Value(40);
  ASSERT_TRUE(tasks().GetActivityReward(1));
  SetLocalNow(2024, 5, 2, 0, 0, 1);
  clock->TickCountDown();
  EXPECT_EQ(tasks().ActivityDeep->Value(), 0);
  EXPECT_EQ(tasks().GetTaskProgressByTaskName(TaskName::PatrolRewardTasks), 0);
  EXPECT_FALSE(tasks().DetectActivityReward(1));
  // The restart shows that the reset reached storage too, and not just the values in memory.
  RestartGame();
  EXPECT_EQ(framework::PlayerDataStorage::GetListState(home::TaskSystem::DailyTaskStateKey),
            std::vector<int>(11, 0));
}

TEST_F(Tasks, AShortStoredListIsReplacedByZeros) {
  // Eight entries for eleven tasks. The list is not padded: even the first eight tasks lose their
  // stored 1 and read 0.
  framework::PlayerDataStorage::SetListState(home::TaskSystem::DailyTaskStateKey, {1, 1, 1, 1, 1, 1, 1, 1});
  framework::PlayerDataStorage::SetListState(home::AchievementSystem::AchievementValueKey, {5, 5});
  RestartGame();
  for (int i = 0; i < 11; ++i) EXPECT_EQ(tasks().GetTaskProgressByTaskName(static_cast<TaskName>(i)), 0);
  EXPECT_EQ(achievements().GetAchievementValue(AchievementName::Recharge), 0);
}

// ---- achievements -------------------------------------------------------------------------------

TEST_F(Tasks, AchievementLayersAreReachedCollectedAndFinished) {
  achievements().ExecuteAchievement(AchievementName::NumberOfOpenTreasure, 9, true);
  EXPECT_EQ(achievements().GetAchievementValue(AchievementName::NumberOfOpenTreasure), 0) << "feature locked";
  UnlockTasks();

  const auto& table = home::AchievementDataConfig::Instance();
  const auto& layers = table.GetAchievement(AchievementName::NumberOfOpenTreasure).AchievementDatas;
  ASSERT_EQ(layers.size(), 3u);
  const int first = layers[0]->AchievementTimes;
  // One short of the first layer. The 9 sent while locked must be gone for good, since adding it
  // now would already reach the layer.
  achievements().ExecuteAchievement(AchievementName::NumberOfOpenTreasure, first - 1, true);
  EXPECT_EQ(achievements().GetDailyRewardState(AchievementName::NumberOfOpenTreasure), TaskState::Unfinished);
  achievements().ExecuteAchievement(AchievementName::NumberOfOpenTreasure, 1, true);
  EXPECT_EQ(achievements().GetDailyRewardState(AchievementName::NumberOfOpenTreasure), TaskState::WaitCollected);
  home::RedDotManager::Instance()->RefreshDirtyNodes();
  EXPECT_EQ(Dot("DailyTask/Achievement/NumberOfOpenTreasure"), 1) << "reached exactly";

  EXPECT_TRUE(achievements().GetAchievementReward(AchievementName::NumberOfOpenTreasure));
  EXPECT_FALSE(achievements().GetAchievementReward(AchievementName::NumberOfOpenTreasure)) << "next layer not due";
  EXPECT_EQ(achievements().GetAchievementLayer(AchievementName::NumberOfOpenTreasure), 1);
  EXPECT_EQ(Dot("DailyTask/Achievement/NumberOfOpenTreasure"), 0);

  // Enough for both remaining layers, yet each claim takes a single layer, so two claims are
  // needed to go from layer 1 to 3. Claiming does not use up the value, which is why the third
  // layer is due with no new event.
  achievements().ExecuteAchievement(AchievementName::NumberOfOpenTreasure, 100000, true);
  EXPECT_TRUE(achievements().GetAchievementReward(AchievementName::NumberOfOpenTreasure));
  EXPECT_EQ(Dot("DailyTask/Achievement/NumberOfOpenTreasure"), 1) << "the third layer is due at once";
  EXPECT_TRUE(achievements().GetAchievementReward(AchievementName::NumberOfOpenTreasure));
  EXPECT_EQ(achievements().GetDailyRewardState(AchievementName::NumberOfOpenTreasure), TaskState::AlreadyComplete);
  const int value = achievements().GetAchievementValue(AchievementName::NumberOfOpenTreasure);
  achievements().ExecuteAchievement(AchievementName::NumberOfOpenTreasure, 5, true);
  EXPECT_EQ(achievements().GetAchievementValue(AchievementName::NumberOfOpenTreasure), value) << "finished";
  // A layer past the end gives the last row. The finished achievement itself stands at layer 3,
  // one beyond the last index, 2.
  EXPECT_EQ(table.GetAchievementDataByName(AchievementName::NumberOfOpenTreasure, 7), layers[2]) << "last row";

  RestartGame();
  EXPECT_EQ(achievements().GetAchievementLayer(AchievementName::NumberOfOpenTreasure), 3);
}

TEST_F(Tasks, ABestValueAchievementKeepsItsBestAndBattleEventsLightNoDot) {
  UnlockTasks();
  // With false the higher value wins, so the later 7 leaves the 9 in place.
  achievements().ExecuteAchievement(AchievementName::LevelOfEquip, 9, false);
  achievements().ExecuteAchievement(AchievementName::LevelOfEquip, 7, false);
  EXPECT_EQ(achievements().GetAchievementValue(AchievementName::LevelOfEquip), 9);
  // The reward becomes due, but this call lights no dot even after a refresh; SetRedPoint has to
  // be called to show it.
  achievements().ExecuteDailyAchievement(AchievementName::InGameKillTree, 1000, false);
  EXPECT_EQ(achievements().GetDailyRewardState(AchievementName::InGameKillTree), TaskState::WaitCollected);
  home::RedDotManager::Instance()->RefreshDirtyNodes();
  EXPECT_EQ(Dot("DailyTask/Achievement/InGameKillTree"), 0);
  achievements().SetRedPoint();
  EXPECT_EQ(Dot("DailyTask/Achievement/InGameKillTree"), 1) << "the home entry shows it";
}

TEST_F(Tasks, TheRewardLayerOfAScore) {
  const auto& table = home::AchievementDataConfig::Instance();
  const auto& layers = table.GetAchievement(AchievementName::NumberOfLogin).AchievementDatas;  // 3, 7, 30
  ASSERT_EQ(layers.size(), 3u);
  struct Case {
    int score, layer;
  };
  // Below the last threshold the result is the index of the highest one reached: 7 gives 1, and 29
  // stays there. 31 gives 3, the number of rows, which is not a valid index.
  for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{7, 1}, Case{29, 1}, Case{30, 0}, Case{31, 3}})
    EXPECT_EQ(table.GetRewardLayer(AchievementName::NumberOfLogin, c.score), c.layer) << c.score;
}

// ---- daily challenge ----------------------------------------------------------------------------

TEST_F(Tasks, ChallengeAttemptsComeBackAtTheDayChange) {
  for (auto type : {DailyChallengeType::Coin, DailyChallengeType::Equip, DailyChallengeType::Paper,
                    DailyChallengeType::Core})
    EXPECT_EQ(challenge().GetTimesByType(type), 2);
  EXPECT_EQ(challenge().GetTimesByType(static_cast<DailyChallengeType>(0)), 2);
  challenge().CoinChallengeTimes->Value(0);
  // Coins at 0 and equipment at 1 differ from the other counters, so the next check can tell which
  // one type 0 reads. While all stood at 2 it could not.
  challenge().EquipChallengeTimes->Value(1);
  EXPECT_EQ(challenge().GetTimesByType(static_cast<DailyChallengeType>(0)), 0) << "another value reads the coins";

  SetLocalNow(2024, 5, 1, 23, 59, 59);
  auto* clock = home::OfflineTimeManager::Instance();
  clock->TickCountDown();
  // Raised between the two ticks, so the refill must read the maximum at the day change. Both
  // counters are set to 3, whether they stood at 0 or 1.
  challenge().MaxChallengeTimes->Value(3);  // a VIP card running
  SetLocalNow(2024, 5, 2, 0, 0, 0);
  clock->TickCountDown();
  EXPECT_EQ(challenge().GetTimesByType(DailyChallengeType::Coin), 3);
  EXPECT_EQ(challenge().GetTimesByType(DailyChallengeType::Equip), 3);
}

TEST_F(Tasks, AWinPassesALevelOfItsTypeAndKeepsItsRewardForTheSweep) {
  challenge().CurrentSelectChallengeType = DailyChallengeType::Equip;
  EXPECT_FALSE(challenge().GetLastReward().has_value());
  challenge().PassDailyChallenge();
  challenge().RecordReward({51, 2});
  challenge().PassDailyChallenge();
  EXPECT_EQ(challenge().GetDailyChallengeLevelByType(), 2);
  EXPECT_EQ(challenge().GetLastReward(), framework::RewardData(51, 2));
  // The key is spelled out because renaming it would leave existing saves unread.
  EXPECT_TRUE(framework::Storage::Instance().HasKey("DailyChallengeSystem_Equip2"));

  challenge().CurrentSelectChallengeType = DailyChallengeType::Coin;
  EXPECT_EQ(challenge().GetDailyChallengeLevelByType(), 0);
  EXPECT_FALSE(challenge().GetLastReward().has_value()) << "per type";

  // 7 is none of the four types. Reading the level falls back to 0, and the read and the win each
  // log one line, hence the count of 2.
  challenge().CurrentSelectChallengeType = static_cast<DailyChallengeType>(7);
  home_test::ConsoleLines console;
  EXPECT_EQ(challenge().GetDailyChallengeLevelByType(), 0);
  challenge().PassDailyChallenge();
  EXPECT_EQ(console.Count("CurrentSelectChallengeType"), 2) << "a bad type is logged, not thrown";

  RestartGame();
  // Selected again after the restart, so the test does not depend on the selection being stored.
  challenge().CurrentSelectChallengeType = DailyChallengeType::Equip;
  EXPECT_EQ(challenge().GetDailyChallengeLevelByType(), 2);
  EXPECT_EQ(challenge().GetLastReward(), framework::RewardData(51, 2));
}

TEST_F(Tasks, TheEntryChapterFollowsTheSelectedTypeAndTheTablesHoldEachRun) {
  struct Case {
    DailyChallengeType type;
    int entry;
  };
  // Core comes last on purpose: its entry, 19, is what the check after the loop expects to find
  // untouched.
  for (const Case& c : {Case{DailyChallengeType::Coin, 1}, Case{DailyChallengeType::Equip, 9},
                        Case{DailyChallengeType::Paper, 14}, Case{DailyChallengeType::Core, 19}}) {
    challenge().CurrentSelectChallengeType = c.type;
    challenge().TempleSetEnterLevelID();
    EXPECT_EQ(challenge().EnterChapterID.Value(), c.entry);
    const home::DailyChallengeLevelData* run = home::DailyChallengeLevelConfig::Instance().GetConfigByID(c.entry);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->Type, c.type);
    EXPECT_FALSE(run->PassRewards.empty());
    for (const auto* row : home::DailyChallengeDataConfig::Instance().GetDataByType(c.type)) EXPECT_EQ(row->Type, c.type);
  }
  // GetTimesByType treats type 0 as coins, but here it matches nothing and the previous entry
  // chapter stays.
  challenge().CurrentSelectChallengeType = static_cast<DailyChallengeType>(0);
  challenge().TempleSetEnterLevelID();
  EXPECT_EQ(challenge().EnterChapterID.Value(), 19) << "unchanged";
  EXPECT_EQ(home::DailyChallengeTypeExtend::GetLocalizationString(DailyChallengeType::Paper), "drawing");
}

}  // namespace
