/*
 * Keeps a visit's running price, which Start resets, and masks it while the shop model has free
 * refreshes.
 */
#include "battle/shop_refresh_price.h"

#include "battle/in_game_shop_model.h"
#include "battle/shop_refresh_data.h"

namespace battle {

void ShopRefreshPrice::Start(const ShopRefreshData& row, InGameShopModel* shop) {
  _price = row.StartPrice;
  _accumulate = row.Accumulate;
  _shop = shop;
}

bool ShopRefreshPrice::HasFreeRefresh() const { return _shop && _shop->FreeRefreshTime > 0; }

int ShopRefreshPrice::DisplayPrice() const { return HasFreeRefresh() ? 0 : _price; }

bool ShopRefreshPrice::TryRefresh(int crystals, int& cost) {
  // Read before the price grows: StartPrice 10 and Accumulate 5 make paid refreshes cost 10, 15,
  // 20.
  cost = DisplayPrice();
  if (crystals < cost) {
    cost = 0;
    return false;
  }
  if (HasFreeRefresh()) {
    _shop->CutFreeRefreshTime();
  } else {
    _price += _accumulate;
  }
  return true;
}

}  // namespace battle
