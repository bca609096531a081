#pragma once
// HomePatrolPage (page 7): the idle patrol. Shows the hourly coin and experience rates of the
// player's chapter (patrol row UnlockChapterNumber), the time accrued (up to 16 h) and what it is
// worth; from 10 minutes on the player collects it (accrual starts again from 0). The quick-patrol
// panel grants a bundle worth RewardMax hours at once, by a rewarded ad ("Patrol", once a day; at
// once while the Advanced month card runs) or for 15 energy (LeafQuicklyPatrolTimes a day). Every
// grant goes through the reward page, raised by the month cards' return bonus GainOfReturn.
// Opened with no arguments.
#include <vector>

#include "framework/event.h"
#include "framework/reward_data.h"
#include "framework/ui_base.h"
#include "home/patrol_data.h"
#include "home/patrol_system.h"
#include "home_pages/page_kit.h"

namespace engine::ui {
class Text;
}

namespace home_pages {

class HomePatrolPage : public framework::UIBase<home::PatrolSystem> {
 public:
  static constexpr int kLeafCost = 15;
  static constexpr int kRewardStrips = 4;

  static HomePatrolPage* Instance() { return _instance.Get(); }

  void OnShow(const framework::UIParams& params) override;
  void ShowAnim() override {}

  // What collecting the seconds gives: coins and experience by whole minutes, then the blueprint
  // and the equipment of the row once their hours are reached.
  static std::vector<framework::RewardData> RewardFor(const home::PatrolData& data, int seconds);
  // The quick-patrol bundle: RewardMax hours of coins and experience, then the row's extra goods.
  static std::vector<framework::RewardData> QuickBundle(const home::PatrolData& data);
  // Each count raised once by the return bonus: count + ceil(count x gain).
  static std::vector<framework::RewardData> WithReturnBonus(std::vector<framework::RewardData> rewards, float gain);

  void InitPatrol();
  void InitFastPatrol();
  void SetPatrolTime(int old, int seconds);
  void SetReward(int seconds);
  void SetRewardState();
  void GotReward();
  void SetState();
  void SetQuicklyPatrolTime(int old, int left);
  void OpenQuick();
  void CloseQuick();
  void AdQuicklyPatrol();
  void LeafQuickly();
  void GetQuicklyReward();

  const std::vector<framework::RewardData>& Reward() const { return _reward; }
  engine::ui::Button* GotButton = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Resolve();
  static inline engine::Ref<HomePatrolPage> _instance;
  bool _resolved = false;
  const home::PatrolData* _data = nullptr;
  home::PatrolData _emptyData;
  std::vector<framework::RewardData> _reward;
  std::vector<framework::RewardData> _quicklyRewardData;
  engine::ui::Text *_patrolTips = nullptr, *_coinRevenue = nullptr, *_expRevenue = nullptr, *_patrolTime = nullptr,
                   *_countDownTime = nullptr;
  engine::ui::Button *_maskButton = nullptr, *_quickPatrol = nullptr, *_closeQuick = nullptr, *_adButton = nullptr,
                     *_leafButton = nullptr;
  engine::GameObject *_quickPage = nullptr, *_cancelTip = nullptr, *_fastContent = nullptr;
  std::vector<engine::GameObject*> _rewardStrip;
  ButtonBindings _bindings;
  framework::Event<int, int>::Token _timeToken = 0, _quickToken = 0;
};

}  // namespace home_pages
