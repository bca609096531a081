#pragma once
// TaskSystem: the eleven daily tasks, the day's activity points and the five activity chests they
// open. Game events report a task by name; a task's counter stops at its target until collected,
// and collecting moves it one past (so the three states are counter < target, = target, > target).
// Collecting gives the task's activity points; chests open at their points. Everything starts again
// at local midnight. Gated by the task feature (SystemName::TaskSystem), except that the login task
// counts while the feature is still locked.
//
// Stored: "TaskSystem_ActivityDeep" (0), the int lists "DailyTaskStateKey" (11 counters) and
// "ActivityReward" (5 chest flags); a shorter stored list is replaced by zeros.
// Red dots: "DailyTask/Task/<Condition>" per task and "DailyTask/Task/<chest index>" per chest.
#include <memory>
#include <vector>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "home/task_name.h"
#include "home/task_state.h"

namespace home {

class TaskSystem : public framework::QuilSystem {
 public:
  static constexpr const char* DailyTaskStateKey = "DailyTaskStateKey";
  static constexpr const char* ActivityReward = "ActivityReward";
  static constexpr const char* TaskPathLabel = "DailyTask/Task";
  static constexpr int kActivityChestCount = 5;
  static constexpr float MaxActivityDeep = 110.0f;  // the points of a full activity bar

  void Init() override;
  void Destroy() override {}

  // Today's activity points (made by Init).
  std::unique_ptr<framework::PersistenceData<int>> ActivityDeep;

  // A task event: counter + 1 while the task is Unfinished (and the feature unlocked, or the task
  // is the login task); the task's and the chests' red dots follow; stored.
  void SetDailyTaskLabel(TaskName task);
  TaskState GetDailyTaskState(TaskName task) const;
  // Collecting a WaitCollected task: its counter moves one past the target and is stored. False
  // (logged, nothing changed) in any other state. The caller adds the activity points.
  bool GetDailyTaskReward(TaskName task);
  int GetTaskProgressByTaskName(TaskName task) const;
  // Marks chest id (from 1) taken. Refused (false, logged) while the feature is locked, for a chest
  // already taken, or below its points. The caller grants the chest's content.
  bool GetActivityReward(int id);
  // The feature is unlocked and chest id (from 1) is taken today.
  bool DetectActivityReward(int id) const;

  void SetDailyTaskRedPoint(TaskName task);
  void SetDailyTaskRewardRedPoint(int index);
  // Every task's and chest's red dot (home entry).
  void SetRedPoint();
  // Local midnight, while the feature is unlocked: points, counters and chests back to 0; the red
  // dots follow.
  void CrossDayHandle();

 private:
  bool FeatureUnlocked() const;

  std::vector<int> _activityRewardGotLabel;
  std::vector<int> _taskFulfilLabel;
};

}  // namespace home
