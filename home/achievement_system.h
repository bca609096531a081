#pragma once
// AchievementSystem: the achievements. Each has the value reached, stored in the int list
// "AchievementValueKey" (26 entries, indexed by AchievementName).
#include <vector>

#include "framework/quil_system.h"
#include "home/achievement_name.h"

namespace home {

class AchievementSystem : public framework::QuilSystem {
 public:
  static constexpr const char* AchievementValueKey = "AchievementValueKey";

  void Init() override;
  void Destroy() override {}

  // The value becomes old + value (addUp) or the larger of the two, and is stored.
  void ExecuteAchievement(AchievementName name, int value, bool addUp);
  int GetAchievementValue(AchievementName name) const;

 private:
  std::vector<int> _achievementValueLabel;
};

}  // namespace home
