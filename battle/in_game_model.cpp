/*
 * Changes the run's crystal total: gains are also reported to the daily achievement, while
 * spending is not and stops at 0.
 */
#include "battle/in_game_model.h"

#include <algorithm>

#include "battle/battle_bridge.h"

namespace battle {

void InGameModel::AddCrystal(int crystal) {
  CrystalNum.Value(CrystalNum.Value() + crystal);
  BattleBridge::Current().ExecuteDailyAchievement(InGameCoin3000, CrystalNum.Value(), false);
}

void InGameModel::ConsumeCrystal(int value) { CrystalNum.Value(std::max(0, CrystalNum.Value() - value)); }

}  // namespace battle
