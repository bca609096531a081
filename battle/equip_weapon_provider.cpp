/*
 * Expands the equipped weapons into the ids of all their quality variants, reading the bound list
 * at each call.
 */
#include "battle/equip_weapon_provider.h"

#include <algorithm>

#include "battle/weapon_data.h"

namespace battle {

std::vector<int> EquipWeaponProvider::GetSameTypeWeaponIds() const {
  std::vector<int> ids;
  if (!EquipWeapons) return ids;
  for (const WeaponData* weapon : *EquipWeapons) {
    if (!weapon) continue;
    for (const WeaponData* variant : WeaponDataConfig::Instance().GetAllQualitySameWeapon(weapon->IntID)) {
      // Two equipped weapons can share variants; the search keeps the first occurrence and its
      // place.
      if (std::find(ids.begin(), ids.end(), variant->IntID) == ids.end()) ids.push_back(variant->IntID);
    }
  }
  return ids;
}

}  // namespace battle
