#include "home/mainline_task_system.h"

#include <string>

#include "home/saturating_add.h"

namespace home {

framework::PersistenceData<int>* MainlineTaskSystem::Counter(int taskId) {
  if (taskId < 1) return nullptr;
  auto& slot = _mainLineTaskProgress[taskId];
  if (!slot) {
    slot = std::make_unique<framework::PersistenceData<int>>(
        "MainlineTaskSystem_TaskProgress" + std::to_string(taskId - 1), 0);
  }
  return slot.get();
}

void MainlineTaskSystem::DoTask(int taskID, int progress, bool isAdd) {
  framework::PersistenceData<int>* counter = Counter(taskID);
  if (!counter) return;
  counter->Value(isAdd ? SaturatingAdd(counter->Value(), progress) : progress);
}

int MainlineTaskSystem::GetTaskProgressByID(int taskId) {
  const framework::PersistenceData<int>* counter = Counter(taskId);
  return counter ? counter->Value() : 0;
}

}  // namespace home
