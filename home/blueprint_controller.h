#pragma once
// BlueprintController: the blueprint counters that pay for upgrades, one per slot
// ("BlueprintController_CapBlueprintNum" ... "_ShoeBlueprintNum", 0) and a random one
// ("BlueprintController_RandomBlueprintNum") that nothing changes.
#include <memory>
#include <optional>

#include "framework/good_type.h"
#include "framework/persistence_data.h"

namespace home {

class EquipSystem;

class BlueprintController {
 public:
  explicit BlueprintController(EquipSystem& system);

  framework::PersistenceData<int> CapBlueprintNum;
  framework::PersistenceData<int> CoatBlueprintNum;
  framework::PersistenceData<int> NecklaceBlueprintNum;
  framework::PersistenceData<int> BeltBlueprintNum;
  framework::PersistenceData<int> GloveBlueprintNum;
  framework::PersistenceData<int> ShoeBlueprintNum;
  framework::PersistenceData<int> RandomBlueprintNum;

  // n blueprints of a slot drawn from the goods 101 to 106.
  void AddNewRandomBlueprint(int n);
  // n blueprints of the goods row's slot (negative n spends, with no floor), then the upgrade dots.
  void AddNewBlueprint(int goodsId, int n);
  // Cap to Shoe: that counter; Random: a slot drawn from 1 to 6; anything else: nothing.
  void AddNewBluePrintByType(framework::EquipType type, int n);
  // The counter of slot 1 to 6; nothing for another value.
  std::optional<int> GetBlueprintNum(framework::EquipType type) const;

 private:
  framework::PersistenceData<int>* Counter(framework::EquipType type);

  EquipSystem& _system;
};

}  // namespace home
