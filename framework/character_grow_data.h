#pragma once
// The hero tables the battle reads during a run (the home's hero system owns the others):
// CharacterGrowDataConfig, keyed by a hero goods row's quality, gives the share of maximum health
// a hero gains at each level-up inside a run; CharacterUpgradeConfig gives the experience each run
// level needs. Assets: assets/config/CharacterGrowDataConfig.json, CharacterUpgradeConfig.json.
#include "framework/config_group.h"

namespace framework {

struct CharacterGrowData : IConfig {
  int IntID = 0;    // a goods quality value (the hero goods row's Quality)
  int Quality = 0;  // carried
  float HpAddPercentage = 0;  // share of maximum health gained per in-run level-up

  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Quality, HpAddPercentage)
};

class CharacterGrowDataConfig : public ScriptableConfigGroup<CharacterGrowData, CharacterGrowDataConfig> {};

struct CharacterUpgradeData : IConfig {
  int LevelId = 0;  // a run level
  int NeedXp = 0;   // experience that level needs

  int ID() const override { return LevelId; }
  CONFIG_FIELDS(LevelId, NeedXp)
};

class CharacterUpgradeConfig : public ScriptableConfigGroup<CharacterUpgradeData, CharacterUpgradeConfig> {
 public:
  // The NeedXp of the first row of that level; levels beyond the table cost what the last row
  // costs; 0 for an empty table.
  int GetUpgradeNeedXp(int level) const {
    for (const CharacterUpgradeData& row : All()) {
      if (row.LevelId == level) return row.NeedXp;
    }
    return All().empty() ? 0 : All().back().NeedXp;
  }
};

}  // namespace framework
