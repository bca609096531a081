#pragma once
// MainlineTaskSystem: the main-line task chain. So far the progress counters that game events
// advance by task id, whether or not the task is the current one: task k's counter is the stored
// int "MainlineTaskSystem_TaskProgress{k - 1}" (default 0), made on first use. The chain itself
// (its table, the current task and the buildings it unlocks) comes with the home HUD.
#include <map>
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class MainlineTaskSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}

  // The counter of taskID becomes counter + progress (isAdd) or progress; its change event fires.
  // Ids below 1 are outside the chain and ignored.
  void DoTask(int taskID, int progress, bool isAdd);
  int GetTaskProgressByID(int taskId);

 private:
  framework::PersistenceData<int>* Counter(int taskId);

  std::map<int, std::unique_ptr<framework::PersistenceData<int>>> _mainLineTaskProgress;  // by task id
};

}  // namespace home
