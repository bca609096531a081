#pragma once
// The store table (asset StoreDataConfig): the rows of the diamond, coin and revive-coin stores, and
// the real-money offer rows that the offer pages name (Type Null: no store lists them).
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"
#include "home/commodity_data.h"
#include "home/shop_types.h"
#include "home/vector2_int.h"

namespace home {

struct StoreData : framework::IConfig {
  int InitID = 0;
  StoreType Type = StoreType::Null;
  std::string Name;
  std::string NameTag;
  std::vector<framework::RewardData> Commodity;  // the first entry is what the row sells
  float Price = 0;                               // the price label of a Cash offer
  Vector2Int PriceCoin;                          // y: the diamond price of coin and revive-coin rows
  bool IsDouble = false;                         // the first purchase gives double
  int Label = 0;
  std::string StoreID;                           // the offer's id in the platform store

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Type, Name, NameTag, Commodity, Price, PriceCoin, IsDouble, Label, StoreID)
};

class StoreDataConfig : public framework::ScriptableConfigGroup<StoreData, StoreDataConfig> {
 public:
  // The store row that becomes a free offer, taken twice a day.
  static constexpr int FreeRowID = 7;

  // One offer per row of that type, in table order. Coin and RefreshTicket rows cost PriceCoin.y
  // diamonds; other rows are Cash offers. Row 7 is free twice a day ("IsDiamondBuyLabel_7_<date>").
  // A row without a Commodity entry is left out (logged).
  std::vector<CommodityData> GetStoreDataByType(StoreType type) const;
};

}  // namespace home
