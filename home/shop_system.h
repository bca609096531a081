#pragma once
// ShopSystem: the shop's stored state: the chest keys, the pity counters of the silver, golden and
// ten-fragment chests, today's daily-store row, how many shop tabs are unlocked, and the chests'
// free-opening timers (made by the shop page's chest rows and handed in here, so that the day clock
// counts them down). The offers themselves come from the store tables (store_data.h,
// daily_shop_data.h, treasure_chest_data.h).
//
// Stored ints: "ShopSystem_DailyShopID" (-1: today's row not drawn yet), "ShopSystem_GoldenKey" (1),
// "ShopSystem_SilverKey" (1), "ShopSystem_FragmentKey" (0), "ShopSystem_SilverMiniProtect",
// "ShopSystem_GoldenMiniProtect", "ShopSystem_FragmentMiniProtect" (1 each),
// "ShopSystem_StoreUnlockProgress" (0; the home map adds one per shop building it unlocks).
#include <memory>

#include "framework/event.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "home/shop_types.h"

namespace home {

class ShopSystem : public framework::QuilSystem {
 public:
  using Counter = framework::PersistenceData<int>;

  ShopSystem() { OnCrossDay.Add([] {}); }

  void Init() override;
  void Destroy() override {}

  // Once a second while the shop is unlocked: each existing chest timer above 0 goes down by 1.
  void CountDown();
  // At the day change while the shop is unlocked: today's row is drawn anew, then OnCrossDay.
  void CrossDayHandle();

  // The pity counter of Silver, Golden or FragmentTen; 0 for the others.
  int GetMiniProtectByType(TreasureType type) const;
  // While the shop is unlocked, for those three kinds: 1 when isProtect, else one more.
  void SetMiniProtectByType(TreasureType type, bool isProtect);

  // The key counter a chest kind opens with: Normal the silver keys, Silver the golden keys,
  // Fragment the fragment keys; null for Golden and FragmentTen.
  Counter* KeyByType(TreasureType type) const;
  // The free-opening timer of a chest kind (Normal, Silver, Fragment), or null until its row made it.
  std::shared_ptr<Counter> TimerByType(TreasureType type) const;
  void SetTimerByType(TreasureType type, std::shared_ptr<Counter> timer);

  // Raised at the day change; the daily-store views follow it.
  framework::Event<> OnCrossDay;

  // Made by Init.
  std::unique_ptr<Counter> DailyShopRandomID;
  std::unique_ptr<Counter> GoldenKey;
  std::unique_ptr<Counter> SilverKey;
  std::unique_ptr<Counter> FragmentKey;
  std::unique_ptr<Counter> StoreUnlockProgress;
  // Handed in by the chest rows ("TreasureChestStrip_<kind>_times").
  std::shared_ptr<Counter> NormalTreasureTime;
  std::shared_ptr<Counter> SilverTreasureTime;
  std::shared_ptr<Counter> FragmentTreasureTime;

 private:
  static bool IsUnlocked();

  std::unique_ptr<Counter> _silverMiniProtect;
  std::unique_ptr<Counter> _goldenMiniProtect;
  std::unique_ptr<Counter> _fragmentMiniProtect;
};

}  // namespace home
