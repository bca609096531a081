#pragma once
// The heroes, by their hero id. 0 means no hero (the trial hero before the first run entry).
#include <string>

namespace framework {

enum class CharacterName {
  Normal = 1,
  Ranger = 2,
  Warmonger = 3,
  Master = 4,
  MechanicalExpert = 5,
  SingleArm = 6,
  Ghost = 7,
  Berserker = 8,
  Alchemist = 9,
  Robot = 10,
};

// The member's name ("Berserker"); another value gives its number.
std::string ToString(CharacterName hero);

}  // namespace framework
