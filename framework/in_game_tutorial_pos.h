#pragma once
// The steps of the in-battle tutorial. Each step's "played" flag is stored under a key built from the
// member's name (see PlayerDataStorage::GetHasPlayedInGameTutorial).
#include <string>

namespace framework {

enum class InGameTutorialPos {
  Input = 0,
  SelectedWeapon = 1,
  ShopPurchase = 2,
  FindItem = 3,
  Upgrade = 4,
  RefreshShop = 5,
  PurchaseSameWeapon = 6,
  WeaponMerge = 7,
  ViewProps = 8,
  ViewAtt = 9,
};

// The member's name ("WeaponMerge"); a value outside the enumeration gives its decimal number.
std::string ToString(InGameTutorialPos pos);

}  // namespace framework
