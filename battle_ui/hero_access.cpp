/*
 * Gives the battle screens free functions over the run's player, weapon model, weapon controller
 * and props model. They keep no state: the parts are looked up on the call, in the passed InGame
 * or through the AttGroup and PropsSpecialActionHandler singletons. Where an optional part is
 * missing, a read gives a neutral answer such as null, 0 or an empty list, and an action does
 * nothing.
 */
#include "battle_ui/hero_access.h"

#include "battle/att_group.h"
#include "battle/battle_hero.h"
#include "battle/in_game.h"
#include "battle/in_game_weapon_model.h"
#include "battle/props_special_action_handler.h"
#include "battle/weapon_data.h"
#include "combat/main_player.h"
#include "combat/player_models.h"

namespace battle_ui {

namespace {

// Contains is asked before GetController, and the scene must be inited first; otherwise the
// callers get null and skip their work.
battle::InGameWeaponControl* WeaponControl(const battle::InGame& context) {
  if (!context.IsElementInited() || !context.Controllers().Contains<battle::InGameWeaponControl>()) return nullptr;
  return context.GetController<battle::InGameWeaponControl>();
}

}  // namespace

battle::AttGroup* RunAttGroup() { return battle::AttGroup::IsInited() ? battle::AttGroup::Instance() : nullptr; }

int HeroLevel(const battle::InGame& context) { return context.Player ? context.Player->Level() : 1; }

framework::WrapperData<int>* HeroLevelValue(battle::InGame& context) {
  return context.Player ? context.Player->LevelData() : nullptr;
}

float HeroUpgradeProcess(const battle::InGame& context) {
  // The cast gives null both for no player and for a player of another type, so either case reads
  // as 0 progress.
  const auto* hero = dynamic_cast<const combat::MainPlayer*>(context.Player);
  return hero && hero->DataModel ? hero->DataModel->UpgradeProcess() : 0;
}

int WeaponSlotCount() {
  const battle::AttGroup* group = RunAttGroup();
  return group ? group->WeaponSlot : battle::AttGroup::WeaponSlot_Default;
}

std::vector<const battle::WeaponData*> EquippedWeapons(const battle::InGame& context) {
  return context.WeaponModel ? context.WeaponModel->EquipWeapons : std::vector<const battle::WeaponData*>{};
}

bool IsWeaponFull(const battle::InGame& context) {
  // Without a weapon model the equipped list is empty, so with the default 6 slots the test is 0
  // >= 6, not full.
  return context.WeaponModel ? context.WeaponModel->IsWeaponFull()
                             : static_cast<int>(EquippedWeapons(context).size()) >= WeaponSlotCount();
}

bool CanMergeInOwn(const battle::InGame& context, const battle::WeaponData& weapon, int& index) {
  // Set before the controller lookup, so the caller reads -1 even when there is no controller to
  // ask.
  index = -1;
  battle::InGameWeaponControl* control = WeaponControl(context);
  return control && control->CanMergeInOwn(weapon, index);
}

void UseNewWeaponMerge(battle::InGame& context, const battle::WeaponData& weapon) {
  if (battle::InGameWeaponControl* control = WeaponControl(context)) control->UseNewWeaponMerge(weapon);
}

void TryMergeWeapon(battle::InGame& context, int from, int to) {
  if (battle::InGameWeaponControl* control = WeaponControl(context)) control->TryMergeWeapon(from, to);
}

uint64_t SubscribeWeaponChange(battle::InGame& context, std::function<void()> handler) {
  // The handler is not passed the new list; it can read it through EquippedWeapons.
  if (!context.WeaponModel || !handler) return 0;
  return context.WeaponModel->OnEquipWeaponChange.Add(
      [handler = std::move(handler)](const battle::InGameWeaponModel::WeaponList&) { handler(); });
}

void UnsubscribeWeaponChange(battle::InGame& context, uint64_t token) {
  if (context.WeaponModel) context.WeaponModel->OnEquipWeaponChange.Remove(token);
}

std::vector<OwnedProp> OwnedProps(const battle::InGame& context) {
  std::vector<OwnedProp> out;
  if (!context.PropsModel) return out;
  // The counts are read out here, so the result is a snapshot that does not follow later gains.
  for (const auto& item : context.PropsModel->OwnItems) out.push_back({item->Data, item->OwnNum.Value()});
  return out;
}

void RewardProps(battle::InGame& context, const battle::GamePropsData& data) { context.RewardProps(data); }

void OnPropsRecycled(battle::InGame& context, int crystals) {
  if (battle::PropsSpecialActionHandler::IsInited())
    battle::PropsSpecialActionHandler::Instance()->HandleType117(context, crystals);
}

}  // namespace battle_ui
