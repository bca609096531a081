/*
 * Ties one owned piece to its stored level and worn flag, its table row and its red-dot paths, all
 * derived from the piece's key. The constructor fixes these strings once; the stat calculation
 * then reads the stored level and the row on demand. Dot changes go through one helper that drops
 * them while no red-dot manager exists.
 */
#include "home/equip_item.h"

#include <cmath>

#include "framework/ldebug.h"
#include "framework/math_helpers.h"
#include "framework/storage.h"
#include "home/red_dot_manager.h"

namespace home {
namespace {

std::string KeyOf(const EquipDatabase& database, const char* field) {
  return "EquipItem" + database.ToString() + "_" + field;
}

void SetDot(const std::string& path, bool on) {
  if (RedDotManager* redDots = RedDotManager::Instance()) redDots->ChangeValue(path, on ? 1 : 0);
}

}  // namespace

// Level and IsWear are declared before Database, so they initialise first and must take their keys
// from the parameter, not the member.
EquipItem::EquipItem(const EquipDatabase& database)
    : Level(KeyOf(database, "Level"), 1),
      IsWear(KeyOf(database, "IsWear"), false),
      Database(database),
      RedMergePath("Equip/Merge/" + database.ToString()),
      RedUpgradePath("Equip/Upgrade/" + database.ToString()) {
  if (database.ID == 0) {
    framework::LDebug::LogError("EquipItem", "EquipID 0 not exit");
  } else {
    EquipData = EquipDataConfig::Instance().GetConfigByID(database.ID);
  }
}

int EquipItem::CalculateProperty(const EquipUpgradeData& growth) const {
  using framework::MathHelpers;
  const int base = MathHelpers::SaturateToInt(growth.Initial + static_cast<long long>(growth.Grow) * (Level.Value() - 1LL));
  if (!EquipData || EquipData->EquipProperty.empty()) return base;
  const float bonus = EquipData->EquipProperty[0].Value * static_cast<float>(base) / 100.0f;
  return MathHelpers::SaturateToInt(static_cast<long long>(base) + MathHelpers::TruncateToInt(std::ceil(bonus)));
}

const EquipUpgradeData* EquipItem::GetEquipOfProperty() const {
  if (!EquipData) return nullptr;
  return EquipUpgradeDataConfig::Instance().GetDataByTypeAndQualityID(Database.GetEquipType(),
                                                                      EquipData->GetQualityLevelID());
}

void EquipItem::SetMergeState(bool on) { SetDot(RedMergePath, on); }

void EquipItem::SetUpgradeState(bool on) { SetDot(RedUpgradePath, on); }

void EquipItem::Destroy() {
  framework::Storage& storage = framework::Storage::Instance();
  // The tag must match the type the field is persisted with, or the delete would address another
  // key.
  storage.DeleteKey(framework::persistence_detail::FullKey(framework::PersistenceTypeTag<int>::kTag, Level.ShortKey()));
  storage.DeleteKey(framework::persistence_detail::FullKey(framework::PersistenceTypeTag<bool>::kTag, IsWear.ShortKey()));
  SetMergeState(false);
}

}  // namespace home
