#pragma once
// How a reward was obtained. Only the analytics label of a granted coin or diamond reward reads it.
#include <string>

namespace home {

enum class RewardGetType {
  System = 0,  // granted by the game (runs, tasks, chests, pages)
  AD = 1,      // paid by a rewarded ad
  Buy = 2,     // bought
};

// "System", "AD" or "Buy"; another value gives its number.
std::string ToString(RewardGetType type);

}  // namespace home
