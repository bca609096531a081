#pragma once
// ServicesBridge: what the online services ask of the layers they may not include (the home systems
// and the interface). The game's composition hands the real one out through the application
// object's bridge (framework::GameBridge::Services); Current() falls back to this base class, which
// answers as a game without those layers. Each operation names the call it stands for.
#include <string_view>

namespace services {

class ServicesBridge {
 public:
  virtual ~ServicesBridge() = default;

  // The bridge of the running game, or the base class.
  static ServicesBridge& Current();

  // UserPurchaseHabitSystem.WatchRewardPlus: one more rewarded ad today.
  virtual void WatchRewardPlus() {}
  // GameHabitTimeHelper.GetBestActiveHour: the hour (0-23, universal time) of most active days.
  virtual int GetBestActiveHour() { return 0; }
  // FloatingWindow.Show(text): the toast.
  virtual void ShowToast(std::string_view text);
  // After a purchase: TaskSystem.SetDailyTaskLabel(PayForTasks) and
  // AchievementSystem.ExecuteAchievement(Recharge, 1, true).
  virtual void CountInAppPurchase() {}
};

}  // namespace services
