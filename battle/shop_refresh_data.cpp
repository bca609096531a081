/*
 * Finds a wave's prices by linear search; the row for an empty table is static, so the returned
 * reference outlives the call.
 */
#include "battle/shop_refresh_data.h"

#include "engine/console.h"

namespace battle {

const ShopRefreshData& ShopRefreshDataConfig::GetRefreshDataByWave(int wave) const {
  for (const ShopRefreshData& row : All()) {
    if (row.Wave == wave) return row;
  }
  if (!All().empty()) return All().front();
  static const ShopRefreshData free{};
  engine::Console::Error("ShopRefreshDataConfig has no rows: refreshes are free");
  return free;
}

}  // namespace battle
