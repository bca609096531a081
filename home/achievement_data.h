#pragma once
// The achievement table: one row per layer, the rows of an achievement in layer order. Besides the
// rows the table holds AllAchievementData, one entry per AchievementName in order with its layers.
// Asset: assets/config/AchievementDataConfig.json.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"
#include "home/achievement_name.h"

namespace home {

struct AchievementData : framework::IConfig {
  int InitID = 0;
  std::string Intro;             // the localisation tag the task page shows
  std::string IntroTag;
  std::string AchievementLabel;  // the designer's label (not shown)
  int AchievementTimes = 0;      // the layer's target value
  int UpID = 0;
  home::AchievementName AchievementName = home::AchievementName::Recharge;
  framework::RewardData RewardData;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Intro, IntroTag, AchievementLabel, AchievementTimes, UpID, AchievementName, RewardData)
};

struct Achievement {
  home::AchievementName AchievementName = home::AchievementName::Recharge;
  std::vector<const AchievementData*> AchievementDatas;  // the layers in order
};

// A view record: a layer and the achievement's value.
struct AchievementItem {
  const AchievementData* Data = nullptr;
  int Value = 0;
};

class AchievementDataConfig : public framework::ScriptableConfigGroup<AchievementData, AchievementDataConfig> {
 public:
  // kAchievementCount entries in AchievementName order (built on first use).
  const std::vector<Achievement>& AllAchievementData() const;
  const Achievement& GetAchievement(home::AchievementName achievement) const;
  // The layer's row, the last row for a layer past the end; null for an achievement without rows.
  const AchievementData* GetAchievementDataByName(home::AchievementName achievement, int layer) const;
  int LayerCount(home::AchievementName achievement) const {
    return static_cast<int>(GetAchievement(achievement).AchievementDatas.size());
  }
  // The number of layers when score is above the last target; else the first idx with
  // target(idx) <= score < target(idx + 1); else 0.
  int GetRewardLayer(home::AchievementName achievement, int score) const;

 private:
  mutable std::vector<Achievement> _all;
};

}  // namespace home
