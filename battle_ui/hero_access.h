#pragma once
// What the battle screens read of the hero's run data, in one place: the run level (observable),
// the progress toward the next level, the weapon slots and the equipped weapons.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/wrapper_data.h"

namespace battle {
class AttGroup;
class InGame;
struct GamePropsData;
struct WeaponData;
}  // namespace battle

namespace battle_ui {

// The battle scene's attribute group when one exists (never creates one).
battle::AttGroup* RunAttGroup();
// The hero's run level; 1 without a hero.
int HeroLevel(const battle::InGame& context);
// The observable run level (raises (old, new)); null without a hero.
framework::WrapperData<int>* HeroLevelValue(battle::InGame& context);
// Collected experience / experience needed for the next level, 0 to 1.
float HeroUpgradeProcess(const battle::InGame& context);

// ---- weapons (InGameWeaponModel, InGameWeaponControl, AttGroup.WeaponSlot) ----
// Weapons the hero may carry (6 without an attribute group).
int WeaponSlotCount();
// The equipped weapon rows in slot order.
std::vector<const battle::WeaponData*> EquippedWeapons(const battle::InGame& context);
// The equipped count has reached the slot count.
bool IsWeaponFull(const battle::InGame& context);
// True when the weapon table holds the next-quality row of weapon and an equipped weapon has the
// same row id; index is that slot, else -1.
bool CanMergeInOwn(const battle::InGame& context, const battle::WeaponData& weapon, int& index);
// Replaces the first equipped weapon with weapon's id by its next-quality row.
void UseNewWeaponMerge(battle::InGame& context, const battle::WeaponData& weapon);
// Merges the weapon of slot from into the equal weapon of slot to.
void TryMergeWeapon(battle::InGame& context, int from, int to);
// Follows every change of the equipped list (InGameWeaponModel.OnEquipWeaponChange); 0: nothing to
// follow.
uint64_t SubscribeWeaponChange(battle::InGame& context, std::function<void()> handler);
void UnsubscribeWeaponChange(battle::InGame& context, uint64_t token);

// ---- props (InGamePropsModel, InGame.RewardProps) ----
struct OwnedProp {
  const battle::GamePropsData* Data = nullptr;
  int OwnNum = 0;
};
// The props owned in the run, in the order gained.
std::vector<OwnedProp> OwnedProps(const battle::InGame& context);
// Grants one prop to the hero (InGame.RewardProps).
void RewardProps(battle::InGame& context, const battle::GamePropsData& data);
// The hero's props react to crystals recycled from a box (PropsSpecialActionHandler.HandleType117).
void OnPropsRecycled(battle::InGame& context, int crystals);

}  // namespace battle_ui
