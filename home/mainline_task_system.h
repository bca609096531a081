#pragma once
// MainlineTaskSystem: the main-line task chain shown on the home HUD one task at a time. The chain
// is the task table in row order; a row's place in it (from 1) is its sort id. Game events advance
// the counter of a fixed task id whether or not that task is current, so early progress counts when
// the task comes up; claiming the current task's reward moves the chain on. Type-1 tasks unlock
// home buildings: the first MapSystem.BuildUnlockLabel distinct building numbers that type-1 rows
// name, in chain order, count as unlocked.
//
// Stored: "MainlineTaskSystem_CurrentTaskLabel" (the current sort id, 1; row count + 1 once the
// chain is done) and one int per row, "MainlineTaskSystem_TaskProgress{i}" (task id i + 1, 0).
// Asset: assets/config/MainlineTaskDataConfig.json.
#include <memory>
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "framework/reward_data.h"

namespace home {

struct MainlineTaskData : framework::IConfig {
  int InitID = 0;            // task id, from 1; events name tasks by it
  std::string TaskIntroTag;  // localisation tag of the task's text ({0} is the target)
  int TaskGuideTag = 0;      // type 1: the home building (from 1) the task unlocks; else a guide mark
  int TaskProgrem = 0;       // the counter's target
  int TaskType = 0;          // 1 = unlock a home building
  std::string TaskIcon;
  std::vector<framework::RewardData> TaskReward;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, TaskIntroTag, TaskGuideTag, TaskProgrem, TaskType, TaskIcon, TaskReward)
};

class MainlineTaskDataConfig : public framework::ScriptableConfigGroup<MainlineTaskData, MainlineTaskDataConfig> {
 public:
  // The row at chain position id (from 1), or null outside the chain.
  const MainlineTaskData* GetDataBySortID(int id) const;
};

class MainlineTaskSystem : public framework::QuilSystem {
 public:
  static constexpr const char* CurrentTaskLabelKey = "MainlineTaskSystem_CurrentTaskLabel";

  void Init() override;
  void Destroy() override {}

  // The counter of taskID becomes counter + progress (isAdd, saturating) or progress; its change
  // event fires and the unlocked buildings are rebuilt. An id without a row is logged and ignored.
  void DoTask(int taskID, int progress, bool isAdd);
  // The stored counter of the task id; 0 for an id without a row.
  int GetTaskProgressByID(int taskId) const;
  // The counter itself, to follow its change event (null for an id without a row).
  framework::PersistenceData<int>* GetTaskProgressData(int taskId);

  // The InitID of the current row (0 once the chain is done).
  int CurrentTaskIndex() const;
  int CurrentTaskProgress() const { return GetTaskProgressByID(CurrentTaskIndex()); }
  // The current row, or null once the chain is done.
  const MainlineTaskData* GetCurrentTaskData() const;
  bool IsAllTaskComplete() const;
  // True when the current task's counter has reached its target (false once the chain is done).
  bool IsCurrentTaskComplete() const;
  // The chain moves one on (the HUD calls it as the player claims the current reward); it never
  // moves past row count + 1.
  void AddTaskLabel();
  int CurrentSortID() const { return _currentTaskIndex ? _currentTaskIndex->Value() : 1; }

  // Rebuilds the unlocked building numbers (home entry and every DoTask).
  void GetUnlockBuildID();
  // True when building index (from 0) counts as unlocked.
  bool DetectUnlockBuild(int index) const;
  const std::vector<int>& UnlockID() const { return _unlockID; }

 private:
  std::unique_ptr<framework::PersistenceData<int>> _currentTaskIndex;
  std::vector<std::unique_ptr<framework::PersistenceData<int>>> _mainLineTaskProgress;  // element k: task id k + 1
  std::vector<int> _unlockID;
};

}  // namespace home
