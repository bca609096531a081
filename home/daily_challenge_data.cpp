/*
 * Answers lookups on the two daily challenge tables by scanning their rows in table order, and
 * maps a challenge type to its title text. The pointers handed out refer to rows inside the
 * tables, so they hold only while those rows stay in place.
 */
#include "home/daily_challenge_data.h"

#include "framework/localization_manager.h"

namespace home {

std::vector<const DailyChallengeData*> DailyChallengeDataConfig::GetDataByType(DailyChallengeType type) const {
  std::vector<const DailyChallengeData*> rows;
  for (const DailyChallengeData& row : All())
    if (row.Type == type) rows.push_back(&row);
  return rows;
}

const DailyChallengeData* DailyChallengeDataConfig::GetDailyChallengeDataByType(DailyChallengeType type,
                                                                                int level) const {
  for (const DailyChallengeData& row : All())
    if (row.Type == type && row.Level == level) return &row;
  return nullptr;
}

std::vector<const DailyChallengeLevelData*> DailyChallengeLevelConfig::GetDataByType(DailyChallengeType type) const {
  std::vector<const DailyChallengeLevelData*> rows;
  for (const DailyChallengeLevelData& row : All())
    if (row.Type == type) rows.push_back(&row);
  return rows;
}

std::string DailyChallengeTypeExtend::GetLocalizationString(DailyChallengeType type) {
  switch (type) {
    case DailyChallengeType::Coin: return "gold";
    case DailyChallengeType::Equip: return "equip";
    case DailyChallengeType::Paper: return "drawing";
    case DailyChallengeType::Core: return "core";
  }
  // Reached by a value outside the four cases, such as the 0 that DailyChallengeSystem holds until
  // a type is chosen.
  return framework::LocalizationManager::Instance().GetTextByTag("");
}

}  // namespace home
