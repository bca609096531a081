#include "home/task_system.h"

#include "home/stored_list.h"

namespace home {

void TaskSystem::Init() { _taskFulfilLabel = ReadFixedList(DailyTaskStateKey, kTaskCount); }

void TaskSystem::SetDailyTaskLabel(TaskName task) {
  const int index = static_cast<int>(task);
  if (index < 0 || index >= static_cast<int>(_taskFulfilLabel.size())) return;
  _taskFulfilLabel[index] += 1;
  WriteList(DailyTaskStateKey, _taskFulfilLabel);
}

int TaskSystem::GetTaskProgressByTaskName(TaskName task) const {
  const int index = static_cast<int>(task);
  return index >= 0 && index < static_cast<int>(_taskFulfilLabel.size()) ? _taskFulfilLabel[index] : 0;
}

}  // namespace home
