#pragma once
// The wave shop's refresh prices, one row per wave: a visit's first paid refresh costs StartPrice
// crystals and each further paid refresh Accumulate more. The level-up screen reads the row of the
// next wave.
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

struct ShopRefreshData : framework::IConfig {
  int IntID = 0;
  int Wave = 0;        // the wave index the row applies to
  int StartPrice = 0;  // crystals of the first paid refresh in a visit
  int Accumulate = 0;  // added to the price after each paid refresh

  int ID() const override { return IntID; }

  CONFIG_FIELDS(IntID, Wave, StartPrice, Accumulate)
};

class ShopRefreshDataConfig : public framework::ScriptableConfigGroup<ShopRefreshData, ShopRefreshDataConfig> {
 public:
  // The first row of that wave; the table's first row when none matches. An empty table gives a
  // free row (price 0, no growth), logged, so a visit never reads a missing row.
  const ShopRefreshData& GetRefreshDataByWave(int wave) const;
};

}  // namespace battle
