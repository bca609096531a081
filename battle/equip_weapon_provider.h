#pragma once
// EquipWeaponProvider: the process-wide holder of the run's equipped weapon rows. The battle
// element binds it to its weapon model's list when it initialises, so it always sees the current
// equipment without a copy; the battle unbinds it (Init(nullptr)) when its scene ends.
#include <vector>

#include "framework/singleton.h"

namespace battle {

struct WeaponData;

class EquipWeaponProvider : public framework::Singleton<EquipWeaponProvider> {
  friend class framework::Singleton<EquipWeaponProvider>;

 public:
  using WeaponList = std::vector<const WeaponData*>;

  // The run's equipped weapons in slot order; null while no battle is bound.
  const WeaponList* EquipWeapons = nullptr;

  void Init(const WeaponList* list) { EquipWeapons = list; }
  // The ids of every quality variant of every equipped weapon, in equipment order, each id once.
  std::vector<int> GetSameTypeWeaponIds() const;

 private:
  EquipWeaponProvider() = default;
};

}  // namespace battle
