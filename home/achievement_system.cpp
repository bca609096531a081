/*
 * Keeps two parallel lists indexed by achievement, the layers collected and the values reached,
 * and works out an achievement's state from them on each query instead of storing it. Events pass
 * through Update, which filters them and changes the value in memory; the two Execute methods then
 * store the list. Collecting raises only the layer, so the value keeps counting toward the next
 * target. Init has to fill both lists before a method indexes them.
 */
#include "home/achievement_system.h"

#include <algorithm>
#include <string>

#include "framework/ldebug.h"
#include "home/function_open_system.h"
#include "home/red_dot_manager.h"
#include "home/saturating_add.h"
#include "home/stored_list.h"

namespace home {
namespace {

bool Valid(AchievementName name) {
  const int index = static_cast<int>(name);
  return index >= 0 && index < kAchievementCount;
}

bool FeatureUnlocked() { return FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::TaskSystem); }

const AchievementDataConfig& Table() { return AchievementDataConfig::Instance(); }

}  // namespace

void AchievementSystem::Init() {
  _achievementLayerLabel = ReadFixedList(AchievementLayerKey, kAchievementCount);
  _achievementValueLabel = ReadFixedList(AchievementValueKey, kAchievementCount);
}

// Returns true when the event was accepted, even if a best value did not improve, and the callers
// then store the list.
bool AchievementSystem::Update(AchievementName name, int value, bool addUp) {
  if (!Valid(name) || !FeatureUnlocked()) return false;
  if (GetDailyRewardState(name) == TaskState::AlreadyComplete) return false;
  int& stored = _achievementValueLabel[static_cast<int>(name)];
  stored = addUp ? SaturatingAdd(stored, value) : std::max(stored, value);
  return true;
}

void AchievementSystem::ExecuteAchievement(AchievementName name, int value, bool addUp) {
  if (!Update(name, value, addUp)) return;
  // This only lights the dot; switching it off is left to GetAchievementReward and SetRedPoint.
  if (DetectHaveReward(name, GetAchievementValue(name))) SetRedDot(name, true);
  WriteList(AchievementValueKey, _achievementValueLabel);
}

void AchievementSystem::ExecuteDailyAchievement(AchievementName name, int value, bool addUp) {
  if (!Update(name, value, addUp)) return;
  WriteList(AchievementValueKey, _achievementValueLabel);
}

// Targets are compared with the running value, which collecting does not lower. With targets 10,
// 20 and 50 and a value of 25, layers 0 and 1 are due in turn and layer 2 is Unfinished. After a
// third collection the layer is 3, equal to the row count, so the state is AlreadyComplete.
TaskState AchievementSystem::GetDailyRewardState(AchievementName name) const {
  if (!Valid(name)) return TaskState::AlreadyComplete;
  const int layer = _achievementLayerLabel[static_cast<int>(name)];
  // An achievement without rows has nothing to reach.
  if (layer >= Table().LayerCount(name)) return TaskState::AlreadyComplete;
  // The layer is below the row count here, which is why row is read without a null test.
  const AchievementData* row = Table().GetAchievementDataByName(name, layer);
  return GetAchievementValue(name) >= row->AchievementTimes ? TaskState::WaitCollected : TaskState::Unfinished;
}

bool AchievementSystem::DetectHaveReward(AchievementName name, int value) const {
  const AchievementData* row = Table().GetAchievementDataByName(name, GetAchievementLayer(name));
  return row && value >= row->AchievementTimes;
}

bool AchievementSystem::GetAchievementReward(AchievementName name) {
  if (GetDailyRewardState(name) != TaskState::WaitCollected) {
    framework::LDebug::LogError("AchievementSystem",
                                "Achievement " + std::string(ToString(name)) + " has no layer to collect");
    return false;
  }
  // WaitCollected also implies a valid name, so the index is in range.
  _achievementLayerLabel[static_cast<int>(name)] += 1;
  WriteList(AchievementLayerKey, _achievementLayerLabel);
  SetRedDot(name, GetDailyRewardState(name) == TaskState::WaitCollected);
  return true;
}

int AchievementSystem::GetAchievementLayer(AchievementName name) const {
  return Valid(name) ? _achievementLayerLabel[static_cast<int>(name)] : 0;
}

int AchievementSystem::GetAchievementValue(AchievementName name) const {
  return Valid(name) ? _achievementValueLabel[static_cast<int>(name)] : 0;
}

// The progress argument selects the row and need not be the current layer, while the value
// returned is the current one.
AchievementItem AchievementSystem::GetAchievementData(AchievementName name, int progress) const {
  return {Table().GetAchievementDataByName(name, progress), GetAchievementValue(name)};
}

void AchievementSystem::SetRedPoint() {
  if (!FeatureUnlocked()) return;
  for (int i = 0; i < kAchievementCount; ++i) {
    const auto name = static_cast<AchievementName>(i);
    SetRedDot(name, GetDailyRewardState(name) == TaskState::WaitCollected);
  }
}

void AchievementSystem::SetRedDot(AchievementName name, bool on) {
  if (RedDotManager* redDots = RedDotManager::Instance())
    redDots->ChangeValue(std::string(AchievementPathLabel) + "/" + std::string(ToString(name)), on ? 1 : 0);
}

}  // namespace home
