/*
 * Converts store table rows into offers for one store type, choosing price and payment from the
 * requested type and then applying the free-row exception.
 */
#include "home/store_data.h"

#include "framework/ldebug.h"

namespace home {

std::vector<CommodityData> StoreDataConfig::GetStoreDataByType(StoreType type) const {
  std::vector<CommodityData> list;
  for (const StoreData& row : All()) {
    if (row.Type != type) continue;
    // Tested before front() is called below, which is undefined on an empty vector.
    if (row.Commodity.empty()) {
      framework::LDebug::LogError("StoreDataConfig", "Store row " + std::to_string(row.InitID) + " sells nothing");
      continue;
    }
    CommodityData data(StoreType::Diamond, row.InitID);
    data.GoodsID = row.Commodity.front().GoodsID;
    data.Number = row.Commodity.front().Count;
    data.IsOriginDouble = row.IsDouble;
    if (type == StoreType::Coin || type == StoreType::RefreshTicket) {
      data.Price = static_cast<float>(row.PriceCoin.y);
      data.PayType = PayType::Diamond;
    } else {
      data.Price = row.Price;
      data.PayType = PayType::Cash;
    }
    if (!row.StoreID.empty()) data.StoreID = row.StoreID;
    // Comes after the payment choice so that Free overrides it. The counter's key contains the
    // day, so a new day starts a fresh count at 0.
    if (row.InitID == FreeRowID) {
      data.PayType = PayType::Free;
      data.BuyTimes = 2;
      data.IsBuyTimes = std::make_shared<framework::PersistenceData<int>>(
          "IsDiamondBuyLabel_" + std::to_string(row.InitID) + "_" + CommodityData::TodayKey(), 0);
    }
    list.push_back(std::move(data));
  }
  return list;
}

}  // namespace home
