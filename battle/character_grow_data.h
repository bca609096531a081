#pragma once
// Hero tables the battle reads: the experience each run level needs (CharacterUpgradeConfig) and
// the health growth per level-up by hero quality (CharacterGrowDataConfig).
#include "framework/config_group.h"

namespace battle {

struct CharacterUpgradeData : framework::IConfig {
  int LevelId = 0;
  int NeedXp = 0;
  int ID() const override { return LevelId; }
  CONFIG_FIELDS(LevelId, NeedXp)
};

class CharacterUpgradeConfig : public framework::ScriptableConfigGroup<CharacterUpgradeData, CharacterUpgradeConfig> {
 public:
  // The NeedXp of the first row of that level, the last row's when none matches; 10 for an empty
  // table (logged), so a run can still level up.
  int GetUpgradeNeedXp(int level) const;
};

struct CharacterGrowData : framework::IConfig {
  int IntID = 0;  // the hero goods' quality
  int Quality = 0;
  float HpAddPercentage = 0;  // share of MaxHP added per level-up
  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Quality, HpAddPercentage)
};

class CharacterGrowDataConfig : public framework::ScriptableConfigGroup<CharacterGrowData, CharacterGrowDataConfig> {};

}  // namespace battle
