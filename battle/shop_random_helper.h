#pragma once
// The wave shop's draws: the quality weights that grow with the hero's level and Luck (they also
// serve the box of the take phase and the level-up choice), the weapon-or-prop flags of the four
// slots, and the draw of one offer from a pool with the weapon bias toward what the hero holds.
//
// Every draw uses the engine's shared generator, so a seeded run draws the same offers.
#include <array>
#include <optional>
#include <vector>

#include "battle/weapon_bond_type.h"
#include "framework/randomizer.h"

namespace battle {

class InGameShopItem;

// The quality weights of one hero level: Weights[i] is the weight of quality index i (quality
// i + 1); they sum to 10000.
struct QualityRefreshData {
  int IntID = 0;  // stays 0: the record is built, not read from a table
  int Level = 0;
  std::array<int, 4> Weights{};

  // One of the given quality indexes drawn by weight (weights of 0 or less never drawn).
  int GetRandomQuality(const std::vector<int>& useQualityIndexs);

 private:
  std::optional<framework::Randomizer<int>> _randomizer;  // made on first use
};

// What the weapon bias reads of the run: the ids of every quality version of the equipped weapons
// and of the hero's own weapons, and the hero's weapon limit.
struct ShopWeaponBias {
  std::vector<int> SameTypeWeaponIds;
  std::vector<int> HeroWeaponIds;
  CharacterWeaponLimit Limit = CharacterWeaponLimit::Null;

  // The current run's: the equipped-weapon provider, the selected hero's open weapons and the
  // attribute group's limit.
  static ShopWeaponBias Current();
  // The ids of every quality version of the hero row's open weapons (what the hero's
  // GetValidAboutWeapons keeps of the shop's offers).
  static std::vector<int> GetValidAboutWeaponIds(const std::vector<int>& openWeapons);
};

class ShopRandomHelper {
 public:
  using Items = std::vector<InGameShopItem*>;

  static constexpr int QualityCount = 4;
  static constexpr float WeaponSlotChance = 0.35f;     // a free slot holds a weapon (waves 4 on)
  static constexpr float SameTypeWeaponChance = 0.35f;  // offer a version of an equipped weapon
  static constexpr float HeroWeaponChance = 0.2f;       // offer a version of the hero's own weapons

  // Weights of quality indexes 1 to 3: (Luck % + 1) x (base + (level - 1) x gain), rounded and
  // clamped into [0, cap]; index 0 takes the rest of 10000 (at least 700). With the hero's Luck.
  static QualityRefreshData GetDataByLevelD(int level);
  static QualityRefreshData GetDataByLevelD(int level, int luck);
  // A quality index 0 to 3 drawn by the weights of that hero level.
  static int GetRandomQualityIndex(int playerLevel);
  static int GetRandomQualityIndex(QualityRefreshData& data);

  // The four slots' kinds, true for a weapon: all weapons in the first wave of chapter 0, two
  // weapons then two props up to wave 3, one weapon and three 35 % draws in waves 4 to 6, four draws
  // from wave 7. chapterNum is the run's chapter id.
  static std::array<bool, 4> GetRandomWeaponOrProps(int waveIndex, int chapterNum);

  // The offers of that kind that may be shown, in list order.
  static Items GetTargetRandomList(const Items& origin, bool isWeapon);
  // A uniformly drawn offer; null for an empty list.
  static InGameShopItem* GetRandomProps(const Items& candidate);
  // A weapon offer: 35 % a version of an equipped weapon, else 20 % one of the hero's own weapons,
  // else any weapon the hero's limit allows; null when none is left.
  static InGameShopItem* GetRandomWeapon(const Items& candidate);
  static InGameShopItem* GetRandomWeapon(const Items& candidate, const ShopWeaponBias& bias);
  // NoMelee: Shoot weapons only; NoRange: every weapon but Shoot; any other value: the list.
  static Items GetTargetWeaponByWeaponLimit(const Items& candidate, CharacterWeaponLimit limit);
  // The first weapon offer of that id; null when none.
  static InGameShopItem* GetTargetWeaponItem(const Items& origin, int weaponId);

 private:
  static InGameShopItem* PickUniform(const Items& items);
  static Items WithWeaponIds(const Items& candidate, const std::vector<int>& ids);
};

}  // namespace battle
