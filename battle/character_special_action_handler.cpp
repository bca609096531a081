/*
 * Turns the hero's active special actions into changes on the shared AttGroup.
 * EnterGameHandleTalent applies the fixed talents by type number, and HPChangeHandleType229
 * recomputes an attack speed bonus from the health it is given. Both read the first active row of
 * a type and do nothing without an AttGroup.
 */
#include "battle/character_special_action_handler.h"

#include "battle/att_group.h"
#include "framework/math_helpers.h"

namespace battle {

namespace {

using framework::MathHelpers;

// The first active item's row of a type, or null.
const SpecialActionData* FirstActive(const AttGroup& group, int type) {
  const auto items = group.ActionGroup.GetActiveTypeItems(type);
  // Several active items of one type do not add up: the first one's row decides.
  return items.empty() ? nullptr : items.front()->Data;
}

// Rows store shares while the attributes take whole percents: 0.25 becomes 25, and the fraction of
// 12.5 is dropped.
int Percent(float fraction) { return MathHelpers::TruncateToInt(fraction * 100.0f); }

}  // namespace

void CharacterSpecialActionHandler::EnterGameHandleTalent() {
  AttGroup* attGroup = AttGroup::Instance();
  if (!attGroup) return;
  AttGroup& group = *attGroup;
  // The blocks assign instead of adding, so order matters when several types are active: 203
  // replaces the ranged value set by 201, and 204 replaces the elemental cut of 203.
  if (const SpecialActionData* row = FirstActive(group, 201)) {
    group.SetWeaponLimit(CharacterWeaponLimit::NoMelee);
    group.RangedDamage.FixPercentage = Percent(row->Param(0));
    group.MaxHP.FixPercentage = Percent(row->Param(1));
  }
  if (const SpecialActionData* row = FirstActive(group, 202)) group.ExtendType9WeaponAddAttackSpeed = row->Param(0);
  if (const SpecialActionData* row = FirstActive(group, 203)) {
    group.EngineeringDamage.FixPercentage = Percent(row->Param(0));
    // One parameter cuts three damage kinds alike: 0.5 gives -50 for each.
    const int cut = -Percent(row->Param(1));
    group.MeleeDamage.FixPercentage = cut;
    group.RangedDamage.FixPercentage = cut;
    group.ElementalDamage.FixPercentage = cut;
    group.IsEngineeringNear = true;
  }
  if (const SpecialActionData* row = FirstActive(group, 204)) group.ElementalDamage.FixPercentage = Percent(row->Param(0));
  if (FirstActive(group, 222)) group.IsOpenEngineerFastHalo = true;
  if (const SpecialActionData* row = FirstActive(group, 223)) {
    // The parameter raises the dodge cap above its default: 0.25 allows 25 points more.
    group.Dodge_Prec.SetMaxValue(Percent(row->Param(1)) + AttGroup::Dodge_PrecDefault);
    group.SetBondTypeAddDamage(WeaponBondType::Ethereal, row->Param(0));
  }
  if (FirstActive(group, 224)) group.IsFatalNotDead = true;
  if (const SpecialActionData* row = FirstActive(group, 225)) group.WeaponSlot = MathHelpers::TruncateToInt(row->Param(0));
  if (FirstActive(group, 226)) group.SetWeaponLimit(CharacterWeaponLimit::NoRange);
}

void CharacterSpecialActionHandler::HPChangeHandleType229(int currentHp) {
  AttGroup* attGroup = AttGroup::Instance();
  if (!attGroup) return;
  AttGroup& group = *attGroup;
  const SpecialActionData* row = FirstActive(group, 229);
  if (!row) return;
  const float maxHp = static_cast<float>(group.MaxHP.Value());
  const float step = row->Param(0) * 0.01f;
  // A hero without health or a row without a step has no missing-health bonus (no division by 0).
  if (maxHp <= 0 || step <= 0) {
    group.ExtendAttackSpeed_Prec = 0;
    return;
  }
  // Counts the steps of missing health, rounded to the nearest. With 200 maximum, 140 current and
  // a parameter of 10, the missing share 0.3 over a step of 0.1 gives 3; an effect value of 2 then
  // makes the bonus 6.
  const int steps = MathHelpers::RoundToInt((maxHp - static_cast<float>(currentHp)) / maxHp / step);
  // The bonus is replaced, not accumulated, so it shrinks again when a later call reports more
  // health.
  group.ExtendAttackSpeed_Prec = MathHelpers::RoundToInt(static_cast<float>(steps) * row->FirstEffect().Value);
}

}  // namespace battle
