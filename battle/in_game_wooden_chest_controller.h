#pragma once
// InGameWoodenChestController: places the wooden chests when the monster generator's chest timer
// runs out (normal and trial modes), at a random place of the map's move areas, and draws what each
// drops: every chest that brings no magnet raises every row's weight by its UpWeight, and a magnet
// restarts all weights from OriginWeight.
#include <vector>

#include "battle/in_game.h"
#include "battle/wooden_chest.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/randomizer.h"

namespace battle {

class FightFlowMonsterGenerator;

class InGameWoodenChestController : public framework::ElementBehavior<InGame> {
 public:
  // Places a chest behind a spawn mark.
  void GenerateWoodenChest();
  // The drop of the next chest, moving the weights on.
  WoodenChestDropGoods DrawDrop();
  // The rows' ids and current weights, in table order.
  const std::vector<int>& Ids() const { return _listIds; }
  const std::vector<int>& Weights() const { return _listWeight; }
  // Takes the table's rows (the battle's own table unless given) and starts every weight over.
  void SetRows(const std::vector<WoodenChestData>& rows);

 protected:
  void OnInit() override;
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

 private:
  void ResetAllWeights();
  void Subscribe();
  FightFlowMonsterGenerator* Generator() const;
  static void WoodenChestDestroy() {}

  std::vector<int> _listIds;
  std::vector<int> _listWeight;
  std::vector<int> _origin, _up;
  framework::Randomizer<int> _randomizer;
  framework::Event<>::Token _token = 0;
};

}  // namespace battle
