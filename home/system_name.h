#pragma once
// The lockable home features (FunctionOpenSystem); a value is the feature's row id in the feature
// table.
#include <string>

namespace home {

enum class SystemName {
  Null = 0,
  MonthCardSystem = 1,
  AddUpPaySystem = 2,
  GrowFundSystem = 3,
  NewHande = 4,
  CopiesSystem = 5,
  PatrolSystem = 6,
  EquipSystem = 7,
  ShopSystem = 8,
  TaskSystem = 9,
};

// The member's name; another value gives its number.
std::string ToString(SystemName name);

}  // namespace home
