/*
 * Numbers the achievements without gaps from 0, so that a value doubles as an array index, and
 * maps each to its name as text. The enum, the count and the name table must change together,
 * since the table is read by position.
 */
#pragma once
// The achievements, 0 to 25.
#include <string_view>

namespace home {

enum class AchievementName {
  Recharge = 0,
  DailyChallenge = 1,
  DailyCoinChallenge = 2,
  DailyEquipChallenge = 3,
  DailyBlueprintChallenge = 4,
  DailyCoreEnergyChallenge = 5,
  DefeatLeader = 6,
  NumberOfEquip = 7,
  NumberOfOpenTreasure = 8,
  NumberOfDefeatMonster = 9,
  NumberOfMergeEquip = 10,
  NumberOfLogin = 11,
  NumberOfConsumeCoin = 12,
  NumberOfConsumeDiamond = 13,
  NumberOfShopLeaf = 14,
  NumberOfPatrol = 15,
  LevelOfEquip = 16,
  LevelOfCharacter = 17,
  LegendEquip = 18,
  InGameCoin3000 = 19,
  InGameAttackSpeed = 20,
  InGameRegenerationLife10 = 21,
  InGameHarvest = 22,
  InGameDodge = 23,
  InGameMoveSpeed = 24,
  InGameKillTree = 25,
};

// One more than the last enumerator; it sizes the name table and bounds the index checks.
inline constexpr int kAchievementCount = 26;

// The member name ("NumberOfLogin"), which ends the achievement's red-dot path; "" outside 0 to 25.
inline std::string_view ToString(AchievementName name) {
  // Kept in enum order. A name too many fails to compile, but one too few leaves the last slot
  // empty without an error.
  static constexpr std::string_view kNames[kAchievementCount] = {
      "Recharge",
      "DailyChallenge",
      "DailyCoinChallenge",
      "DailyEquipChallenge",
      "DailyBlueprintChallenge",
      "DailyCoreEnergyChallenge",
      "DefeatLeader",
      "NumberOfEquip",
      "NumberOfOpenTreasure",
      "NumberOfDefeatMonster",
      "NumberOfMergeEquip",
      "NumberOfLogin",
      "NumberOfConsumeCoin",
      "NumberOfConsumeDiamond",
      "NumberOfShopLeaf",
      "NumberOfPatrol",
      "LevelOfEquip",
      "LevelOfCharacter",
      "LegendEquip",
      "InGameCoin3000",
      "InGameAttackSpeed",
      "InGameRegenerationLife10",
      "InGameHarvest",
      "InGameDodge",
      "InGameMoveSpeed",
      "InGameKillTree",
  };
  const int index = static_cast<int>(name);
  // The range is checked before indexing: 11 gives NumberOfLogin, 26 an empty view.
  return index >= 0 && index < kAchievementCount ? kNames[index] : std::string_view();
}

}  // namespace home
