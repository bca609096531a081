#pragma once
// MapSystem: the number of home buildings unlocked so far ("MapSystem_BuildUnlockLabel", 0). The
// home map raises it when it unlocks a building; the main-line task chain reads it.
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class MapSystem : public framework::QuilSystem {
 public:
  void Init() override {
    BuildUnlockLabel = std::make_unique<framework::PersistenceData<int>>("MapSystem_BuildUnlockLabel", 0);
  }
  void Destroy() override {}

  std::unique_ptr<framework::PersistenceData<int>> BuildUnlockLabel;  // made by Init
};

}  // namespace home
