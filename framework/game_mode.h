#pragma once
// The three kinds of run. The application object's level model holds the mode of the next or
// current run; the battle picks its run strategy by it.
#include <string>

namespace framework {

enum class GameMode {
  Normal = 0,          // a chapter run
  DailyChallenge = 1,  // a daily challenge chapter
  TrialPlay = 2,       // a trial run with a hero the player may not own
};

// The member's name ("TrialPlay"); another value gives its number.
std::string ToString(GameMode mode);

}  // namespace framework
