#pragma once
// FightFlowADModel: the offers an opened ad box can give: one shop offer for every prop row that
// the ad box may offer (IsAdGet), in table order, and the weapon offers made for its rewards.
#include <memory>
#include <vector>

#include "battle/in_game_shop_item.h"
#include "framework/element_components.h"

namespace battle {

struct GamePropsData;
struct WeaponData;

class FightFlowADModel : public framework::ElementModel {
 public:
  // The offers of the prop table's ad rows.
  FightFlowADModel();
  // The same over the given rows (they must outlive the model).
  explicit FightFlowADModel(const std::vector<const GamePropsData*>& rows);

  std::vector<InGameShopItem*> AllCanUseADProps;

  // One of the offers still below their purchase limit, drawn uniformly; null when none is.
  InGameShopItem* GetRandom() const;
  // A new offer of the weapon row, kept by the model for the run.
  InGameShopItem* WrapWeapon(const WeaponData& row);

 private:
  void Build(const std::vector<const GamePropsData*>& rows);

  std::vector<std::unique_ptr<InGameShopItem>> _items;
};

}  // namespace battle
