/*
 * Holds the shop's counters and answers lookups by chest kind. Init has to run before the key,
 * pity and day-change methods, which dereference or hand out counters it creates. The free-opening
 * timers arrive later through SetTimerByType and may still be null. The clock methods and the pity
 * setter do nothing while the shop is locked; the getters work regardless.
 */
#include "home/shop_system.h"

#include "home/function_open_system.h"

namespace home {

void ShopSystem::Init() {
  DailyShopRandomID = std::make_unique<Counter>("ShopSystem_DailyShopID", -1);
  GoldenKey = std::make_unique<Counter>("ShopSystem_GoldenKey", 1);
  SilverKey = std::make_unique<Counter>("ShopSystem_SilverKey", 1);
  FragmentKey = std::make_unique<Counter>("ShopSystem_FragmentKey", 0);
  _silverMiniProtect = std::make_unique<Counter>("ShopSystem_SilverMiniProtect", 1);
  _goldenMiniProtect = std::make_unique<Counter>("ShopSystem_GoldenMiniProtect", 1);
  _fragmentMiniProtect = std::make_unique<Counter>("ShopSystem_FragmentMiniProtect", 1);
  StoreUnlockProgress = std::make_unique<Counter>("ShopSystem_StoreUnlockProgress", 0);
}

bool ShopSystem::IsUnlocked() { return FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::ShopSystem); }

void ShopSystem::CountDown() {
  if (!IsUnlocked()) return;
  for (Counter* timer : {NormalTreasureTime.get(), SilverTreasureTime.get(), FragmentTreasureTime.get()}) {
    // A timer whose chest row has not handed it in yet is skipped, and one that has reached 0
    // stays there.
    if (timer && timer->Value() > 0) timer->Value(timer->Value() - 1);
  }
}

void ShopSystem::CrossDayHandle() {
  if (!IsUnlocked()) return;
  // Reset before the event, so a handler that reads the id already finds -1 and not yesterday's
  // row.
  DailyShopRandomID->Value(-1);
  OnCrossDay.Invoke();
}

int ShopSystem::GetMiniProtectByType(TreasureType type) const {
  switch (type) {
    case TreasureType::Silver: return _silverMiniProtect->Value();
    case TreasureType::Golden: return _goldenMiniProtect->Value();
    case TreasureType::FragmentTen: return _fragmentMiniProtect->Value();
    default: return 0;
  }
}

void ShopSystem::SetMiniProtectByType(TreasureType type, bool isProtect) {
  if (!IsUnlocked()) return;
  Counter* counter = nullptr;
  switch (type) {
    case TreasureType::Silver: counter = _silverMiniProtect.get(); break;
    case TreasureType::Golden: counter = _goldenMiniProtect.get(); break;
    case TreasureType::FragmentTen: counter = _fragmentMiniProtect.get(); break;
    default: return;
  }
  // With the counter at 4, isProtect sets it back to 1 and a plain opening makes it 5. The count
  // restarts at 1, not 0, matching the default in Init.
  counter->Value(isProtect ? 1 : counter->Value() + 1);
}

// The pointer is borrowed: the system keeps ownership, and callers must check for null.
ShopSystem::Counter* ShopSystem::KeyByType(TreasureType type) const {
  switch (type) {
    case TreasureType::Normal: return SilverKey.get();
    case TreasureType::Silver: return GoldenKey.get();
    case TreasureType::Fragment: return FragmentKey.get();
    default: return nullptr;
  }
}

std::shared_ptr<ShopSystem::Counter> ShopSystem::TimerByType(TreasureType type) const {
  switch (type) {
    case TreasureType::Normal: return NormalTreasureTime;
    case TreasureType::Silver: return SilverTreasureTime;
    case TreasureType::Fragment: return FragmentTreasureTime;
    default: return nullptr;
  }
}

// Replaces the earlier timer, and CountDown then ticks the new one. Holders of the old shared
// pointer keep a valid object that no longer counts down here.
void ShopSystem::SetTimerByType(TreasureType type, std::shared_ptr<Counter> timer) {
  switch (type) {
    case TreasureType::Normal: NormalTreasureTime = std::move(timer); break;
    case TreasureType::Silver: SilverTreasureTime = std::move(timer); break;
    case TreasureType::Fragment: FragmentTreasureTime = std::move(timer); break;
    default: break;
  }
}

}  // namespace home
