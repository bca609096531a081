/*
 * Moves pieces between the worn slots and the unworn list, and derives upgrade dots and stat
 * totals from what is worn. The worn slots are built on the owned-piece controller, and a swap or
 * a drop changes the slot first and the unworn list afterwards. Init must run before the other
 * methods, since they dereference the controllers it makes.
 */
#include "home/equip_system.h"

#include "framework/app.h"
#include "framework/goods_config.h"
#include "home/red_dot_manager.h"

namespace home {

void EquipSystem::Init() {
  _gotEquipController = std::make_unique<GotEquipController>();
  _wearEquipController = std::make_unique<WearEquipController>(*_gotEquipController);
  _blueprintController = std::make_unique<BlueprintController>(*this);
}

// The old piece is read before the slot changes. The old != item test matters when the worn piece
// is chosen again: without it, AddEquip would clear its worn flag and announce it as unworn.
void EquipSystem::SwitchEquip(const std::shared_ptr<EquipItem>& item) {
  if (!item || !item->EquipData) return;
  const std::shared_ptr<EquipItem> old = _wearEquipController->GetWearEquipData(item->EquipData->Type);
  if (old && old != item) {
    if (RedDotManager* redDots = RedDotManager::Instance()) redDots->RemoveTreeNode(old->RedUpgradePath);
  }
  _wearEquipController->WearEquip(item);
  _gotEquipController->WearEquip(*item);
  if (old && old != item) _gotEquipController->AddEquip(old->Key());
}

void EquipSystem::DropEquip(framework::EquipType type) {
  const std::shared_ptr<EquipItem> piece = _wearEquipController->DropEquip(type);
  if (piece) _gotEquipController->AddEquip(piece->Key());
}

void EquipSystem::SetRedPoint() {
  const int coins = framework::App::Instance().CurrencyModel().CoinNum();
  for (const auto& piece : _wearEquipController->EquipItems) {
    if (!piece || !piece->EquipData) continue;
    const auto cost = EquipUpgradeConsumeDataConfig::Instance().GetEquipUpgradeConsumeByType(piece->Level.Value(),
                                                                                             piece->EquipData->Type);
    bool payable = false;
    // Entry 0 is the coin cost and entry 1 the blueprint cost. Against a cost of 500 coins and 3
    // blueprints, 500 coins and 2 blueprints leave the dot dark; so does a missing cost row, goods
    // row or counter.
    if (cost && cost->size() >= 2) {
      const framework::GoodsData* blueprint = framework::GoodsConfig::Instance().GetConfigByID((*cost)[1].GoodsID);
      const std::optional<int> owned =
          blueprint ? _blueprintController->GetBlueprintNum(blueprint->EquipType) : std::nullopt;
      payable = coins >= (*cost)[0].Count && owned && *owned >= (*cost)[1].Count;
    }
    piece->SetUpgradeState(payable);
  }
}

IntegratedPropertyData EquipSystem::CalculateIntegratedData() const {
  IntegratedPropertyData data;
  for (const auto& piece : _wearEquipController->EquipItems) {
    if (!piece) continue;
    const EquipUpgradeData* growth = piece->GetEquipOfProperty();
    // A piece without a table row or growth row adds nothing.
    if (!growth) continue;
    const int value = piece->CalculateProperty(*growth);
    if (growth->Type == EquipEffectType::Health) {
      data.HealthToneUp += value;
    } else {
      data.AttackToneUp += value;
    }
  }
  return data;
}

}  // namespace home
