#pragma once
// WearEquipController: the six worn slots (slot = EquipType - 1), stored as six keys (empty: an
// empty slot) in the JSON record "EquipSystem_WearEquipItems". A worn piece that is also owned is
// the owned list's own object, so a level changed through either side is seen by both.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/event.h"
#include "framework/good_type.h"
#include "home/equip_item.h"

namespace home {

class GotEquipController;

class WearEquipController {
 public:
  static constexpr const char* WearEquipItemKey = "EquipSystem_WearEquipItems";
  static constexpr int kSlots = 6;

  // Reads the worn keys; a key that is owned takes the owned piece, any other a piece of its own.
  explicit WearEquipController(const GotEquipController& owned);

  // A piece was worn (true) or taken off (false).
  framework::Event<EquipItem*, bool> OnChangeEquip;
  std::array<std::shared_ptr<EquipItem>, kSlots> EquipItems;

  // Wears the piece in its row's slot: stored, IsWear set, OnChangeEquip(piece, true).
  void WearEquip(const std::shared_ptr<EquipItem>& item);
  // Empties the slot: its upgrade dot cleared, stored, OnChangeEquip(piece, false); the piece, or
  // null for an empty slot. IsWear is cleared by the owned side.
  std::shared_ptr<EquipItem> DropEquip(framework::EquipType type);
  std::shared_ptr<EquipItem> GetWearEquipData(framework::EquipType type) const;
  // Every EquipProperty entry of the worn pieces, in slot order, entries of one AttID summed.
  std::vector<framework::AttEffectData> GetAllAttEffect() const;
  // Copies of every EquipProperty entry of every worn piece, in slot and entry order.
  std::vector<framework::AttEffectData> GetWearEquipProperty() const;
  int CalculateWearEquip() const;
  // Worn pieces whose row Quality is above `quality`.
  int CalculateWearEquipNumberByQuality(int quality) const;
  // Worn pieces whose Level is at least `level`.
  int CalculateWearEquipNumberByLevel(int level) const;

 private:
  static int SlotOf(framework::EquipType type) { return static_cast<int>(type) - 1; }
  void StoreKeys() const;

  std::array<std::string, kSlots> _wearEquipItems;
};

}  // namespace home
