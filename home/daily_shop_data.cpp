/*
 * Builds the day's shop offers from one table row and keeps the draw stable until the next day.
 * DailyShopRandomID holds the row and the daily store randoms hold one list index per paid item;
 * both are checked against the table before use and written back on every successful call. Nothing
 * here sets the id back to -1, which is what starts a new day's draw.
 */
#include "home/daily_shop_data.h"

#include <algorithm>

#include "engine/random.h"
#include "framework/app.h"
#include "framework/ldebug.h"
#include "framework/player_data_storage.h"
#include "home/shop_system.h"

namespace home {

std::vector<CommodityData> DailyShopDataConfig::GetDailyShopData() const {
  std::vector<CommodityData> offers;
  const int rows = std::min<int>(DrawnRows, static_cast<int>(All().size()));
  if (rows == 0) {
    framework::LDebug::LogError("DailyShopDataConfig", "The daily shop has no rows");
    return offers;
  }
  ShopSystem& shop = framework::App::Instance().GetSystem<ShopSystem>();
  int position = shop.DailyShopRandomID->Value();
  std::vector<int> randoms;
  bool fresh = position == -1;
  // The table may have fewer rows than when the draw was stored: position 4 no longer fits a table
  // of 3 rows.
  if (!fresh && (position < 0 || position >= rows)) {
    framework::LDebug::LogError("DailyShopDataConfig", "Stored daily row " + std::to_string(position) + " is outside the table");
    fresh = true;
  }
  if (fresh) {
    position = engine::Random::Range(0, rows);
  } else {
    // Read only when the row is kept, since the indexes belong to that row's items.
    randoms = framework::PlayerDataStorage::GetDailyStoreRandoms();
  }
  const DailyShopData& row = All()[static_cast<size_t>(position)];

  CommodityData free(0);
  free.PayType = PayType::Free;
  free.GoodsID = row.ADPos.x;
  free.Number = row.ADPos.y;
  free.BuyTimes = row.AdLook;
  offers.push_back(std::move(free));

  std::vector<int> choices;
  for (size_t k = 0; k < row.DailyDatas.size(); ++k) {
    const DailyData& item = row.DailyDatas[k];
    // Number 0 is the free offer. A skipped item leaves a gap: if item 1 has no goods, items 0 and
    // 2 become offers 1 and 3.
    CommodityData offer(static_cast<int>(k) + 1);
    offer.PayType = item.PayType;
    offer.Price = static_cast<float>(item.Price);
    offer.Number = item.Number;
    offer.StoreID = row.StoreID;
    const int count = static_cast<int>(item.RandomGoodsID.size());
    if (count == 0) {
      // An item with nothing to draw is not offered (selling goods 0 would take the price for nothing).
      framework::LDebug::LogError("DailyShopDataConfig", "Daily row " + std::to_string(row.InitID) + " item " +
                                                             std::to_string(k) + " has no goods");
      // Holds the item's place so that choices[k] still belongs to item k on the next call.
      choices.push_back(0);
      continue;
    }
    int choice = 0;
    if (!fresh && k < randoms.size() && randoms[k] >= 0 && randoms[k] < count) {
      choice = randoms[k];
    } else {
      if (!fresh) framework::LDebug::LogError("DailyShopDataConfig", "Stored daily goods " + std::to_string(k) + " drawn anew");
      choice = engine::Random::Range(0, count);
    }
    offer.GoodsID = item.RandomGoodsID[static_cast<size_t>(choice)];
    choices.push_back(choice);
    offers.push_back(std::move(offer));
  }
  framework::PlayerDataStorage::SetDailyStoreRandoms(choices);
  shop.DailyShopRandomID->Value(position);
  return offers;
}

}  // namespace home
