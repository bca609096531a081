/*
 * Answers the monster generator's chest event by placing a wooden chest and drawing its drop from
 * weighted rows. The ids, current weights, origin weights and raises are parallel lists, where one
 * index means one row. The randomizer is handed the ids and weights again after each change of the
 * weights.
 */
#include "battle/in_game_wooden_chest_controller.h"

#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_spawner.h"
#include "battle/game_map.h"
#include "battle/in_game_stage_placer.h"
#include "engine/console.h"

namespace battle {

// The rows are loaded before subscribing, so the first chest event finds weights to draw from.
void InGameWoodenChestController::OnInit() {
  SetRows(WoodenChestConfig::Instance().All());
  Subscribe();
}

void InGameWoodenChestController::SetRows(const std::vector<WoodenChestData>& rows) {
  _listIds.clear();
  _origin.clear();
  _up.clear();
  for (const WoodenChestData& row : rows) {
    _listIds.push_back(row.IntID);
    _origin.push_back(row.OriginWeight);
    _up.push_back(row.UpWeight);
  }
  _listWeight.assign(_listIds.size(), 0);
  ResetAllWeights();
}

void InGameWoodenChestController::ResetAllWeights() {
  _listWeight = _origin;
  _randomizer.ResetElements(_listIds, _listWeight);
}

WoodenChestDropGoods InGameWoodenChestController::DrawDrop() {
  if (_listIds.empty()) {
    engine::Console::Error("WoodenChestConfig has no rows: the chest drops a small apple");
    return WoodenChestDropGoods::SmallApple;
  }
  const int id = _randomizer.Get();
  if (id == static_cast<int>(WoodenChestDropGoods::Magnet)) {
    ResetAllWeights();
  } else {
    // The drawn row rises too: with origin 10 and raise 5, a row stands at 20 after two draws
    // without a magnet, and at 10 again after one.
    for (size_t i = 0; i < _listWeight.size(); ++i) _listWeight[i] += _up[i];
    _randomizer.ResetElements(_listIds, _listWeight);
  }
  return static_cast<WoodenChestDropGoods>(id);
}

void InGameWoodenChestController::GenerateWoodenChest() {
  GameMap* map = GameMap::Current();
  // Without a map or its range, the chest goes to the origin.
  const engine::Vec2 position = map && map->Range ? map->Range->GetRandomPlace({1, 1}) : engine::Vec2{};
  InGameStagePlacer::Appear(this, position, [this](engine::Vec2 at) {
    WoodenChest* chest = InGamePoolAbstractObject::Create<WoodenChest>();
    if (!chest) return;
    chest->transform()->setPosition(at);
    // The drop is drawn only once a chest exists, so a failed Create does not move the weights on.
    chest->SetData(DrawDrop(), WoodenChest::DefaultHp, WoodenChestDestroy);
  });
}

FightFlowMonsterGenerator* InGameWoodenChestController::Generator() const {
  FightFlow* flow = Context ? Context->FightFlow : nullptr;
  if (!flow || !flow->IsElementInited() || !flow->Controllers().Contains<FightFlowMonsterGenerator>()) return nullptr;
  return flow->GetController<FightFlowMonsterGenerator>();
}

void InGameWoodenChestController::Subscribe() {
  // Both OnInit and OnEnable come here; the token stops a second handler, and stays 0 when the
  // generator is not ready, so a later call can try again.
  if (_token != 0 || !enabled() || !Context || !Context->FightFlow) return;
  if (FightFlowMonsterGenerator* generator = Generator()) {
    _token = generator->OnGenerateWoodenChest.Add([this] { GenerateWoodenChest(); });
  }
}

void InGameWoodenChestController::OnDisable() {
  if (_token != 0 && Context && Context->FightFlow) {
    if (FightFlowMonsterGenerator* generator = Generator()) generator->OnGenerateWoodenChest.Remove(_token);
  }
  // Reset even if the generator is gone, so that the next OnEnable can subscribe anew.
  _token = 0;
}

}  // namespace battle
