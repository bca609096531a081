#pragma once
// PlayerSystem: the player's account level and experience, the pending level-up for the level-up
// page, and the daily first-login flag that the loading scene reads, that local midnight sets and
// that the home's entry pop-ups clear.
//
// Stored: "PlayerSystem_PlayerExp" (0), "PlayerSystem_PlayerLevel" (1),
// "PlayerSystem_IsDailyFirstLogin" (true). IsUpgrade is not stored.
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class PlayerSystem : public framework::QuilSystem {
 public:
  void Init() override;
  void Destroy() override {}

  // Experience += n (stored), then Upgrade().
  void AddExp(int n);
  // At most one level per call: when the experience reaches the current level's NeedExp, the level
  // rises by one, that NeedExp is taken off and IsUpgrade is set; surplus waits for the next call.
  // A level without a row (past the highest) does nothing.
  void Upgrade();
  // With a level-up pending: queues the level-up page and serves the page queue once.
  void OpenUpgrade();
  // Local midnight: the next home entry is the day's first login.
  void CrossDayHandle();

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> PlayerExp;
  std::unique_ptr<framework::PersistenceData<int>> PlayerLevel;
  std::unique_ptr<framework::PersistenceData<bool>> IsDailyFirstLogin;
  bool IsUpgrade = false;
};

}  // namespace home
