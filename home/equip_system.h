#pragma once
// EquipSystem: the player's equipment: the owned pieces (GotEquipController), the six worn slots
// (WearEquipController) and the blueprint counters (BlueprintController), the red dots of pieces
// that can be merged or upgraded, and the equipment's share of a run's flat bonus.
#include <memory>

#include "framework/quil_system.h"
#include "home/blueprint_controller.h"
#include "home/got_equip_controller.h"
#include "home/integrated_property_data.h"
#include "home/wear_equip_controller.h"

namespace home {

class EquipSystem : public framework::QuilSystem {
 public:
  // Makes the owned pieces, then the worn slots, then the blueprint counters.
  void Init() override;
  void Destroy() override {}

  GotEquipController& GotEquip() { return *_gotEquipController; }
  WearEquipController& WearEquip() { return *_wearEquipController; }
  BlueprintController& Blueprint() { return *_blueprintController; }

  // Wears the piece; a piece already in its slot loses its upgrade dot node and goes back to the
  // unworn list.
  void SwitchEquip(const std::shared_ptr<EquipItem>& item);
  // Takes the slot's piece off, back to the unworn list; an empty slot: nothing.
  void DropEquip(framework::EquipType type);
  // The upgrade dot of every worn piece: lit when the coins and the slot's blueprints pay its next
  // level (cleared at the last level, which has no cost row).
  void SetRedPoint();
  // Each worn piece's own stat, summed into health or attack by its growth row's kind.
  IntegratedPropertyData CalculateIntegratedData() const;

 private:
  std::unique_ptr<GotEquipController> _gotEquipController;
  std::unique_ptr<WearEquipController> _wearEquipController;
  std::unique_ptr<BlueprintController> _blueprintController;
};

}  // namespace home
