#pragma once
// The daily challenge tables. DailyChallengeDataConfig: the levels of each challenge type as the
// challenge page lists them (level, the chapter that opens it, its reward). DailyChallengeLevelConfig:
// the challenge run's row, looked up by the run's entry id (1, 9, 14, 19 by type): its type and
// pass rewards. Assets: assets/config/DailyChallengeDataConfig.json, DailyChallengeLevelConfig.json.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/daily_challenge_type.h"
#include "framework/reward_data.h"

namespace home {

using framework::DailyChallengeType;

// The state of a level on the challenge page.
enum class DailyChallengeState { Lock = 0, Unlock = 1, Select = 2, Pass = 3 };

struct DailyChallengeData : framework::IConfig {
  int InitID = 0;
  DailyChallengeType Type = DailyChallengeType::Coin;
  int Level = 0;        // the level within its type, from 1
  int OpenChapter = 0;  // open when ChapterSystem.UnlockChapterNumber >= it
  int RewardTimes = 0;
  framework::RewardData RewardData;  // shown as "x{0}" of its count
  framework::RewardData ConsumeFirst;
  framework::RewardData ConsumeSecond;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Type, Level, OpenChapter, RewardTimes, RewardData, ConsumeFirst, ConsumeSecond)
};

class DailyChallengeDataConfig : public framework::ScriptableConfigGroup<DailyChallengeData, DailyChallengeDataConfig> {
 public:
  // The rows of that type, in table order.
  std::vector<const DailyChallengeData*> GetDataByType(DailyChallengeType type) const;
  // The first row of that type and level, or null.
  const DailyChallengeData* GetDailyChallengeDataByType(DailyChallengeType type, int level) const;
};

struct DailyChallengeLevelData : framework::IConfig {
  int IntID = 0;
  std::string Name;
  DailyChallengeType Type = DailyChallengeType::Coin;
  int UnlockChapter = 0;
  std::vector<framework::RewardData> PassRewards;
  int TargetHP = 0;
  int RewardTime = 0;
  int ConsumeGem01 = 0;
  int ConsumeGem02 = 0;

  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Name, Type, UnlockChapter, PassRewards, TargetHP, RewardTime, ConsumeGem01, ConsumeGem02)
};

class DailyChallengeLevelConfig : public framework::ScriptableConfigGroup<DailyChallengeLevelData, DailyChallengeLevelConfig> {
 public:
  std::vector<const DailyChallengeLevelData*> GetDataByType(DailyChallengeType type) const;
};

struct DailyChallengeTypeExtend {
  // The localisation tag of a type's title: Coin "gold", Equip "equip", Paper "drawing", Core "core";
  // another value gives the localised text of the empty tag.
  static std::string GetLocalizationString(DailyChallengeType type);
};

}  // namespace home
