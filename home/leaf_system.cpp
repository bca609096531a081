#include "home/leaf_system.h"

#include <algorithm>

#include "home/saturating_add.h"

namespace home {

void LeafSystem::Init() {
  MaxLeafValue = std::make_unique<framework::PersistenceData<int>>("LeafSystem_MaxLeafValue", 30);
  _leafValue = std::make_unique<framework::PersistenceData<int>>("LeafSystem_ManualLeafValue", 30);
  ADShopTimes = std::make_unique<framework::PersistenceData<int>>("LeafSystem_ADShopTimes", 3);
  DiamondShopTimes = std::make_unique<framework::PersistenceData<int>>("LeafSystem_DiamondShopTimes", 3);
  RecoverTime = std::make_unique<framework::PersistenceData<int>>("LeafSystem_RecoverTime", 0);
}

void LeafSystem::AddLeaf(int value) { _leafValue->Value(SaturatingAdd(_leafValue->Value(), value)); }

void LeafSystem::ConsumeLeaf(int value) {
  _leafValue->Value(SaturatingAdd(_leafValue->Value(), -value));
}

void LeafSystem::CountDown() {
  if (LeafValue() >= MaxLeafValue->Value()) return;
  RecoverTime->Value(RecoverTime->Value() + 1);
  if (RecoverTime->Value() >= MaxRecoverSecond) {
    RecoverTime->Value(RecoverTime->Value() - MaxRecoverSecond);
    AddLeaf(1);
  }
}

void LeafSystem::Online(int passTime) {
  if (passTime <= 0) return;
  const int periods = passTime / MaxRecoverSecond;
  if (periods >= 1) {
    const int room = MaxLeafValue->Value() - LeafValue();
    if (room > 0) AddLeaf(std::min(room, periods));
  }
  // The seconds beyond whole periods count toward the next point, also at full energy. What has
  // piled up beyond one period turns into points one per count-down step, below the ceiling. The
  // sum is capped so that years away cannot overflow it.
  RecoverTime->Value(SaturatingAdd(RecoverTime->Value(), passTime % MaxRecoverSecond));
}

void LeafSystem::CrossDayHandle() {
  ADShopTimes->Value(3);
  DiamondShopTimes->Value(3);
}

}  // namespace home
