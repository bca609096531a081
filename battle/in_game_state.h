#pragma once
// The battle element's states.
#include <string>

namespace battle {

enum class InGameState {
  Null = 0,
  Standby = 1,  // preparing: the starting weapon is chosen
  Playing = 2,
  Take = 3,     // the take phase: shop, boxes, ad boxes, level-ups, companion, one at a time
  Pause = 4,
  Win = 5,
  Failed = 6,
  Quit = 7,     // leaving for the home
};

std::string ToString(InGameState state);

}  // namespace battle
