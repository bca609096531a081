#include "home/achievement_system.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "home/stored_list.h"

namespace home {

void AchievementSystem::Init() { _achievementValueLabel = ReadFixedList(AchievementValueKey, kAchievementCount); }

void AchievementSystem::ExecuteAchievement(AchievementName name, int value, bool addUp) {
  const int index = static_cast<int>(name);
  if (index < 0 || index >= static_cast<int>(_achievementValueLabel.size())) return;
  int& stored = _achievementValueLabel[index];
  if (addUp) {
    const int64_t sum = int64_t{stored} + value;
    stored = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  } else {
    stored = std::max(stored, value);
  }
  WriteList(AchievementValueKey, _achievementValueLabel);
}

int AchievementSystem::GetAchievementValue(AchievementName name) const {
  const int index = static_cast<int>(name);
  return index >= 0 && index < static_cast<int>(_achievementValueLabel.size()) ? _achievementValueLabel[index] : 0;
}

}  // namespace home
