/*
 * Tracks daily tasks and activity chests in two stored lists and mirrors them into red dots. One
 * counter per task carries both progress and claim state: below TaskTimes it is progress, equal to
 * it the reward waits, and above it the reward is taken. Chests use a 0 or 1 flag and compare
 * ActivityDeep with the row's threshold. Methods that change a list also refresh the dots
 * concerned and write the list back.
 */
#include "home/task_system.h"

#include <string>

#include "framework/ldebug.h"
#include "home/daily_task_data.h"
#include "home/function_open_system.h"
#include "home/red_dot_manager.h"
#include "home/stored_list.h"

namespace home {
namespace {

int IndexOf(TaskName task) { return static_cast<int>(task); }

// Without a manager the dot update is dropped; SetRedPoint can rebuild the dots later from the
// stored state.
void SetTaskDot(const std::string& path, bool on) {
  if (RedDotManager* redDots = RedDotManager::Instance()) redDots->ChangeValue(path, on ? 1 : 0);
}

}  // namespace

void TaskSystem::Init() {
  ActivityDeep = std::make_unique<framework::PersistenceData<int>>("TaskSystem_ActivityDeep", 0);
  _activityRewardGotLabel = ReadFixedList(ActivityReward, kActivityChestCount);
  _taskFulfilLabel = ReadFixedList(DailyTaskStateKey, kTaskCount);
  // Points collected on the task page may open a chest at once.
  ActivityDeep->OnValueChange.Add([this](int, int) {
    for (int i = 0; i < kActivityChestCount; ++i) SetDailyTaskRewardRedPoint(i);
  });
}

bool TaskSystem::FeatureUnlocked() const { return FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::TaskSystem); }

void TaskSystem::SetDailyTaskLabel(TaskName task) {
  const int index = IndexOf(task);
  if (index < 0 || index >= kTaskCount) return;
  // The login task is exempt from the lock, so a login counts even before the feature opens.
  if (task != TaskName::DailyLoginTasks && !FeatureUnlocked()) return;
  // Stops the counter at TaskTimes. With a target of 3, a fourth event would otherwise make it 4,
  // which reads as already collected and loses the reward.
  if (GetDailyTaskState(task) != TaskState::Unfinished) return;
  _taskFulfilLabel[index] += 1;
  SetDailyTaskRedPoint(task);
  for (int i = 0; i < kActivityChestCount; ++i) SetDailyTaskRewardRedPoint(i);
  WriteList(DailyTaskStateKey, _taskFulfilLabel);
}

TaskState TaskSystem::GetDailyTaskState(TaskName task) const {
  const int index = IndexOf(task);
  const DailyTaskData* row = DailyTaskDataConfig::Instance().GetByPosition(index);
  if (!row || index >= kTaskCount) {
    // Without its row a task can be neither reached nor collected.
    framework::LDebug::LogError("TaskSystem", "No daily-task row for task " + std::to_string(index));
    // This state makes both SetDailyTaskLabel and GetDailyTaskReward refuse the task.
    return TaskState::AlreadyComplete;
  }
  const int counter = _taskFulfilLabel[index];
  if (counter < row->TaskTimes) return TaskState::Unfinished;
  // With TaskTimes 3, a counter of 2 is unfinished, 3 waits for collection and 4 is complete.
  return counter == row->TaskTimes ? TaskState::WaitCollected : TaskState::AlreadyComplete;
}

bool TaskSystem::GetDailyTaskReward(TaskName task) {
  if (GetDailyTaskState(task) != TaskState::WaitCollected) {
    framework::LDebug::LogError("TaskSystem", "Task " + std::to_string(IndexOf(task)) + " has no reward to collect");
    return false;
  }
  // The extra step past TaskTimes is the taken mark. Nothing is granted here; true tells the
  // caller that the claim was recorded.
  _taskFulfilLabel[IndexOf(task)] += 1;
  SetDailyTaskRedPoint(task);
  WriteList(DailyTaskStateKey, _taskFulfilLabel);
  return true;
}

// Returns the raw counter, so a collected task with a target of 3 reports 4.
int TaskSystem::GetTaskProgressByTaskName(TaskName task) const {
  const int index = IndexOf(task);
  return index >= 0 && index < kTaskCount ? _taskFulfilLabel[index] : 0;
}

bool TaskSystem::GetActivityReward(int id) {
  // Chest ids count from 1, the flags and dots from 0: id 1 is index 0. In the condition below,
  // the row and index tests must stay ahead of the flag and threshold reads that depend on them.
  const int index = id - 1;
  const ActivityPackData* row = ActivityPackDataConfig::Instance().GetByPosition(index);
  if (!FeatureUnlocked() || !row || index >= kActivityChestCount || _activityRewardGotLabel[index] != 0 ||
      ActivityDeep->Value() < row->Activity) {
    framework::LDebug::LogError("TaskSystem", "Activity chest " + std::to_string(id) + " cannot be taken");
    return false;
  }
  _activityRewardGotLabel[index] = 1;
  SetDailyTaskRewardRedPoint(index);
  WriteList(ActivityReward, _activityRewardGotLabel);
  return true;
}

// True once the chest has been taken, not when it is ready to take; a locked feature gives false.
bool TaskSystem::DetectActivityReward(int id) const {
  const int index = id - 1;
  return FeatureUnlocked() && index >= 0 && index < kActivityChestCount && _activityRewardGotLabel[index] != 0;
}

void TaskSystem::SetDailyTaskRedPoint(TaskName task) {
  const int index = IndexOf(task);
  const DailyTaskData* row = DailyTaskDataConfig::Instance().GetByPosition(index);
  if (!row || index >= kTaskCount || row->Condition.empty()) return;
  // Lit on equality alone, so the step past the target made by collecting turns it off.
  SetTaskDot(std::string(TaskPathLabel) + "/" + row->Condition, _taskFulfilLabel[index] == row->TaskTimes);
}

void TaskSystem::SetDailyTaskRewardRedPoint(int index) {
  const ActivityPackData* row = ActivityPackDataConfig::Instance().GetByPosition(index);
  if (!row || index >= kActivityChestCount) return;
  // The dot path ends in the zero-based index, so chest id 1 lights the dot ending in "/0".
  SetTaskDot(std::string(TaskPathLabel) + "/" + std::to_string(index),
         _activityRewardGotLabel[index] == 0 && ActivityDeep->Value() >= row->Activity);
}

void TaskSystem::SetRedPoint() {
  for (int i = 0; i < kTaskCount; ++i) SetDailyTaskRedPoint(static_cast<TaskName>(i));
  for (int i = 0; i < kActivityChestCount; ++i) SetDailyTaskRewardRedPoint(i);
}

void TaskSystem::CrossDayHandle() {
  if (!FeatureUnlocked()) return;
  ActivityDeep->Value(0);
  _activityRewardGotLabel.assign(kActivityChestCount, 0);
  _taskFulfilLabel.assign(kTaskCount, 0);
  WriteList(ActivityReward, _activityRewardGotLabel);
  WriteList(DailyTaskStateKey, _taskFulfilLabel);
  // Runs last because it recomputes the dots from the cleared lists, overriding whatever the
  // ActivityDeep handler set while the old flags were still in place.
  SetRedPoint();
}

}  // namespace home
