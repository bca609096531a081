#include "battle_ui/hero_access.h"

#include "battle/att_group.h"
#include "battle/battle_hero.h"
#include "battle/in_game.h"
#include "battle/weapon_data.h"

namespace battle_ui {

battle::AttGroup* RunAttGroup() { return battle::AttGroup::IsInited() ? battle::AttGroup::Instance() : nullptr; }

int HeroLevel(const battle::InGame& context) { return context.Player ? context.Player->Level() : 1; }

framework::WrapperData<int>* HeroLevelValue(battle::InGame& context) {
  (void)context;
  return nullptr;
}

float HeroUpgradeProcess(const battle::InGame& context) {
  (void)context;
  return 0;
}

int WeaponSlotCount() {
  const battle::AttGroup* group = RunAttGroup();
  return group ? group->WeaponSlot : battle::AttGroup::WeaponSlot_Default;
}

std::vector<const battle::WeaponData*> EquippedWeapons(const battle::InGame& context) {
  (void)context;
  return {};
}

bool IsWeaponFull(const battle::InGame& context) {
  return static_cast<int>(EquippedWeapons(context).size()) >= WeaponSlotCount();
}

bool CanMergeInOwn(const battle::InGame& context, const battle::WeaponData& weapon, int& index) {
  index = -1;
  if (!battle::WeaponDataConfig::Instance().GetHighQualityWeapon(weapon)) return false;
  const std::vector<const battle::WeaponData*> equipped = EquippedWeapons(context);
  for (size_t i = 0; i < equipped.size(); ++i)
    if (equipped[i]->IntID == weapon.IntID) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

void UseNewWeaponMerge(battle::InGame& context, const battle::WeaponData& weapon) { (void)context, (void)weapon; }

void TryMergeWeapon(battle::InGame& context, int from, int to) { (void)context, (void)from, (void)to; }

uint64_t SubscribeWeaponChange(battle::InGame& context, std::function<void()> handler) {
  (void)context, (void)handler;
  return 0;
}

void UnsubscribeWeaponChange(battle::InGame& context, uint64_t token) { (void)context, (void)token; }

std::vector<OwnedProp> OwnedProps(const battle::InGame& context) {
  (void)context;
  return {};
}

void RewardProps(battle::InGame& context, const battle::GamePropsData& data) { context.RewardProps(data); }

void OnPropsRecycled(battle::InGame& context, int crystals) { (void)context, (void)crystals; }

}  // namespace battle_ui
