#pragma once
// The daily-shop table (asset DailyShopDataConfig): each row is one possible day of the daily store:
// a free item (ADPos: goods id, count; taken AdLook times a day) and paid items whose goods are
// drawn from a list once a day. The store draws its row among the first five.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "home/commodity_data.h"
#include "home/shop_types.h"
#include "home/vector2_int.h"

namespace home {

struct DailyData {
  std::vector<int> RandomGoodsID;  // the goods the item is drawn from
  int Number = 0;
  home::PayType PayType = home::PayType::Coin;
  int Price = 0;

  CONFIG_FIELDS(RandomGoodsID, Number, PayType, Price)
};

struct DailyShopData : framework::IConfig {
  int InitID = 0;
  Vector2Int ADPos;  // x: goods id, y: count of the free item
  int AdFree = 0;
  int AdLook = 0;    // how often the free item may be taken a day
  std::string StoreID;
  std::vector<DailyData> DailyDatas;
  std::vector<float> Discount;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, ADPos, AdFree, AdLook, StoreID, DailyDatas, Discount)
};

class DailyShopDataConfig : public framework::ScriptableConfigGroup<DailyShopData, DailyShopDataConfig> {
 public:
  // Rows the day's row is drawn from (table positions 0 .. 4).
  static constexpr int DrawnRows = 5;

  // Today's offers: offer 0 free, then one per paid item. The first call of a day
  // (ShopSystem.DailyShopRandomID == -1) draws the row and the goods and stores them
  // ("DailyStoreRandoms"); later calls that day show the same goods. A stored draw that does not
  // fit the table (a damaged store, a changed table) is drawn anew and logged.
  std::vector<CommodityData> GetDailyShopData() const;
};

}  // namespace home
