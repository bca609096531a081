/*
 * Works out the damage of burning, poison fog and engineering objects in steps: a default taken
 * from the hero's OutAttack, then the row's damage shifts, and for fog and engineering objects
 * also the Damage_Prec factor. The Default methods stop after the first step, which lets
 * TryGetFormatValue compare the two figures of an effect entry and colour the result. Nothing is
 * cached here, so a figure follows the attributes at the time of the call.
 */
#include "battle/damage_helper.h"

#include "battle/att_group.h"
#include "battle/engineering_obj_data.h"
#include "framework/math_helpers.h"
#include "framework/text_str_helper.h"

namespace battle {

using framework::MathHelpers;

int EngineeringObjData::BasicDamage() const {
  return MathHelpers::RoundToInt(BaseAttackShift * static_cast<float>(AttGroup::Require().OutAttack));
}

int DamageHelper::GetBurnDefaultDamage(const SpecialActionItem& item) {
  const SpecialActionData& row = *item.Data;
  return AttGroup::Require().GetMinAttackUseShift(row.Param(static_cast<size_t>(row.GetMinDamageIndex())));
}

int DamageHelper::GetBurnDamage(const SpecialActionItem& item) {
  return DamageShiftData::GetAttack(item.Data->DamageShiftInfoList, GetBurnDefaultDamage(item));
}

int DamageHelper::GetPoisonousFogDefaultDamage(const SpecialActionItem& item) {
  return AttGroup::Require().GetMinAttackUseShift(item.Data->Param(1));
}

int DamageHelper::GetPoisonousFogDamage(const SpecialActionItem& item) {
  const int shifted = DamageShiftData::GetAttack(item.Data->DamageShiftInfoList, GetPoisonousFogDefaultDamage(item));
  // The product is formed in 64 bits, so a large EffectNum cannot overflow int before the
  // conversion. Shifted 10 with EffectNum 3 gives 30, which a 20 percent bonus turns into 36.
  const float total = static_cast<float>(int64_t{shifted} * item.EffectNum);
  return MathHelpers::RoundToInt((1.0f + AttGroup::Require().GetDamage_PrecFloat()) * total);
}

int DamageHelper::GetEngineeringObjDefaultDamage(int engineeringId) {
  const EngineeringObjData* row = EngineeringObjConfig::Instance().GetConfigByID(engineeringId);
  return row ? row->BasicDamage() : 0;
}

int DamageHelper::GetEngineeringObjDamage(int engineeringId) {
  const EngineeringObjData* row = EngineeringObjConfig::Instance().GetConfigByID(engineeringId);
  if (!row) return 0;
  const int shifted = DamageShiftData::GetAttack(row->DamageShifts, row->BasicDamage());
  return MathHelpers::RoundToInt((1.0f + AttGroup::Require().GetDamage_PrecFloat()) * static_cast<float>(shifted));
}

bool DamageHelper::TryGetFormatValue(const framework::AttEffectData& effect, std::string& text) {
  text.clear();
  SpecialActionItem* item = nullptr;
  if (!AttGroup::Require().ActionGroup.TryGetItem(effect.AttID, item)) return false;
  int defaultDamage = 0;
  int actual = 0;
  // GenerateId is tested first: a row that has one shows its engineering object's figures,
  // whatever its action type.
  if (item->Data->GenerateId > 0) {
    defaultDamage = GetEngineeringObjDefaultDamage(item->Data->GenerateId);
    actual = GetEngineeringObjDamage(item->Data->GenerateId);
  } else if (item->Data->SpecialActionType == 136) {
    defaultDamage = GetPoisonousFogDefaultDamage(*item);
    actual = GetPoisonousFogDamage(*item);
  } else {
    // An action without its damage parameter (a plain stat bonus) has no figure to show.
    if (static_cast<size_t>(item->Data->GetMinDamageIndex()) >= item->Data->Parameters.size()) return false;
    // Both calls read the parameter at GetMinDamageIndex, hence the range test before them.
    defaultDamage = GetBurnDefaultDamage(*item);
    actual = GetBurnDamage(*item);
  }
  text = std::to_string(actual);
  // Equal figures stay uncoloured. A default of 20 with a shift sum of 22 gives 34, shown in
  // green.
  if (actual != defaultDamage) text = framework::TextStrHelper::IncludeColor(text, actual > defaultDamage);
  return true;
}

}  // namespace battle
