/*
 * Groups the table's flat rows by achievement on first use and answers layer and score lookups
 * from that cache. The lookups go through GetAchievement, which gives an empty entry for a name
 * out of range, so they test for empty layers rather than null.
 */
#include "home/achievement_data.h"

namespace home {

const std::vector<Achievement>& AchievementDataConfig::AllAchievementData() const {
  if (_all.empty()) {
    _all.resize(kAchievementCount);
    for (int i = 0; i < kAchievementCount; ++i) _all[i].AchievementName = static_cast<home::AchievementName>(i);
    for (const AchievementData& row : All()) {
      const int index = static_cast<int>(row.AchievementName);
      // Stores pointers into the table's rows, not copies, and skips rows whose name is out of
      // range.
      if (index >= 0 && index < kAchievementCount) _all[index].AchievementDatas.push_back(&row);
    }
  }
  return _all;
}

const Achievement& AchievementDataConfig::GetAchievement(home::AchievementName achievement) const {
  static const Achievement kNone;
  const int index = static_cast<int>(achievement);
  return index >= 0 && index < kAchievementCount ? AllAchievementData()[index] : kNone;
}

const AchievementData* AchievementDataConfig::GetAchievementDataByName(home::AchievementName achievement,
                                                                        int layer) const {
  const auto& layers = GetAchievement(achievement).AchievementDatas;
  if (layers.empty()) return nullptr;
  // With three layers, -1 gives the first row and 5 the last.
  if (layer < 0) layer = 0;
  return layer < static_cast<int>(layers.size()) ? layers[layer] : layers.back();
}

int AchievementDataConfig::GetRewardLayer(home::AchievementName achievement, int score) const {
  const auto& layers = GetAchievement(achievement).AchievementDatas;
  if (layers.empty()) return 0;
  const int count = static_cast<int>(layers.size());
  // With targets 10, 20 and 30, a score of 31 gives 3, 25 gives 1 and 5 gives 0.
  if (score > layers.back()->AchievementTimes) return count;
  for (int i = 0; i + 1 < count; ++i) {
    if (layers[i]->AchievementTimes <= score && score < layers[i + 1]->AchievementTimes) return i;
  }
  return 0;
}

}  // namespace home
