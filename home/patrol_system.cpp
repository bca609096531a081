/*
 * Accrues patrol seconds one at a time or in one catch-up, up to 57600 (16 hours), and restores
 * the daily allowances. Init must run first, because the other methods use the stored values it
 * makes. While the feature is locked each step returns early, and the time that passed is not made
 * up later.
 */
#include "home/patrol_system.h"

#include "home/active_scene.h"
#include "home/function_open_system.h"
#include "home/red_dot_manager.h"
#include "home/saturating_add.h"

namespace home {

void PatrolSystem::Init() {
  PatrolSecondTime = std::make_unique<framework::PersistenceData<int>>("PatrolSystem_PatrolSecondTime", 600);
  LeafQuicklyPatrolTimes = std::make_unique<framework::PersistenceData<int>>("PatrolSystem_LeafQuicklyPatrolTimes", 3);
  MaxLeafQuicklyPatrolTimes =
      std::make_unique<framework::PersistenceData<int>>("PatrolSystem_MaxLeafQuicklyPatrolTimes", 3);
  IsDailyAdQuicklyPatrol = std::make_unique<framework::PersistenceData<bool>>("PatrolSystem_IsDailyAdQuicklyPatrol", false);
  GainOfReturn = std::make_unique<framework::PersistenceData<float>>("PatrolSystem_GainOfReturn", 0.0f);
}

void PatrolSystem::CountDown() {
  if (!FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName)) return;
  if (PatrolSecondTime->Value() < MaxSeconds()) PatrolSecondTime->Value(PatrolSecondTime->Value() + 1);
}

void PatrolSystem::Online(int passTime) {
  if (!FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName)) return;
  // The clock can pass INT32_MAX, and a plain 600 + INT32_MAX would overflow before the cap below
  // applies.
  int seconds = SaturatingAdd(PatrolSecondTime->Value(), passTime);
  if (seconds > MaxSeconds()) seconds = MaxSeconds();
  PatrolSecondTime->Value(seconds);
  // Strictly more than an hour: 3600 sets no dot, 3601 does.
  if (PatrolSecondTime->Value() > 3600 && IsHomeSceneActive()) {
    if (RedDotManager* redDots = RedDotManager::Instance()) redDots->ChangeValue("Patrol", 1);
  }
}

void PatrolSystem::CrossDayHandle() {
  if (!FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName)) return;
  // Overwrites what is left: 1 of 3 becomes 3, not 4.
  LeafQuicklyPatrolTimes->Value(MaxLeafQuicklyPatrolTimes->Value());
  IsDailyAdQuicklyPatrol->Value(false);
}

}  // namespace home
