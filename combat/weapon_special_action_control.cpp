#include "combat/weapon_special_action_control.h"

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/special_action_data.h"

namespace combat {

void WeaponSpecialActionControl::HandleEquipWeapon(const battle::WeaponData& row) { Walk(row, true); }

void WeaponSpecialActionControl::HandleDropWeapon(const battle::WeaponData& row) { Walk(row, false); }

void WeaponSpecialActionControl::Walk(const battle::WeaponData& row, bool equip) {
  battle::AttGroup* att = battle::AttGroup::Instance();
  if (!att) return;
  for (const framework::AttEffectData& entry : row.SpecialEffect) {
    if (entry.AttID < 1000) {
      att->DoEffect(equip ? entry : battle::AttHelper::GetRevertAttEffect(entry));
      continue;
    }
    const battle::SpecialActionData* action = battle::SpecialActionConfig::Instance().GetConfigByID(entry.AttID);
    if (!action || action->SpecialActionType != 11) continue;
    att->DoEffect(equip ? action->AttEffects : battle::AttHelper::GetRevertAttEffects(action->AttEffects));
  }
}

}  // namespace combat
