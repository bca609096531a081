/*
 * Builds the pool of ad offers once, at construction, and draws from it by chance. The model owns
 * each offer through _items, while AllCanUseADProps and the callers hold plain pointers; these
 * stay valid as _items grows, because each offer is its own heap object.
 */
#include "battle/fight_flow_ad_model.h"

#include "battle/game_props_data.h"
#include "engine/random.h"

namespace battle {

FightFlowADModel::FightFlowADModel() {
  std::vector<const GamePropsData*> rows;
  for (const GamePropsData& row : GamePropsDataConfig::Instance().All()) rows.push_back(&row);
  Build(rows);
}

FightFlowADModel::FightFlowADModel(const std::vector<const GamePropsData*>& rows) { Build(rows); }

void FightFlowADModel::Build(const std::vector<const GamePropsData*>& rows) {
  for (const GamePropsData* row : rows) {
    if (!row || !row->IsAdGet) continue;
    _items.push_back(std::make_unique<InGameShopItem>(*row));
    AllCanUseADProps.push_back(_items.back().get());
  }
}

InGameShopItem* FightFlowADModel::GetRandom() const {
  std::vector<InGameShopItem*> open;
  for (InGameShopItem* item : AllCanUseADProps) {
    // A negative LimitGet means no limit. With a limit of 2 an offer can be drawn at PurchaseTime
    // 0 and 1, and is left out from 2 on.
    const int limit = item->PropsData->LimitGet;
    if (limit < 0 || item->PurchaseTime < limit) open.push_back(item);
  }
  if (open.empty()) return nullptr;
  return open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
}

InGameShopItem* FightFlowADModel::WrapWeapon(const WeaponData& row) {
  // Kept in _items only, so GetRandom does not draw it.
  _items.push_back(std::make_unique<InGameShopItem>(row));
  return _items.back().get();
}

}  // namespace battle
