/*
 * Filters the goods table by kind and reads the player's holdings of a kind from the App's models.
 */
#include "framework/goods_config.h"

#include "framework/app.h"

namespace framework {

std::vector<const GoodsData*> GoodsConfig::GetGoodsByType(GoodType type) const {
  std::vector<const GoodsData*> out;
  // Scans the whole table on each call; no match gives an empty vector.
  for (const GoodsData& row : All())
    if (row.Type == type) out.push_back(&row);
  return out;
}

int GoodsExtension::GetGoodsNum(const GoodsData& goods) {
  switch (goods.Type) {
    case GoodType::RemoveAD: return App::Instance().Model().IsAdRemoved.Value() ? 1 : 0;
    case GoodType::Coin: return App::Instance().CurrencyModel().CoinNum();
    default: return -1;
  }
}

}  // namespace framework
