#pragma once
// The weapons' bond families. A weapon row lists zero or more of them; the hero's attribute group
// keeps damage and critical-chance bonuses per family.
#include <string_view>

namespace battle {

enum class WeaponBondType {
  Gun = 1,
  Heavy = 2,
  Original = 3,
  Medical = 4,
  Precise = 5,
  Auxiliary = 6,
  Blunt = 7,
  Tool = 8,
  Unarmed = 9,   // also gets AttGroup::ExtendType9WeaponAddAttackSpeed
  Ethereal = 10,
  Element = 11,
  Explode = 12,
};

// The member's name ("Gun"); "" for a value outside the enumeration.
std::string_view WeaponBondTypeName(WeaponBondType type);

// What the hero may not be offered in the wave shop.
enum class CharacterWeaponLimit {
  Null = 0,     // no limit
  NoMelee = 1,  // only Shoot weapons
  NoRange = 2,  // only weapons of the other attack modes
};

}  // namespace battle
