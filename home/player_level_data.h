#pragma once
// The account level tables. PlayerLevelDataConfig: the experience needed to leave each level (the
// level-up check and the home's experience bar). PlayerUpgradDataConfig: the rewards for reaching
// a level, granted by the level-up page. Assets under assets/config/.
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"

namespace home {

struct PlayerLevelData : framework::IConfig {
  int InitID = 0;   // the level the row describes
  int Level = 0;
  int NeedExp = 0;  // experience needed to leave this level
  std::vector<framework::RewardData> RewardData;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Level, NeedExp, RewardData)
};

class PlayerLevelDataConfig : public framework::ScriptableConfigGroup<PlayerLevelData, PlayerLevelDataConfig> {};

struct PlayerUpgradData : framework::IConfig {
  int LevelId = 0;  // the level reached
  int NeedXp = 0;
  std::vector<framework::RewardData> RewardDatas;

  int ID() const override { return LevelId; }
  CONFIG_FIELDS(LevelId, NeedXp, RewardDatas)
};

class PlayerUpgradDataConfig : public framework::ScriptableConfigGroup<PlayerUpgradData, PlayerUpgradDataConfig> {};

}  // namespace home
