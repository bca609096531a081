/*
 * Clears the run's flags, leaving chapter and last battle's outcome alone, and names that outcome.
 */
#include "battle/in_game_static.h"

namespace battle {

void InGameStatic::Reset() {
  Result = GameResult::Unknown;
  IsGamePlaying = false;
  IsPlayingTutorial = false;
  IsEnterExtraTime = false;
}

const char* InGameStatic::BattleEndName(BattleEnd end) {
  switch (end) {
    case BattleEnd::None: return "none";
    case BattleEnd::Cut: return "cut";
    case BattleEnd::Won: return "won";
    case BattleEnd::Lost: return "lost";
  }
  // Reached only by values outside the enumerators.
  return "none";
}

}  // namespace battle
