/*
 * Keeps the shop's panels, tabs and rows in step with the selected store. Resolve collects the
 * nodes and rows once, and the first OnEnable fills the rows by pairing them with the config
 * tables by position. OnShow and the tabs' OnSelect events both set _storeState and go through
 * SetStoreState, which switches the panels, locks or opens the tabs and leaves the tab selection
 * to a routine one frame later. Every subscription made in OnEnable puts its undo into
 * _unsubscribe, which OnDisable runs.
 */
#include "home_pages/home_shop_ui.h"

#include <exception>
#include <string>

#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "framework/localization_manager.h"
#include "home/daily_shop_data.h"
#include "home/offline_time_manager.h"
#include "home/shop_system.h"
#include "home/store_data.h"
#include "home/treasure_chest_data.h"
#include "home_pages/commodity_strip.h"
#include "home_pages/treasure_chest_strip.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/mutex_button.h"

namespace home_pages {

using home::StoreType;
using home_ui::FindNode;

namespace {

// The order of the result matters, since FillList gives row i the offer i. A missing root yields
// an empty list. The pointers are raw and collected once, so the rows must live as long as the
// page uses them.
template <class T>
std::vector<T*> RowsBelow(engine::GameObject* root) {
  std::vector<T*> rows;
  if (!root) return rows;
  root->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (T* row = o->GetComponent<T>()) rows.push_back(row);
    return true;
  });
  return rows;
}

// A missing or destroyed node is skipped, so a template without one of the panels or locks still
// works.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

home::ShopSystem& Shop() { return framework::App::Instance().GetSystem<home::ShopSystem>(); }

// More rows than offers: the extra rows are hidden; fewer: the extra offers are logged.
template <class Row, class Item, class Fill>
void FillList(const char* what, const std::vector<Row*>& rows, const std::vector<Item>& items, Fill fill) {
  if (rows.size() < items.size())
    framework::LDebug::LogError("HomeShopUI", std::string(what) + ": " + std::to_string(items.size()) +
                                                  " offers for " + std::to_string(rows.size()) + " rows");
  // With 6 rows and 4 offers, rows 0 to 3 are filled and rows 4 and 5 hidden. With 3 rows and 5
  // offers, the first 3 offers are shown and the last 2 appear only as a count in the log.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < items.size()) {
      // A row that refuses its table row (a chest kind out of range) is hidden and the rest of the
      // shop is still filled.
      try {
        fill(rows[i], items[i], static_cast<int>(i));
      } catch (const std::exception& e) {
        // The index counts from 0 and the log from 1, so a failure at index 2 is reported as row
        // 3.
        framework::LDebug::LogError("HomeShopUI", std::string(what) + " row " + std::to_string(i + 1) +
                                                      " cannot be shown: " + e.what());
        rows[i]->gameObject()->SetActive(false);
      }
    } else {
      rows[i]->gameObject()->SetActive(false);
    }
  }
}

}  // namespace

void HomeShopUI::Awake() {
  UIBase::Awake();
  Resolve();
}

// Called from Awake, OnEnable, OnShow and SetStoreState, since a showing may reach the page before
// it is active. Only the first call searches.
void HomeShopUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _diamondStore = FindNode(self, "_diamondStore");
  _dailyStore = FindNode(self, "_dailyStore");
  _bagStore = FindNode(self, "_bagStore");
  _lockDiamondStore = FindNode(self, "_lockDiamondStore");
  _lockDailyStore = FindNode(self, "_lockDailyStore");
  _lockBagStore = FindNode(self, "_lockBagStore");
  // Gives null for a missing node as well as for a node without a MutexButton; the code that uses
  // the tabs skips an empty reference.
  auto tab = [self](const char* name) {
    engine::GameObject* node = FindNode(self, name);
    return node ? node->GetComponent<home_ui::MutexButton>() : nullptr;
  };
  _diamondMutexButton = tab("_diamondMutexButton");
  _dailyMutexButton = tab("_dailyMutexButton");
  _bagMutexButton = tab("_bagMutexButton");
  // The string has to match the node's name in the template letter for letter, so its spelling can
  // only change together with the template.
  if (engine::GameObject* text = FindNode(self, "_dailyCountDwon")) _dailyCountDwon = text->GetComponent<engine::ui::Text>();
  _diamondCommodity = RowsBelow<CommodityStrip>(FindNode(self, "_diamondCommodity"));
  _coinCommodity = RowsBelow<CommodityStrip>(FindNode(self, "_coinCommodity"));
  _renewalTicket = RowsBelow<CommodityStrip>(FindNode(self, "_renewalTicket"));
  _dailyCommodity = RowsBelow<CommodityStrip>(FindNode(self, "_dailyCommodity"));
  _treasures = RowsBelow<TreasureChestStrip>(FindNode(self, "_treasures"));
}

void HomeShopUI::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  if (!params.empty()) {
    // The store may come as the enum or as an int, and std::any needs a separate test for each.
    // With no argument, or one of another type, the state stays as it was, which is Diamond on a
    // new page.
    if (const StoreState* state = std::any_cast<StoreState>(&params[0])) {
      _storeState = *state;
    } else if (const int* value = std::any_cast<int>(&params[0])) {
      _storeState = static_cast<StoreState>(*value);
    }
  }
  // Must be set before SetStoreState, which reads it to decide which tabs stay open. Tab presses
  // change only _storeState, so this keeps its value until the next OnShow.
  _openedOn = _storeState;
  SetStoreState();
}

void HomeShopUI::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  // The rows are filled on the first enable only; later ones just subscribe again.
  if (!_filled) {
    _filled = true;
    FillRows();
  }
  home::ShopSystem& shop = Shop();
  const auto crossDay = shop.OnCrossDay.Add([this] { RefreshDailyStore(); });
  // The system is captured by reference and so must outlive the subscription. The clock and the
  // tabs below are captured through Ref instead, and their undo does nothing if they are already
  // gone.
  _unsubscribe.push_back([&shop, crossDay] { shop.OnCrossDay.Remove(crossDay); });
  if (home::OfflineTimeManager* clock = home::OfflineTimeManager::Instance()) {
    const auto tick = clock->OnCountDownTime.Add([this](std::chrono::milliseconds left) { SetDailyCountDown(left); });
    engine::Ref<home::OfflineTimeManager> ref(clock);
    _unsubscribe.push_back([ref, tick] {
      if (home::OfflineTimeManager* c = ref.Get()) c->OnCountDownTime.Remove(tick);
    });
  }
  // Subscribes one tab to one Open method and records the undo. The handler captures this, so it
  // must be removed before the page goes away.
  auto follow = [this](const engine::Ref<home_ui::MutexButton>& tab, void (HomeShopUI::*handler)()) {
    home_ui::MutexButton* button = tab.Get();
    if (!button) return;
    const auto token = button->OnSelect.Add([this, handler] { (this->*handler)(); });
    _unsubscribe.push_back([tab, token] {
      if (home_ui::MutexButton* b = tab.Get()) b->OnSelect.Remove(token);
    });
  };
  follow(_dailyMutexButton, &HomeShopUI::OpenDaily);
  follow(_diamondMutexButton, &HomeShopUI::OpenDiamond);
  follow(_bagMutexButton, &HomeShopUI::OpenBag);
  // Catches up on a selection asked for while the page was inactive. The flag is cleared first, so
  // each request starts one routine.
  if (_selectPending) {
    _selectPending = false;
    StartRoutine(SelectTabLater());
  }
}

void HomeShopUI::OnDisable() {
  // Without this each reopening would add another set of handlers, and after three openings one
  // day change would redraw the daily rows three times.
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
  UIBase::OnDisable();
}

void HomeShopUI::FillRows() {
  RefreshDiamondStore();
  RefreshCoinStore();
  RefreshRenewalTicket();
  RefreshTreasureStore();
  // The only one of the five that is also run later, by the day change.
  RefreshDailyStore();
}

// The three Open methods serve as the tabs' handlers. They set the state before SetStoreState,
// which takes no argument and reads the field.
void HomeShopUI::OpenDiamond() {
  _storeState = StoreState::Diamond;
  SetStoreState();
}

void HomeShopUI::OpenBag() {
  _storeState = StoreState::Bag;
  SetStoreState();
}

void HomeShopUI::OpenDaily() {
  _storeState = StoreState::Dilay;
  SetStoreState();
}

void HomeShopUI::SetStoreState() {
  Resolve();
  SetActive(_diamondStore, _storeState == StoreState::Diamond);
  SetActive(_dailyStore, _storeState == StoreState::Dilay);
  SetActive(_bagStore, _storeState == StoreState::Bag);
  home::ShopSystem& shop = Shop();
  // Each store opens one step after the one before. At a progress of 2 the bag (above 0) and
  // diamond (above 1) tabs are open, while the daily tab (above 2) stays locked unless the page
  // was opened on it. The gate touches only the tab and its lock, not the panel shown above.
  auto gate = [](const engine::Ref<home_ui::MutexButton>& tab, const engine::Ref<engine::GameObject>& lock, bool open) {
    if (home_ui::MutexButton* button = tab.Get()) button->setEnabled(open);
    SetActive(lock, !open);
  };
  // A store the page was opened on stays reachable by its tab for this showing, so a player who
  // looks at another store can come back to it (the chests, opened from the header).
  gate(_bagMutexButton, _lockBagStore, shop.StoreUnlockProgress->Value() > 0 || _openedOn == StoreState::Bag);
  gate(_diamondMutexButton, _lockDiamondStore, shop.StoreUnlockProgress->Value() > 1 || _openedOn == StoreState::Diamond);
  gate(_dailyMutexButton, _lockDailyStore, shop.StoreUnlockProgress->Value() > 2 || _openedOn == StoreState::Dilay);
  if (gameObject()->activeInHierarchy()) {
    StartRoutine(SelectTabLater());
  } else {
    // Shown but not yet active: the routine starts with the page.
    _selectPending = true;
  }
}

engine::Routine HomeShopUI::SelectTabLater() {
  // The state is read after this wait, not before. If the store changes twice within a frame, both
  // routines select the tab of the last one.
  co_await engine::NextFrame();
  home_ui::MutexButton* tab = nullptr;
  switch (_storeState) {
    // Null matches no panel and has no tab, so nothing is selected and nothing logged.
    case StoreState::Null: co_return;
    case StoreState::Bag: tab = _bagMutexButton.Get(); break;
    case StoreState::Diamond: tab = _diamondMutexButton.Get(); break;
    case StoreState::Dilay: tab = _dailyMutexButton.Get(); break;
    // An int given to OnShow is cast without a range check, so an unknown value ends here.
    // SetStoreState has by then hidden all three panels.
    default:
      framework::LDebug::LogError("HomeShopUI", "No shop panel " + std::to_string(static_cast<int>(_storeState)));
      co_return;
  }
  if (tab) tab->SetSelect();
}

void HomeShopUI::RefreshDiamondStore() {
  // Diamond and coin rows are set up without their position; the ticket, chest and daily rows also
  // receive their index, counted from 0.
  FillList("diamond store", _diamondCommodity, home::StoreDataConfig::Instance().GetStoreDataByType(StoreType::Diamond),
           [](CommodityStrip* row, const home::CommodityData& item, int) { row->OnInitStaticIcon(item); });
}

void HomeShopUI::RefreshCoinStore() {
  FillList("coin store", _coinCommodity, home::StoreDataConfig::Instance().GetStoreDataByType(StoreType::Coin),
           [](CommodityStrip* row, const home::CommodityData& item, int) { row->OnInitStaticIcon(item); });
}

void HomeShopUI::RefreshRenewalTicket() {
  FillList("revive coin store", _renewalTicket,
           home::StoreDataConfig::Instance().GetStoreDataByType(StoreType::RefreshTicket),
           [](CommodityStrip* row, const home::CommodityData& item, int i) { row->OnInit(item, {i}); });
}

void HomeShopUI::RefreshTreasureStore() {
  // Takes the whole chest table. A chest row that throws is hidden by FillList and the others
  // still appear.
  FillList("chests", _treasures, home::TreasureChestDataConfig::Instance().All(),
           [](TreasureChestStrip* row, const home::TreasureChestData& item, int i) { row->OnInit(item, {i}); });
}

// Reads the daily offers anew on each call, so after a day change the rows show the new list, and
// rows beyond a shorter list are hidden.
void HomeShopUI::RefreshDailyStore() {
  FillList("daily store", _dailyCommodity, home::DailyShopDataConfig::Instance().GetDailyShopData(),
           [](CommodityStrip* row, const home::CommodityData& item, int i) { row->OnInit(item, {i}); });
}

// Runs on the clock's ticks while the page is enabled. The cast cuts off part seconds: 61900 ms
// shows as 61 seconds, and anything under 1000 ms as 0.
void HomeShopUI::SetDailyCountDown(std::chrono::milliseconds remaining) {
  if (!_dailyCountDwon) return;
  _dailyCountDwon->setText(framework::LocalizationManager::Instance().GetTextByTag("refresh_countdown") + " " +
                           framework::DataFormater::DurationText(
                               std::chrono::duration_cast<std::chrono::seconds>(remaining).count()));
}

}  // namespace home_pages
