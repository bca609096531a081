/*
 * Keeps one stored counter per equipment slot and routes each gain or spend to it through Counter.
 * AddNewBlueprint turns a goods id into a slot, AddNewBluePrintByType changes the counter, and the
 * equip system then refreshes its dots.
 */
#include "home/blueprint_controller.h"

#include "engine/random.h"
#include "framework/goods_config.h"
#include "home/equip_system.h"
#include "home/saturating_add.h"

namespace home {

BlueprintController::BlueprintController(EquipSystem& system)
    : CapBlueprintNum("BlueprintController_CapBlueprintNum", 0),
      CoatBlueprintNum("BlueprintController_CoatBlueprintNum", 0),
      NecklaceBlueprintNum("BlueprintController_NecklaceBlueprintNum", 0),
      BeltBlueprintNum("BlueprintController_BeltBlueprintNum", 0),
      GloveBlueprintNum("BlueprintController_GloveBlueprintNum", 0),
      ShoeBlueprintNum("BlueprintController_ShoeBlueprintNum", 0),
      RandomBlueprintNum("BlueprintController_RandomBlueprintNum", 0),
      _system(system) {}

framework::PersistenceData<int>* BlueprintController::Counter(framework::EquipType type) {
  switch (type) {
    case framework::EquipType::Cap: return &CapBlueprintNum;
    case framework::EquipType::Coat: return &CoatBlueprintNum;
    case framework::EquipType::Necklace: return &NecklaceBlueprintNum;
    case framework::EquipType::Belt: return &BeltBlueprintNum;
    case framework::EquipType::Glove: return &GloveBlueprintNum;
    case framework::EquipType::Shoe: return &ShoeBlueprintNum;
    // Random also ends here, so it must be turned into a real slot before the lookup.
    default: return nullptr;
  }
}

// The upper bound is exclusive, giving 101 to 106. There is a single draw, so all n blueprints go
// to the same slot.
void BlueprintController::AddNewRandomBlueprint(int n) { AddNewBlueprint(engine::Random::Range(101, 107), n); }

void BlueprintController::AddNewBlueprint(int goodsId, int n) {
  const framework::GoodsData* row = framework::GoodsConfig::Instance().GetConfigByID(goodsId);
  if (!row) return;  // logged by the table
  AddNewBluePrintByType(row->EquipType, n);
  // This runs after the counter has changed so the dots reflect the new amount. Calling
  // AddNewBluePrintByType directly skips the refresh.
  _system.SetRedPoint();
}

void BlueprintController::AddNewBluePrintByType(framework::EquipType type, int n) {
  if (type == framework::EquipType::Random) type = static_cast<framework::EquipType>(engine::Random::Range(1, 7));
  if (framework::PersistenceData<int>* counter = Counter(type)) counter->Value(SaturatingAdd(counter->Value(), n));
}

std::optional<int> BlueprintController::GetBlueprintNum(framework::EquipType type) const {
  auto* self = const_cast<BlueprintController*>(this);
  // An empty result means there is no such counter, which callers can tell apart from a count of
  // 0.
  if (const framework::PersistenceData<int>* counter = self->Counter(type)) return counter->Value();
  return std::nullopt;
}

}  // namespace home
