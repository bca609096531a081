/*
 * Keeps the run's props and equipped weapons as plain lists, and merges weapons into their next
 * quality. The models change their list first and raise their event afterwards, so listeners see
 * the new state. The merge control reads the weapon list but changes it through Context's
 * DropWeapon and AddNewWeapon, not directly. Slots are list positions, so a removal shifts the
 * later weapons down by one, and the merge code orders its steps around that.
 */
#include "battle/in_game_weapon_model.h"

#include <algorithm>
#include <map>

#include "battle/att_group.h"
#include "battle/game_props_data.h"
#include "battle/in_game.h"
#include "battle/in_game_audio.h"
#include "battle/weapon_data.h"
#include "framework/ldebug.h"

namespace battle {

// ---- InGamePropsModel ----

void InGamePropsModel::GetProps(const GamePropsData& data) {
  GamePropsItem* item = GetOwnItem(data.IntID);
  if (!item) {
    // The item keeps a pointer to data, so the row must outlive it. Holding items by unique_ptr
    // keeps their addresses stable while the list grows.
    OwnItems.push_back(std::make_unique<GamePropsItem>(&data));
    item = OwnItems.back().get();
  }
  // A new item starts at 0 and becomes 1 here, so first and later copies share one path. The count
  // is raised before OnGetProps.
  item->OwnNum.Value(item->OwnNum.Value() + 1);
  OnGetProps.Invoke(data);
}

GamePropsItem* InGamePropsModel::GetOwnItem(int id) const {
  for (const auto& item : OwnItems)
    if (item->Data && item->Data->IntID == id) return item.get();
  return nullptr;
}

// ---- InGameWeaponModel ----

void InGameWeaponModel::AddEquipWeapon(const WeaponData* weapon, int addIndex) {
  // Keeps null out of the list, since the queries below dereference the entries unchecked.
  if (!weapon) return;
  const int n = static_cast<int>(EquipWeapons.size());
  if (addIndex == -1) {
    EquipWeapons.push_back(weapon);
  } else {
    if (addIndex < 0 || addIndex > n) {
      framework::LDebug::LogError("InGameWeaponModel", "Slot " + std::to_string(addIndex) + " is outside the weapons");
      // With three weapons, slot 7 becomes 3 and appends, while slot -2 becomes 0 and inserts at
      // the front.
      addIndex = std::clamp(addIndex, 0, n);
    }
    EquipWeapons.insert(EquipWeapons.begin() + addIndex, weapon);
  }
  OnEquipWeaponChange.Invoke(EquipWeapons);
}

void InGameWeaponModel::RemoveEquipWeapon(int index) {
  if (index < 0 || index >= static_cast<int>(EquipWeapons.size())) {
    framework::LDebug::LogError("InGameWeaponModel", "No weapon at slot " + std::to_string(index));
    return;
  }
  EquipWeapons.erase(EquipWeapons.begin() + index);
  OnEquipWeaponChange.Invoke(EquipWeapons);
}

int InGameWeaponModel::RemainWeaponSlotNum() const {
  const AttGroup* att = AttGroup::Instance();
  const int slots = att ? att->WeaponSlot : AttGroup::WeaponSlot_Default;
  // Can be negative: 4 slots with 5 weapons give -1, which is why IsWeaponFull tests for 0 or
  // less.
  return slots - static_cast<int>(EquipWeapons.size());
}

bool InGameWeaponModel::IsWeaponFull() const { return RemainWeaponSlotNum() <= 0; }

int InGameWeaponModel::GetEquipMeleeWeaponNum() const {
  return static_cast<int>(std::count_if(EquipWeapons.begin(), EquipWeapons.end(), [](const WeaponData* w) {
    return w->AttackMode == WeaponAttackMode::Wave || w->AttackMode == WeaponAttackMode::Stab;
  }));
}

bool InGameWeaponModel::IsAllWeaponIsMaxQuality() const {
  return std::all_of(EquipWeapons.begin(), EquipWeapons.end(), [](const WeaponData* w) { return w->Quality >= 3; });
}

const WeaponData* InGameWeaponModel::GetMaxNumOfWeapon() const {
  std::map<int, int> counts;
  const WeaponData* best = nullptr;
  int bestCount = 0;
  for (const WeaponData* w : EquipWeapons) {
    // Counts while walking, and a tie does not replace the leader: ids 7, 9, 9, 7 return 9, which
    // reaches two first.
    const int c = ++counts[w->IntID];
    if (c > bestCount) {
      bestCount = c;
      best = w;
    }
  }
  return best;
}

const WeaponData* InGameWeaponModel::GetLowestQualityWeapon() const {
  const WeaponData* best = nullptr;
  for (const WeaponData* w : EquipWeapons)
    if (!best || w->Quality < best->Quality) best = w;
  return best;
}

// ---- InGameWeaponControl ----

InGameWeaponModel* InGameWeaponControl::Weapons() const { return Context ? Context->WeaponModel.get() : nullptr; }

bool InGameWeaponControl::CanMergeInOwn(const WeaponData& newWeapon, int& targetIndex) const {
  // Set up front so that each false return leaves -1.
  targetIndex = -1;
  if (!WeaponDataConfig::Instance().GetHighQualityWeapon(newWeapon)) return false;
  const InGameWeaponModel* model = Weapons();
  if (!model) return false;
  for (size_t i = 0; i < model->EquipWeapons.size(); ++i) {
    if (model->EquipWeapons[i]->IntID == newWeapon.IntID) {
      targetIndex = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

void InGameWeaponControl::UseNewWeaponMerge(const WeaponData& newWeapon) {
  const WeaponData* next = WeaponDataConfig::Instance().GetHighQualityWeapon(newWeapon);
  InGameWeaponModel* model = Weapons();
  if (!next || !model || !Context) return;
  for (size_t i = 0; i < model->EquipWeapons.size(); ++i) {
    if (model->EquipWeapons[i]->IntID != newWeapon.IntID) continue;
    if (InGameAudio* cues = InGameAudio::Instance()) cues->PlayWeaponMerge();
    // The new weapon is used up, not equipped. Merging into slot 1 of A, B, C drops B and inserts
    // its next quality at 1, so A and C keep their places. The loop must stop here because the
    // list has changed.
    Context->DropWeapon(static_cast<int>(i));
    Context->AddNewWeapon(*next, static_cast<int>(i));
    return;
  }
}

void InGameWeaponControl::TryMergeWeapon(int indexForm, int indexTo) {
  InGameWeaponModel* model = Weapons();
  if (!model || !Context) return;
  const int n = static_cast<int>(model->EquipWeapons.size());
  if (indexForm < 0 || indexForm >= n || indexTo < 0 || indexTo >= n || indexForm == indexTo) {
    framework::LDebug::LogError("InGameWeaponControl", "Cannot merge slot " + std::to_string(indexForm) +
                                                           " into slot " + std::to_string(indexTo));
    return;
  }
  // Looked up before the drops, while indexForm still points at its weapon. Only this weapon
  // decides the result; that both are equal is the caller's duty.
  const WeaponData* next = WeaponDataConfig::Instance().GetHighQualityWeapon(*model->EquipWeapons[indexForm]);
  if (!next) return;
  if (InGameAudio* cues = InGameAudio::Instance()) cues->PlayWeaponMerge();
  // The higher slot goes first, so the lower index stays valid.
  Context->DropWeapon(std::max(indexForm, indexTo));
  Context->DropWeapon(std::min(indexForm, indexTo));
  // Dropping a source below the target shifts the target down by one: in A, B, A, merging 0 into 2
  // leaves B and inserts at 1, while merging 2 into 0 inserts at 0.
  Context->AddNewWeapon(*next, indexTo > indexForm ? indexTo - 1 : indexTo);
}

}  // namespace battle
