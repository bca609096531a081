#pragma once
// The patrol table: one row per number of unlocked chapters (0 to 33) and the one after it. The
// patrol page reads row UnlockChapterNumber; a patrol-coin reward pays row UnlockChapterNumber + 1.
// Asset: assets/config/PatrolDataConfig.json.
#include "framework/config_group.h"
#include "home/vector2_int.h"

namespace home {

struct PatrolData : framework::IConfig {
  int InitID = 0;
  int Chapter = 0;      // the chapter the row belongs to
  int GoldReward = 0;   // coins per hour of patrol
  int ExpReward = 0;    // player experience per hour of patrol
  int RewardMax = 0;    // hours of patrol one quick patrol grants
  int DrawTime = 0;     // hours the extra goods DrawReward needs (the page gates on EquipTime)
  Vector2Int DrawReward;   // extra goods: x goods id, y count; (0, 0) none
  int EquipTime = 0;       // whole hours after which EquipReward is added
  Vector2Int EquipReward;  // x goods id, y count; (0, 0) none

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Chapter, GoldReward, ExpReward, RewardMax, DrawTime, DrawReward, EquipTime, EquipReward)
};

class PatrolDataConfig : public framework::ScriptableConfigGroup<PatrolData, PatrolDataConfig> {};

}  // namespace home
