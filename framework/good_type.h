#pragma once
// The goods enumerations: the kind of a goods row (it decides how a reward of it is granted), its
// quality and, for equipment, its slot. Stored in the goods table as numbers.
#include <string>

namespace framework {

enum class GoodType {
  Coin = 1,
  Diamond = 2,
  Leaf = 3,  // energy
  Exp = 4,   // player experience
  Core = 5,  // energy cores
  GameExp = 6,
  PatrolCoin = 9,
  Character = 10,  // a hero
  Equip = 11,      // a piece of equipment
  Blueprint = 12,
  GoldKey = 13,
  SilverKey = 14,
  CelebrationActivity1 = 19,
  CelebrationActivity2 = 20,
  DailyTaskActivity = 20,  // shares its number with CelebrationActivity2
  ResurrectionCoin = 21,
  CharacterFragment = 22,
  FragmentKey = 23,
  RandomBlueprint = 50,
  NormalRandomEquip = 51,
  ExcellentRandomEquip = 52,
  RemoveAD = 55,
  ADTicket = 100,
};

enum class GoodsQuality {
  Normal = 1,
  Excellent = 2,
  Rare = 3,
  Legend = 4,
  Max = 5,
};

enum class EquipType {
  Cap = 1,
  Coat = 2,
  Necklace = 3,
  Belt = 4,
  Glove = 5,
  Shoe = 6,
  Random = 7,
};

// Member names; another value gives its number. Number 20 reads "CelebrationActivity2".
std::string ToString(GoodType type);
std::string ToString(GoodsQuality quality);
std::string ToString(EquipType type);

}  // namespace framework
