#include "battle/in_game_static.h"

namespace battle {

void InGameStatic::Reset() {
  Result = GameResult::Unknown;
  IsGamePlaying = false;
  IsPlayingTutorial = false;
  IsEnterExtraTime = false;
}

}  // namespace battle
