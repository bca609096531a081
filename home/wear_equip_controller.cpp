/*
 * Keeps the worn pieces in two parallel arrays, the objects and their keys, which wearing and
 * dropping change together before the keys are written out. The constructor rebuilds both arrays
 * from the stored keys, sharing objects with the owned list where it can. The effect and count
 * methods work from the object array alone and skip empty slots.
 */
#include "home/wear_equip_controller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/ldebug.h"
#include "framework/player_data_storage.h"
#include "home/got_equip_controller.h"

namespace home {

WearEquipController::WearEquipController(const GotEquipController& owned) {
  auto keys = framework::PlayerDataStorage::QueryDataBase<std::vector<std::string>>(WearEquipItemKey, {});
  // An empty list is accepted silently and leaves all slots empty; only a list of another length
  // is logged.
  if (!keys.empty() && keys.size() != kSlots) {
    framework::LDebug::LogError("WearEquipController", "The worn slots hold " + std::to_string(keys.size()) +
                                                           " keys; the missing slots read empty");
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    // Four stored keys leave slots 4 and 5 empty, and keys past the sixth are not read.
    const std::string key = slot < static_cast<int>(keys.size()) ? keys[slot] : std::string();
    if (key.empty()) continue;
    std::shared_ptr<EquipItem> piece = owned.GetEquip(key);
    if (!piece) {
      EquipDatabase database(key);
      // A key whose record has ID 0 is treated as no piece. The slot stays empty in memory, and
      // the next StoreKeys writes it as empty.
      if (database.ID == 0) continue;
      piece = std::make_shared<EquipItem>(database);
    }
    // The key is taken before the pointer is moved away on the next line.
    _wearEquipItems[slot] = piece->Key();
    EquipItems[slot] = std::move(piece);
  }
}

void WearEquipController::StoreKeys() const {
  framework::PlayerDataStorage::SaveDataBase(std::vector<std::string>(_wearEquipItems.begin(), _wearEquipItems.end()),
                                             WearEquipItemKey);
}

// A piece already in the slot is replaced without an OnChangeEquip(piece, false) and without being
// returned, so a swap that must report the old piece needs DropEquip first.
void WearEquipController::WearEquip(const std::shared_ptr<EquipItem>& item) {
  if (!item || !item->EquipData) return;
  const int slot = SlotOf(item->EquipData->Type);
  // Types 1 to 6 map to slots 0 to 5; type 0 would give -1 and is refused here.
  if (slot < 0 || slot >= kSlots) return;
  EquipItems[slot] = item;
  _wearEquipItems[slot] = item->Key();
  item->IsWear.Value(true);
  // Slot, key and IsWear are set before listeners run, so a listener that reads the worn slots
  // already sees the new piece. The keys are stored after the listeners return.
  OnChangeEquip.Invoke(item.get(), true);
  StoreKeys();
}

std::shared_ptr<EquipItem> WearEquipController::DropEquip(framework::EquipType type) {
  const int slot = SlotOf(type);
  if (slot < 0 || slot >= kSlots || !EquipItems[slot]) return nullptr;
  // The local pointer keeps the piece alive through the event and the return, even if the slot was
  // its last owner.
  std::shared_ptr<EquipItem> piece = std::move(EquipItems[slot]);
  EquipItems[slot].reset();
  piece->SetUpgradeState(false);
  _wearEquipItems[slot].clear();
  OnChangeEquip.Invoke(piece.get(), false);
  StoreKeys();
  return piece;
}

std::shared_ptr<EquipItem> WearEquipController::GetWearEquipData(framework::EquipType type) const {
  const int slot = SlotOf(type);
  return slot >= 0 && slot < kSlots ? EquipItems[slot] : nullptr;
}

std::vector<framework::AttEffectData> WearEquipController::GetAllAttEffect() const {
  std::vector<framework::AttEffectData> merged;
  for (const framework::AttEffectData& effect : GetWearEquipProperty()) {
    // Merging keeps the order in which each AttID first appears: (1, 5), (2, 3), (1, 4) becomes
    // (1, 9), (2, 3). The sums go into copies, so the config rows are not changed.
    auto same = std::find_if(merged.begin(), merged.end(), [&](const auto& e) { return e.AttID == effect.AttID; });
    if (same == merged.end()) {
      merged.push_back(effect);
    } else {
      same->Value += effect.Value;
    }
  }
  return merged;
}

std::vector<framework::AttEffectData> WearEquipController::GetWearEquipProperty() const {
  std::vector<framework::AttEffectData> effects;
  for (const auto& piece : EquipItems) {
    if (!piece) continue;
    const EquipData* row = EquipDataConfig::Instance().GetConfigByID(piece->Database.ID);
    // A piece whose ID has no row in the table adds no effects but is still counted as worn by
    // CalculateWearEquip.
    if (!row) continue;
    effects.insert(effects.end(), row->EquipProperty.begin(), row->EquipProperty.end());
  }
  return effects;
}

int WearEquipController::CalculateWearEquip() const {
  int count = 0;
  for (const auto& piece : EquipItems) count += piece ? 1 : 0;
  return count;
}

int WearEquipController::CalculateWearEquipNumberByQuality(int quality) const {
  int count = 0;
  for (const auto& piece : EquipItems) {
    // The bound is exclusive here, while the level count below includes pieces exactly at the
    // level.
    if (piece && piece->EquipData && static_cast<int>(piece->EquipData->Quality) > quality) ++count;
  }
  return count;
}

int WearEquipController::CalculateWearEquipNumberByLevel(int level) const {
  int count = 0;
  for (const auto& piece : EquipItems) {
    if (piece && piece->Level.Value() >= level) ++count;
  }
  return count;
}

}  // namespace home
