/*
 * Adds experience to the stored total and turns it into a level and a pending flag, which
 * OpenUpgrade checks before it queues the page.
 */
#include "home/player_system.h"

#include "framework/ui_manager.h"
#include "home/player_level_data.h"
#include "home/saturating_add.h"

namespace home {

void PlayerSystem::Init() {
  PlayerExp = std::make_unique<framework::PersistenceData<int>>("PlayerSystem_PlayerExp", 0);
  PlayerLevel = std::make_unique<framework::PersistenceData<int>>("PlayerSystem_PlayerLevel", 1);
  IsDailyFirstLogin = std::make_unique<framework::PersistenceData<bool>>("PlayerSystem_IsDailyFirstLogin", true);
}

void PlayerSystem::AddExp(int n) {
  PlayerExp->Value(SaturatingAdd(PlayerExp->Value(), n));
  Upgrade();
}

// With 250 experience and a NeedExp of 100, one call gives the next level with 150 left, even if
// that level needs only 120.
void PlayerSystem::Upgrade() {
  const PlayerLevelData* row = PlayerLevelDataConfig::Instance().GetConfigByID(PlayerLevel->Value());
  if (!row) return;
  if (PlayerExp->Value() < row->NeedExp) return;
  PlayerLevel->Value(PlayerLevel->Value() + 1);
  PlayerExp->Value(PlayerExp->Value() - row->NeedExp);
  IsUpgrade = true;
}

void PlayerSystem::OpenUpgrade() {
  if (!IsUpgrade) return;
  framework::UIManager* pages = framework::UIManager::Instance();
  // Without a page manager IsUpgrade stays set, so a later call can still open the page.
  if (!pages) return;
  pages->EnterWaitPopQueue(framework::UIName::HomePlayerUpgradePage);
  pages->PopUpDeQueueUI();
}

void PlayerSystem::CrossDayHandle() { IsDailyFirstLogin->Value(true); }

}  // namespace home
