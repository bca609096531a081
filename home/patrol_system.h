#pragma once
// PatrolSystem: the idle patrol. While the patrol feature is unlocked the hero patrols, also while
// the game is closed: accrued seconds grow from the 10 minutes a new player starts with up to a
// 16-hour cap. The patrol page turns them into coins, experience and extra goods and sets them
// back to 0; it also spends the daily quick-patrol allowances, reset at midnight. Month cards
// raise the allowance and the bonus share GainOfReturn.
//
// Stored: "PatrolSystem_PatrolSecondTime" (600), "PatrolSystem_LeafQuicklyPatrolTimes" (3),
// "PatrolSystem_MaxLeafQuicklyPatrolTimes" (3), "PatrolSystem_IsDailyAdQuicklyPatrol" (false),
// "PatrolSystem_GainOfReturn" (0).
#include <chrono>
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "home/system_name.h"

namespace home {

class PatrolSystem : public framework::QuilSystem {
 public:
  static constexpr home::SystemName SystemName = home::SystemName::PatrolSystem;
  const std::chrono::seconds MaxPatrolTime = std::chrono::hours(16);
  const std::chrono::seconds MinPatrolTime = std::chrono::minutes(10);

  void Init() override;
  void Destroy() override {}

  // The day clock's steps, each only while the patrol feature is unlocked.
  void CountDown();
  void Online(int passTime);
  void CrossDayHandle();

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> PatrolSecondTime;
  std::unique_ptr<framework::PersistenceData<int>> LeafQuicklyPatrolTimes;
  std::unique_ptr<framework::PersistenceData<int>> MaxLeafQuicklyPatrolTimes;
  std::unique_ptr<framework::PersistenceData<bool>> IsDailyAdQuicklyPatrol;
  std::unique_ptr<framework::PersistenceData<float>> GainOfReturn;

 private:
  int MaxSeconds() const { return static_cast<int>(MaxPatrolTime.count()); }
};

}  // namespace home
