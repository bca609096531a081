#pragma once
// TaskSystem: the daily tasks. Each task has a counter, stored in the int list "DailyTaskStateKey"
// (11 entries, indexed by TaskName).
#include <vector>

#include "framework/quil_system.h"
#include "home/task_name.h"

namespace home {

class TaskSystem : public framework::QuilSystem {
 public:
  static constexpr const char* DailyTaskStateKey = "DailyTaskStateKey";

  void Init() override;
  void Destroy() override {}

  // The day clock's day change (the daily reset comes with the task table).
  void CrossDayHandle() {}

  // One fulfilment of the task: its counter goes up by one and is stored. The counter stops at the
  // task's target once the daily-task table is in the game.
  void SetDailyTaskLabel(TaskName task);
  int GetTaskProgressByTaskName(TaskName task) const;

 private:
  std::vector<int> _taskFulfilLabel;
};

}  // namespace home
