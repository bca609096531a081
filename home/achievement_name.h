#pragma once
// The achievements, 0 to 25.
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

inline constexpr int kAchievementCount = 26;

}  // namespace home
