#pragma once
// UserPurchaseHabitSystem: the player's purchase habits and the allowances that follow from them (revives, triple coins). A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home {

class UserPurchaseHabitSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};

}  // namespace home
