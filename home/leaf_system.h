#pragma once
// LeafSystem: the player's energy ("leaf"). A chapter run costs energy; energy refills by one point
// every ten minutes up to MaxLeafValue, also while the game is closed (the day clock hands the
// time that passed to Online). Rewards and purchases may take it above the ceiling; the refill then
// waits until it is below again.
//
// Stored: "LeafSystem_MaxLeafValue" (30), "LeafSystem_ManualLeafValue" (the energy, 30),
// "LeafSystem_ADShopTimes" and "LeafSystem_DiamondShopTimes" (today's purchases left, 3 each, reset
// at midnight) and "LeafSystem_RecoverTime" (seconds toward the next point).
#include <functional>
#include <memory>

#include "framework/event.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class LeafSystem : public framework::QuilSystem {
 public:
  using ChangeHandler = std::function<void(int, int)>;  // (old, new)
  using Token = framework::Event<int, int>::Token;

  static constexpr int MaxRecoverSecond = 600;  // seconds per refill point
  static constexpr int RecoverMin = 10;         // minutes per refill point

  void Init() override;
  void Destroy() override {}

  int LeafValue() const { return _leafValue->Value(); }
  // Energy += value, with no ceiling.
  void AddLeaf(int value);
  // Energy -= value, with no floor: callers test first (a run needs more than 4 and costs 5).
  void ConsumeLeaf(int value);

  Token RegisterLeafChangeAction(ChangeHandler handler) { return _leafValue->OnValueChange.Add(std::move(handler)); }
  void UnregisterLeafChangeAction(Token token) { _leafValue->OnValueChange.Remove(token); }

  // The day clock's steps: once a second; after a gap of passTime whole seconds; at local midnight.
  void CountDown();
  void Online(int passTime);
  void CrossDayHandle();

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> MaxLeafValue;
  std::unique_ptr<framework::PersistenceData<int>> ADShopTimes;
  std::unique_ptr<framework::PersistenceData<int>> DiamondShopTimes;
  std::unique_ptr<framework::PersistenceData<int>> RecoverTime;

 private:
  std::unique_ptr<framework::PersistenceData<int>> _leafValue;
};

}  // namespace home
