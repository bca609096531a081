#pragma once
// HomeDailyTaskPage (page 14): two tabs. Daily: the 11 daily tasks (DailyTaskStrip), the day's
// activity bar (110 points full) with its five chests (ActivityRewardStrip) and the time left until
// the reset. Achievements: the 26 achievements at their current layer (AchievementStrip). Claiming a
// task adds its activity points (icons fly to the bar); a chest or an achievement layer opens the
// reward page, which grants it. Go buttons close the page and open the patrol or energy page for
// the tasks that belong there. Opened with [home element].
#include <chrono>
#include <cstdint>
#include <vector>

#include "framework/event.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/achievement_data.h"
#include "home/daily_task_data.h"
#include "home/task_state.h"
#include "home/task_system.h"
#include "home_pages/page_kit.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace home_ui {
class Home;
class MutexButton;
}  // namespace home_ui

namespace home_pages {

// What a daily task row and an achievement row share: the task's text, its progress bar with the
// "{done}/{needed}" count, the go button (while unfinished), the claim button (while it waits), the
// claimed mark and the reward's goods row, found by name in the row's template; go and claim are
// wired while the row is enabled.
template <class TData>
class TaskRowStrip : public framework::Strip<TData> {
 public:
  home::TaskState RewardState = home::TaskState::Unfinished;

  virtual void GetReward() = 0;
  virtual void GoHeadTarget() = 0;

  engine::ui::Button* SelectButton() const { return _selectButton; }
  engine::ui::Button* GetButton() const { return _getButton; }
  engine::ui::Text* FillText() const { return _fillText; }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override { _bindings.Clear(); }
  void Resolve();
  // A row's parts of its own, found once with the shared ones.
  virtual void ResolveOwnParts() {}

  engine::ui::Text* _taskIntro = nullptr;
  engine::ui::Image* _fill = nullptr;
  engine::ui::Text* _fillText = nullptr;
  engine::ui::Button* _selectButton = nullptr;
  engine::ui::Button* _getButton = nullptr;
  engine::GameObject* _gotTip = nullptr;
  engine::GameObject* _goodsStrip = nullptr;

 private:
  bool _resolved = false;
  ButtonBindings _bindings;
};

class DailyTaskStrip : public TaskRowStrip<home::DailyTaskData> {
 public:
  // args = [task index (int), home element (Home*), icon target (engine::Transform*)].
  void OnInit(const home::DailyTaskData& data, const framework::StripParams& args) override;
  void ResetStrip();
  void GetReward() override;
  void PlayAnim();
  void GoHeadTarget() override;

  home::TaskName Task() const { return _taskName; }
  int TaskTimes() const { return _taskTimes; }
  engine::GameObject* GotTip() const { return _gotTip; }
  engine::ui::Image* Fill() const { return _fill; }

 protected:
  void ResolveOwnParts() override;

 private:
  engine::Transform* _animTarget = nullptr;
  home_ui::Home* _context = nullptr;
  home::TaskName _taskName = home::TaskName::DailyLoginTasks;
  int _taskTimes = 0;
  engine::GameObject* _animParents = nullptr;
};

class AchievementStrip : public TaskRowStrip<home::AchievementData> {
 public:
  // args = [AchievementName, home element (Home*)].
  void OnInit(const home::AchievementData& data, const framework::StripParams& args) override;
  void ResetStrip();
  void GetReward() override;
  void GoHeadTarget() override;

  home::AchievementName Achievement() const { return _achievementName; }

 private:
  home_ui::Home* _context = nullptr;
  home::AchievementName _achievementName = home::AchievementName::Recharge;
};

class ActivityRewardStrip : public framework::Strip<home::ActivityPackData> {
 public:
  void OnInit(const home::ActivityPackData& data, const framework::StripParams& args) override;
  void SetState(int old, int activity);
  void GetReward();

  bool IsCanGet() const { return _isCanGet; }
  bool IsGot() const { return _isGot; }
  bool HighlightShown() const;
  engine::ui::Button* GotButton() const { return _gotButton; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  bool _isCanGet = false;
  bool _isGot = false;
  engine::GameObject* _lockPack = nullptr;
  engine::GameObject* _unlockPack = nullptr;
  engine::ui::Text* _activity = nullptr;
  engine::ui::Button* _gotButton = nullptr;
  engine::GameObject* _canGetTip = nullptr;
  ButtonBindings _bindings;
  framework::Event<int, int>::Token _activityToken = 0;
};

class HomeDailyTaskPage : public framework::UIBase<home::TaskSystem> {
 public:
  void OnShow(const framework::UIParams& params) override;
  void ShowAnim() override { SlideInFromBelow(*this); }

  void DailyTaskContent();
  void AchieveContent();
  void SetDailyReward();
  // "{0}：{1:00}h:{2:00}m" with the reset countdown's hours and minutes.
  void SetDailyCountDown(std::chrono::milliseconds span);
  void SetOrder();
  void SetActivityReward(int old, int activity) { (void)old, (void)activity, SetDailyReward(); }

  const std::vector<DailyTaskStrip*>& TaskStrips() const { return _taskStrips; }
  const std::vector<AchievementStrip*>& AchieveStrips() const { return _achieveStrips; }
  const std::vector<ActivityRewardStrip*>& DailyReward() const { return _dailyReward; }
  engine::ui::Image* TaskFill() const { return _taskFill; }
  engine::ui::Text* CountDownText() const { return _dailyCounDown; }
  engine::ui::Text* TitleText() const { return _titleText; }
  bool DailyContentShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  home_ui::Home* _context = nullptr;
  engine::Transform* _animTarget = nullptr;
  engine::ui::Text* _titleText = nullptr;
  engine::ui::Text* _dailyCounDown = nullptr;
  engine::ui::Button* _maskButton = nullptr;
  home_ui::MutexButton* _dailyButton = nullptr;
  home_ui::MutexButton* _achieveButton = nullptr;
  engine::GameObject* _dailyContent = nullptr;
  engine::GameObject* _achieveContent = nullptr;
  engine::ui::Image* _taskFill = nullptr;
  std::vector<ActivityRewardStrip*> _dailyReward;
  std::vector<DailyTaskStrip*> _taskStrips;
  std::vector<AchievementStrip*> _achieveStrips;
  ButtonBindings _bindings;
  framework::Event<>::Token _dailyTab = 0, _achieveTab = 0;
  framework::Event<int, int>::Token _activityToken = 0;
  uint64_t _countDownToken = 0;
};

}  // namespace home_pages
