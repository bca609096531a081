#pragma once
// EquipItem: one owned equipment piece, named by its key "{id}_{time}_{random}": its level
// ("EquipItem{key}_Level", 1) and worn flag ("EquipItem{key}_IsWear", false), its row, and the
// red-dot paths "Equip/Merge/{key}" and "Equip/Upgrade/{key}".
#include <memory>
#include <string>
#include <vector>

#include "framework/persistence_data.h"
#include "home/equip_data.h"

namespace home {

class EquipItem {
 public:
  explicit EquipItem(const EquipDatabase& database);
  EquipItem(const EquipItem&) = delete;
  EquipItem& operator=(const EquipItem&) = delete;

  framework::PersistenceData<int> Level;
  framework::PersistenceData<bool> IsWear;
  const home::EquipData* EquipData = nullptr;  // null for an id without a row (logged)
  EquipDatabase Database;
  std::string RedMergePath;
  std::string RedUpgradePath;
  std::vector<EquipItem*> MergeableItems;  // not used
  int MergeLabel = 0;  // merge group label; 0: none

  std::string Key() const { return Database.ToString(); }
  // The stat of the piece by a growth row: Initial + Grow x (Level - 1), plus the ceiling of
  // EquipProperty[0].Value percent of that when the row has properties.
  int CalculateProperty(const EquipUpgradeData& growth) const;
  // The growth row of this piece's slot and quality level; null when none.
  const EquipUpgradeData* GetEquipOfProperty() const;
  void SetMergeState(bool on);
  void SetUpgradeState(bool on);
  // Removes the piece's stored level and worn flag and clears its merge dot.
  void Destroy();
};

}  // namespace home
