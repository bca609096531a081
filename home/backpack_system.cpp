/*
 * Builds a table of rows that point at counters owned by the currency model, the shop and the hero
 * items, so a change made by an owner shows here without copying. The shop's keys and the hero
 * items must exist before Init runs.
 */
#include "home/backpack_system.h"

#include "framework/app.h"
#include "home/character_system.h"
#include "home/shop_system.h"

namespace home {

void BackpackSystem::Init() {
  // Without this a second Init would append every row again.
  AllBackpackDatas.clear();
  framework::AppCurrencyModel& currency = _app.CurrencyModel();
  ShopSystem& shop = _app.GetSystem<ShopSystem>();
  AllBackpackDatas.push_back({5, &currency.EnergyCore, nullptr});
  AllBackpackDatas.push_back({10, &currency.ResurrectionPersistenceCoin, nullptr});
  AllBackpackDatas.push_back({16, &currency.ADTicket, nullptr});
  // The raw pointer does not keep the key alive, so the shop's counter must outlive this row.
  AllBackpackDatas.push_back({53, shop.SilverKey.get(), nullptr});
  AllBackpackDatas.push_back({54, shop.GoldenKey.get(), nullptr});
  AllBackpackDatas.push_back({55, shop.FragmentKey.get(), nullptr});
  const CharacterSystem& heroes = _app.GetSystem<CharacterSystem>();
  for (int hero = 1; hero <= 9; ++hero) {
    std::shared_ptr<CharacterItem> item = heroes.GetCharacterItemByName(static_cast<framework::CharacterName>(hero));
    // Hero 3 gets goods id 1203. Storing item as the owner keeps Fragment's address valid.
    AllBackpackDatas.push_back({1200 + hero, &item->Fragment, item});
  }
}

const BackpackData* BackpackSystem::GetBackpackDataByID(int goodsId) const {
  for (const BackpackData& row : AllBackpackDatas) {
    // The pointer leads into the vector, so running Init again or adding a row can invalidate it.
    if (row.GoodID == goodsId) return &row;
  }
  return nullptr;
}

}  // namespace home
