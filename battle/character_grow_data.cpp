/*
 * Finds a level's experience need by scanning the rows in table order; the last row also serves
 * every unmatched level, so its position matters.
 */
#include "battle/character_grow_data.h"

#include "engine/console.h"

namespace battle {

int CharacterUpgradeConfig::GetUpgradeNeedXp(int level) const {
  for (const CharacterUpgradeData& row : All())
    if (row.LevelId == level) return row.NeedXp;
  if (All().empty()) {
    engine::Console::Error("CharacterUpgradeConfig has no rows; a level needs 10 experience");
    return 10;
  }
  return All().back().NeedXp;
}

}  // namespace battle
