#pragma once
// AchievementSystem: 26 long-running achievements, each a ladder of layers with a target value and
// a reward. Events report a value by name (added up or kept as the best); a layer whose target the
// value reaches waits to be collected on the task page; collecting moves to the next layer. Never
// reset. Gated by the task feature (SystemName::TaskSystem).
//
// Stored: the int lists "AchievementLayerKey" (layers collected) and "AchievementValueKey" (values),
// 26 entries each; a shorter stored list is replaced by zeros.
// Red dots: "DailyTask/Achievement/<member name>" while a layer waits.
#include <vector>

#include "framework/quil_system.h"
#include "home/achievement_data.h"
#include "home/achievement_name.h"
#include "home/task_state.h"

namespace home {

class AchievementSystem : public framework::QuilSystem {
 public:
  static constexpr const char* AchievementLayerKey = "AchievementLayerKey";
  static constexpr const char* AchievementValueKey = "AchievementValueKey";
  static constexpr const char* AchievementPathLabel = "DailyTask/Achievement";

  void Init() override;
  void Destroy() override {}

  // An event: ignored while the feature is locked or every layer is collected. The value becomes
  // old + value (addUp, saturating) or the larger of the two; the red dot lights when a layer is
  // due; stored.
  void ExecuteAchievement(AchievementName name, int value, bool addUp);
  // The same without the red dot (battle events).
  void ExecuteDailyAchievement(AchievementName name, int value, bool addUp);

  TaskState GetDailyRewardState(AchievementName name) const;
  // value >= the target of the layer reached (clamped to the last layer).
  bool DetectHaveReward(AchievementName name, int value) const;
  // Collecting: when the value has reached the current layer's target the layer count rises and is
  // stored (true); the red dot then shows whether the next layer is due. The caller grants the
  // layer's reward only on true.
  bool GetAchievementReward(AchievementName name);
  int GetAchievementLayer(AchievementName name) const;
  int GetAchievementValue(AchievementName name) const;
  AchievementItem GetAchievementData(AchievementName name, int progress) const;
  // Every achievement's red dot, while the feature is unlocked (home entry).
  void SetRedPoint();

 private:
  bool Update(AchievementName name, int value, bool addUp);
  void SetRedDot(AchievementName name, bool on);

  std::vector<int> _achievementLayerLabel;
  std::vector<int> _achievementValueLabel;
};

}  // namespace home
