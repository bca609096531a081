#pragma once
// The daily-task table (row k is the task whose TaskName value is k) and the activity-chest table
// (row k is chest k, InitID k + 1). Assets: assets/config/DailyTaskDataConfig.json and
// ActivityPackDataConfig.json.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"

namespace home {

struct DailyTaskData : framework::IConfig {
  int InitID = 0;
  std::string TaskIntro;     // the designer's text (not shown)
  std::string TaskIntroTag;  // localisation tag of the task's text
  std::string Condition;     // the task's red-dot leaf under "DailyTask/Task"
  int TaskTimes = 1;         // the target count
  framework::RewardData RewardData;  // Count: the activity points that collecting gives

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, TaskIntro, TaskIntroTag, Condition, TaskTimes, RewardData)
};

class DailyTaskDataConfig : public framework::ScriptableConfigGroup<DailyTaskData, DailyTaskDataConfig> {
 public:
  // The row of list position index (the TaskName value), or null.
  const DailyTaskData* GetByPosition(int index) const {
    return index >= 0 && index < static_cast<int>(All().size()) ? &All()[index] : nullptr;
  }
};

struct ActivityPackData : framework::IConfig {
  int InitID = 0;    // chest number, from 1
  int Activity = 0;  // the activity points that open the chest
  std::vector<framework::RewardData> RewardData;  // the chest's content

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Activity, RewardData)
};

class ActivityPackDataConfig : public framework::ScriptableConfigGroup<ActivityPackData, ActivityPackDataConfig> {
 public:
  const ActivityPackData* GetByPosition(int index) const {
    return index >= 0 && index < static_cast<int>(All().size()) ? &All()[index] : nullptr;
  }
};

}  // namespace home
