#pragma once
// HomeShopUI (page 34): the shop: three panels behind tabs (diamond: the diamond, coin and revive
// coin stores and the chests; daily: today's daily store with its countdown; bag: the backpack).
// It fills every row once, when the page object first becomes active, and redraws the daily rows at
// the day change. The tabs open as the home map unlocks shop buildings
// (ShopSystem.StoreUnlockProgress: bag above 0, diamond above 1, daily above 2); the requested panel
// is shown whether or not its tab is open.
//
//   UIManager::Instance()->Show(UIName::HomeShopUI, {StoreState::Bag});   // no argument: Diamond
//
// Template nodes: "_diamondStore", "_dailyStore", "_bagStore" (panels), "_lockDiamondStore",
// "_lockDailyStore", "_lockBagStore" (lock overlays), "_diamondMutexButton", "_dailyMutexButton",
// "_bagMutexButton" (MutexButton), "_dailyCountDwon" (text); the rows are the CommodityStrip and
// TreasureChestStrip components below the nodes "_diamondCommodity", "_coinCommodity",
// "_renewalTicket", "_dailyCommodity" and "_treasures", in hierarchy order.
#include <chrono>
#include <vector>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home_ui/mutex_button.h"
#include "engine/routine.h"
#include "framework/event.h"
#include "framework/ui_base.h"
#include "home_pages/page_kit.h"
#include "home_pages/store_state.h"


namespace home_pages {

class CommodityStrip;
class TreasureChestStrip;

class HomeShopUI : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;

  void OpenDiamond();
  void OpenBag();
  void OpenDaily();
  void SetStoreState();

  void RefreshDiamondStore();
  void RefreshCoinStore();
  void RefreshRenewalTicket();
  void RefreshTreasureStore();
  void RefreshDailyStore();
  void SetDailyCountDown(std::chrono::milliseconds remaining);

  StoreState State() const { return _storeState; }
  engine::GameObject* DiamondStore() const { return _diamondStore.Get(); }
  engine::GameObject* DailyStore() const { return _dailyStore.Get(); }
  engine::GameObject* BagStore() const { return _bagStore.Get(); }
  engine::GameObject* LockDiamond() const { return _lockDiamondStore.Get(); }
  engine::GameObject* LockDaily() const { return _lockDailyStore.Get(); }
  engine::GameObject* LockBag() const { return _lockBagStore.Get(); }
  home_ui::MutexButton* DiamondTab() const { return _diamondMutexButton.Get(); }
  home_ui::MutexButton* DailyTab() const { return _dailyMutexButton.Get(); }
  home_ui::MutexButton* BagTab() const { return _bagMutexButton.Get(); }
  engine::ui::Text* DailyCountDown() const { return _dailyCountDwon.Get(); }
  const std::vector<CommodityStrip*>& DiamondRows() const { return _diamondCommodity; }
  const std::vector<CommodityStrip*>& CoinRows() const { return _coinCommodity; }
  const std::vector<CommodityStrip*>& TicketRows() const { return _renewalTicket; }
  const std::vector<CommodityStrip*>& DailyRows() const { return _dailyCommodity; }
  const std::vector<TreasureChestStrip*>& TreasureRows() const { return _treasures; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine SelectTabLater();
  void FillRows();

  bool _resolved = false;
  bool _filled = false;
  bool _selectPending = false;
  StoreState _storeState = StoreState::Diamond;
  StoreState _openedOn = StoreState::Null;  // the store this showing opened on: its tab stays open
  engine::Ref<engine::GameObject> _diamondStore, _dailyStore, _bagStore;
  engine::Ref<engine::GameObject> _lockDiamondStore, _lockDailyStore, _lockBagStore;
  engine::Ref<home_ui::MutexButton> _diamondMutexButton, _dailyMutexButton, _bagMutexButton;
  engine::Ref<engine::ui::Text> _dailyCountDwon;
  std::vector<CommodityStrip*> _diamondCommodity, _coinCommodity, _renewalTicket, _dailyCommodity;
  std::vector<TreasureChestStrip*> _treasures;
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace home_pages
