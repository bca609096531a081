#pragma once
// ShopSystem: the shop, the chests and their keys. So far the three chest keys that rewards grant
// and the backpack lists: "ShopSystem_GoldenKey" (1), "ShopSystem_SilverKey" (1) and
// "ShopSystem_FragmentKey" (0). The stores, the pity counters and the daily store come with the
// shop.
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class ShopSystem : public framework::QuilSystem {
 public:
  void Init() override {
    GoldenKey = std::make_unique<framework::PersistenceData<int>>("ShopSystem_GoldenKey", 1);
    SilverKey = std::make_unique<framework::PersistenceData<int>>("ShopSystem_SilverKey", 1);
    FragmentKey = std::make_unique<framework::PersistenceData<int>>("ShopSystem_FragmentKey", 0);
  }
  void Destroy() override {}

  // The day clock's steps (the shop's timed work comes with the shop).
  void CountDown() {}
  void CrossDayHandle() {}

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> GoldenKey;
  std::unique_ptr<framework::PersistenceData<int>> SilverKey;
  std::unique_ptr<framework::PersistenceData<int>> FragmentKey;
};

}  // namespace home
