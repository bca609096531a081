#pragma once
// The daily tasks; a value is the index of the task's row in the daily-task table and of its
// counter.
namespace home {

enum class TaskName {
  DailyLoginTasks = 0,
  JoinMainLineTasks = 1,
  JoinChallengeTasks = 2,
  DailyStoreShopTasks = 3,
  EquipReinforceTasks = 4,
  CharacterReinforceTasks = 5,
  OpenTreasureTasks = 6,
  PatrolRewardTasks = 7,
  QuicklyPatrolTask = 8,
  LeafRewardTasks = 9,
  PayForTasks = 10,
};

inline constexpr int kTaskCount = 11;

}  // namespace home
