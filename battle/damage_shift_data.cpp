/*
 * Turns hero attributes into a multiplier on a base attack. GetAttack adds up GetTrueValue of each
 * shift, which finds its attribute through AttributeId, and GetAttackWithSum applies the curve to
 * that sum. Tag and GetLocalizationString serve display only and take no part in the calculation.
 */
#include "battle/damage_shift_data.h"

#include <cmath>

#include "battle/att_group.h"
#include "framework/localization_manager.h"
#include "framework/math_helpers.h"

namespace battle {

int DamageShiftTypeExtend::AttributeId(DamageShiftType type) {
  switch (type) {
    case DamageShiftType::Melee:
      return 5;
    case DamageShiftType::Range:
      return 6;
    case DamageShiftType::Element:
      return 7;
    case DamageShiftType::Armor:
      return 3;
    case DamageShiftType::Life:
      return 1;
    case DamageShiftType::Luck:
      return 37;
    case DamageShiftType::Engineering:
      return 9;
  }
  return 0;
}

const char* DamageShiftTypeExtend::Tag(DamageShiftType type) {
  switch (type) {
    case DamageShiftType::Melee:
      return "melee";
    case DamageShiftType::Range:
      return "ranged";
    case DamageShiftType::Element:
      return "elemental";
    case DamageShiftType::Armor:
      return "armor";
    case DamageShiftType::Life:
      return "max_hp";
    case DamageShiftType::Luck:
      return "luck";
    case DamageShiftType::Engineering:
      return "engineering";
  }
  return "";
}

std::string DamageShiftTypeExtend::GetLocalizationString(DamageShiftType type) {
  return framework::LocalizationManager::Instance().GetTextByTag(Tag(type));
}

float DamageShiftData::GetTrueValue() const {
  const AttGroup* group = AttGroup::Instance();
  // Without a scene group or a matching attribute the share is 0, which leaves the sum unchanged.
  // A Percentage of 0.5 on an attribute of 20 yields 10.
  const AttGroup::Attribute* attribute = group ? group->GetVariable(DamageShiftTypeExtend::AttributeId(Type)) : nullptr;
  if (!attribute) return 0;
  return Percentage * static_cast<float>(attribute->Value());
}

int DamageShiftData::GetAttackWithSum(float sum, int base) {
  // A sum of 22 gives 61.1 / 88 + 1, about 1.69, so base 100 becomes 169. The absolute value keeps
  // the fraction negative for sums below -66, where a plain division would turn a heavy penalty
  // into a bonus.
  const float multiple = sum * 2.7777777f / std::fabs(sum + 66.0f) + 1.0f;
  const int result = framework::MathHelpers::RoundToInt(multiple * static_cast<float>(base));
  return result <= 1 ? 1 : result;
}

int DamageShiftData::GetAttack(const std::vector<DamageShiftData>& shifts, int base) {
  float sum = 0;
  for (const DamageShiftData& shift : shifts) sum += shift.GetTrueValue();
  return GetAttackWithSum(sum, base);
}

}  // namespace battle
