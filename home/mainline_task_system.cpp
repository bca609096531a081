/*
 * Keeps the player's place in the task chain and one stored counter per table row. Two numberings
 * meet here: the place in the chain finds a row, and that row's InitID finds its counter. DoTask
 * changes a counter and then rebuilds the list of unlocked buildings, which is held in memory and
 * derived from the table and MapSystem's count. Init sizes the counters from the table, so ids
 * beyond its rows have no counter.
 */
#include "home/mainline_task_system.h"

#include <algorithm>
#include <string>

#include "framework/app.h"
#include "framework/ldebug.h"
#include "home/map_system.h"
#include "home/saturating_add.h"

namespace home {

const MainlineTaskData* MainlineTaskDataConfig::GetDataBySortID(int id) const {
  // The finished position, row count + 1, also fails this test, and the null it gives is how
  // callers recognise the end of the chain.
  if (id < 1 || id > static_cast<int>(All().size())) return nullptr;
  return &All()[id - 1];
}

void MainlineTaskSystem::Init() {
  _currentTaskIndex = std::make_unique<framework::PersistenceData<int>>(CurrentTaskLabelKey, 1);
  const int rows = static_cast<int>(MainlineTaskDataConfig::Instance().All().size());
  // A stored position outside the chain (a damaged store, a shorter table) is pulled back in, so
  // the HUD never reads past the end.
  if (_currentTaskIndex->Value() < 1 || _currentTaskIndex->Value() > rows + 1) {
    framework::LDebug::LogError("MainlineTaskSystem",
                                "Stored task position " + std::to_string(_currentTaskIndex->Value()) + " outside 1.." +
                                    std::to_string(rows + 1));
    // With 10 rows, a stored 0 becomes 1 and a stored 15 becomes 11, the finished position.
    _currentTaskIndex->Value(std::clamp(_currentTaskIndex->Value(), 1, rows + 1));
  }
  // Keeps a second Init from appending a second set. Counter pointers handed out earlier by
  // GetTaskProgressData dangle after this.
  _mainLineTaskProgress.clear();
  for (int i = 0; i < rows; ++i) {
    _mainLineTaskProgress.push_back(
        std::make_unique<framework::PersistenceData<int>>("MainlineTaskSystem_TaskProgress" + std::to_string(i), 0));
  }
}

framework::PersistenceData<int>* MainlineTaskSystem::GetTaskProgressData(int taskId) {
  // The id is used directly as a position, not searched for, so the table's InitIDs have to run
  // from 1 without gaps.
  if (taskId < 1 || taskId > static_cast<int>(_mainLineTaskProgress.size())) return nullptr;
  return _mainLineTaskProgress[taskId - 1].get();
}

void MainlineTaskSystem::DoTask(int taskID, int progress, bool isAdd) {
  framework::PersistenceData<int>* counter = GetTaskProgressData(taskID);
  if (!counter) {
    framework::LDebug::LogError("MainlineTaskSystem", "No main-line task " + std::to_string(taskID));
    return;
  }
  counter->Value(isAdd ? SaturatingAdd(counter->Value(), progress) : progress);
  GetUnlockBuildID();
}

int MainlineTaskSystem::GetTaskProgressByID(int taskId) const {
  if (taskId < 1 || taskId > static_cast<int>(_mainLineTaskProgress.size())) return 0;
  return _mainLineTaskProgress[taskId - 1]->Value();
}

int MainlineTaskSystem::CurrentTaskIndex() const {
  const MainlineTaskData* row = GetCurrentTaskData();
  return row ? row->InitID : 0;
}

const MainlineTaskData* MainlineTaskSystem::GetCurrentTaskData() const {
  return MainlineTaskDataConfig::Instance().GetDataBySortID(CurrentSortID());
}

bool MainlineTaskSystem::IsAllTaskComplete() const {
  // With an empty table the position is 1 and the size 0, so the chain counts as done at once.
  return CurrentSortID() > static_cast<int>(MainlineTaskDataConfig::Instance().All().size());
}

bool MainlineTaskSystem::IsCurrentTaskComplete() const {
  const MainlineTaskData* row = GetCurrentTaskData();
  // Progress may overshoot the target: a counter of 7 completes a task that asks for 5.
  return row && GetTaskProgressByID(row->InitID) >= row->TaskProgrem;
}

// The caller tests IsCurrentTaskComplete first; this moves on whatever the counter says.
void MainlineTaskSystem::AddTaskLabel() {
  if (IsAllTaskComplete()) return;
  _currentTaskIndex->Value(_currentTaskIndex->Value() + 1);
}

void MainlineTaskSystem::GetUnlockBuildID() {
  _unlockID.clear();
  framework::App& app = framework::App::Instance();
  // The label is null until MapSystem's Init has run; that counts as no building unlocked. A later
  // rise of the label shows in _unlockID only after the next rebuild.
  const int unlocked = app.GetSystem<MapSystem>().BuildUnlockLabel ? app.GetSystem<MapSystem>().BuildUnlockLabel->Value() : 0;
  for (const MainlineTaskData& row : MainlineTaskDataConfig::Instance().All()) {
    if (static_cast<int>(_unlockID.size()) >= unlocked) break;
    if (row.TaskType != 1) continue;
    // Repeated building numbers do not use up the allowance: with 2 unlocked and type-1 rows
    // naming 3, 3, 1, 4, the list becomes 3, 1.
    if (std::find(_unlockID.begin(), _unlockID.end(), row.TaskGuideTag) == _unlockID.end())
      _unlockID.push_back(row.TaskGuideTag);
  }
}

bool MainlineTaskSystem::DetectUnlockBuild(int index) const {
  return std::find(_unlockID.begin(), _unlockID.end(), index + 1) != _unlockID.end();
}

}  // namespace home
