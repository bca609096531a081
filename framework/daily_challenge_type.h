#pragma once
// The four daily challenges. Shared by the home's challenge pages and the battle's challenge runs.
#include <string>

namespace framework {

enum class DailyChallengeType {
  Coin = 1,   // coins drop as the challenge's monster is hurt
  Equip = 2,  // random equipment drops on kills
  Paper = 3,  // blueprints drop on kills
  Core = 4,   // energy cores drop on kills
};

// The member's name ("Coin"); another value gives its number.
inline std::string ToString(DailyChallengeType type) {
  switch (type) {
    case DailyChallengeType::Coin: return "Coin";
    case DailyChallengeType::Equip: return "Equip";
    case DailyChallengeType::Paper: return "Paper";
    case DailyChallengeType::Core: return "Core";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace framework
