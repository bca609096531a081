#pragma once
// PlayerSystem: the player's level and experience, and the daily first-login flag that the loading
// scene reads, that local midnight sets and that the home's entry pop-ups clear.
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class PlayerSystem : public framework::QuilSystem {
 public:
  void Init() override {
    IsDailyFirstLogin = std::make_unique<framework::PersistenceData<bool>>("PlayerSystem_IsDailyFirstLogin", true);
  }
  void Destroy() override {}

  std::unique_ptr<framework::PersistenceData<bool>> IsDailyFirstLogin;  // made by Init
};

}  // namespace home
