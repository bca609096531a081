#pragma once
// CommodityData: one shop offer as the shop rows show it: what is sold, its price and how it is
// paid, and its stored buy counter.
//
// Buy counters:
//   CommodityData(id)                  "IsBuy_{id}_{yyyyMMdd}_number": a daily-store offer, a new key
//                                      (so a fresh count) every day;
//   CommodityData(StoreType, rowId)    "IsBuy_{rowId}_Diamond_number": a store row, never reset.
// Day keys carry the date as year, two-digit month and two-digit day (20270111 and 20271101), so
// two days never share a counter.
#include <memory>
#include <string>

#include "framework/persistence_data.h"
#include "framework/reward_data.h"
#include "home/shop_types.h"

namespace home {

struct CommodityData {
  // An empty offer without a counter (a row before it is set up).
  CommodityData() = default;
  // A daily-store offer: position 0 is the free item, k the k-th paid item.
  explicit CommodityData(int id);
  // A store-table row; the type is not used.
  CommodityData(StoreType type, int id);

  // How often this offer was taken (shared by the copies of this record).
  std::shared_ptr<framework::PersistenceData<int>> IsBuyTimes;
  int ID = 0;
  int BuyTimes = 0;  // how often a free offer may be taken
  int GoodsID = 0;
  int Number = 0;
  float Price = 0;   // in the currency of PayType; for Cash only a label
  home::PayType PayType = home::PayType::Free;
  bool IsOriginDouble = false;
  std::string StoreID;
  float Discount = 0;

  // The first purchase gives double.
  bool IsDouble() const { return IsOriginDouble && BuyCount() == 0; }
  int BuyCount() const { return IsBuyTimes ? IsBuyTimes->Value() : 0; }
  void AddBuyCount() {
    if (IsBuyTimes) IsBuyTimes->Value(IsBuyTimes->Value() + 1);
  }
  framework::RewardData Reward() const { return {GoodsID, Number}; }

  // Today's date as it appears in day keys: "yyyyMMdd".
  static std::string TodayKey();
};

}  // namespace home
