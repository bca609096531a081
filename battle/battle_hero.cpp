/*
 * Holds the default hooks by which the hero's side passes run events to the props handler. Each
 * hook looks up the PropsSpecialActionHandler singleton when called and does nothing without one,
 * so no pointer is kept that could go stale between scenes.
 */
#include "battle/battle_hero.h"

#include "battle/props_special_action_handler.h"

namespace battle {

void BattleHero::InitSpecialActionHandlers(InGame& context) {
  if (PropsSpecialActionHandler* props = PropsSpecialActionHandler::Instance()) props->Init(context);
}

void BattleHero::OnGetProps(InGame& context) {
  if (PropsSpecialActionHandler* props = PropsSpecialActionHandler::Instance()) props->OnGetProps(*this, context);
}

void BattleHero::EquipWeaponHandleActionType132() {
  if (PropsSpecialActionHandler* props = PropsSpecialActionHandler::Instance()) props->EquipWeaponHandleActionType132();
}

void BattleHero::DropWeaponHandleActionType132() {
  if (PropsSpecialActionHandler* props = PropsSpecialActionHandler::Instance()) props->DropWeaponHandleActionType132();
}

void BattleHero::OnWaveStartPropsActions(InGame& context) {
  PropsSpecialActionHandler* props = PropsSpecialActionHandler::Instance();
  if (!props) return;
  // Although named for a wave's end, this step runs from the wave-start hook, ahead of the other
  // three.
  props->OnWaveEndHandleType129();
  props->HandleType110(*this);
  props->HandleType115(context);
  props->OnWaveStartHandleType127(*this);
}

}  // namespace battle
