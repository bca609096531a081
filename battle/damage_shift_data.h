#pragma once
// The damage shift: hero attributes (melee damage, armour, luck, ...) scale a base attack.
// Each DamageShiftData is one attribute share; GetAttack sums the shares S and multiplies the base
// by S x 2.7777777 / |S + 66| + 1 (S = 0 leaves it, S = 66 gives about 2.39, the limit is 3.78).
#include <string>
#include <vector>

namespace battle {

enum class DamageShiftType {
  Melee = 1,        // reads MeleeDamage (5)
  Range = 2,        // RangedDamage (6)
  Element = 3,      // ElementalDamage (7)
  Armor = 4,        // Armor (3)
  Life = 5,         // MaxHP (1)
  Luck = 6,         // Luck (37)
  Engineering = 7,  // EngineeringDamage (9)
};

struct DamageShiftData {
  DamageShiftType Type = DamageShiftType::Melee;
  float Percentage = 0;  // share of one attribute point that enters the sum (0.5 = half a point)

  // Percentage x the current value of the attribute Type names (read from the scene's AttGroup);
  // 0 for a type outside 1 to 7.
  float GetTrueValue() const;

  // The shifted attack: round(m x base) with the multiplier above, never below 1.
  static int GetAttack(const std::vector<DamageShiftData>& shifts, int base);
  // The same with the sum S already known.
  static int GetAttackWithSum(float sum, int base);

  template <class V>
  void VisitFields(V& v) {
    v("Type", Type);
    v("Percentage", Percentage);
  }
};

class DamageShiftTypeExtend {
 public:
  // The attribute id a shift type reads; 0 for a value outside 1 to 7.
  static int AttributeId(DamageShiftType type);
  // The localisation tag ("melee", "ranged", ...); "" outside 1 to 7.
  static const char* Tag(DamageShiftType type);
  // The localised name of a shift type.
  static std::string GetLocalizationString(DamageShiftType type);
};

}  // namespace battle
