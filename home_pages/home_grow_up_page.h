#pragma once
// HomeGrowUpPage (page 22): the growth fund and the month cards in two tabs.
//   GrowRewardStrip      one fund step: its player level and three reward cells (free, first fund,
//                        second fund); grey until the player reaches the level;
//   GrowFundRewardStrip  one cell: Lock, UnLock (claimable) or AlreadyGot. The free cell opens with
//                        the level, a paid cell also needs its fund (claimed with the page's buy
//                        buttons, store rows 53 and 54). A claim goes through the reward page
//                        (source "GrowFound", System) and is recorded in GrowFundSystem.
// The card tab shows MonthCardStrip rows (home_month_card_got_page.h), row k for card k.
//
// Template nodes: "_firstBuyButton", "_secondBuyButton", "_maskButton", "_content",
// "_unlockContent", "_lockContent", "_growUpButton", "_monthCardButton" (MutexButton tabs),
// "_growUpNode", "_monthCardNode", "MonthCardStrip0".."MonthCardStrip2"; rows are made from
// "ui/widgets/GrowRewardStrip" (nodes "_levelText", "_icon", "_grayImage", cells
// "GrowFundRewardStrip0".."2" with "_gotButton", "_goods", "_lockTip", "_gotTip", "_bg", "_lock",
// "_icon", optional "_backGround").
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/routine.h"
#include "framework/reward_data.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/activity_system.h"
#include "home/grow_fund_system.h"
#include "home/store_data.h"
#include "home_pages/page_kit.h"
#include "home_ui/mutex_button.h"


namespace home_pages {

class MonthCardStrip;

class GrowFundRewardStrip : public framework::Strip<framework::RewardData> {
 public:
  // args [bool step reached, std::pair<int,int> (track, step), bool first fund bought, bool second
  // fund bought].
  void OnInit(const framework::RewardData& data, const framework::StripParams& args) override;
  home::RewardState GetState(bool isLevelEnough, bool isGot, int track);
  void SetState(home::RewardState state);
  void BuyRefreshState(bool buyFirst, bool buySecond);
  void GotReward();

  home::RewardState RewardState = home::RewardState::Lock;
  int Track() const { return _label.first; }
  int Step() const { return _label.second; }
  engine::ui::Button* GotButton() const { return _gotButton.Get(); }
  engine::GameObject* GotTip() const { return _gotTip.Get(); }
  engine::ui::Image* LockTip() const { return _lockTip.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  bool _isLevelEnough = false, _isGrowFund = false, _isBuyFirst = false, _isBuySecond = false;
  std::pair<int, int> _label{0, 0};
  std::vector<framework::RewardData> _rewards;
  engine::Ref<engine::ui::Button> _gotButton;
  engine::Ref<engine::GameObject> _goodsCell, _gotTip;
  engine::Ref<engine::ui::Image> _lockTip, _backGround, _bg, _lock, _icon;
  ButtonBindings _buttons;
};

class GrowRewardStrip : public framework::Strip<home::GrowFundData> {
 public:
  static constexpr const char* kTemplate = "ui/widgets/GrowRewardStrip";

  // args [bool step reached, int step index].
  void OnInit(const home::GrowFundData& data, const framework::StripParams& args) override;
  void SetBuyFirstState(bool bought);
  void SetBuySecondState(bool bought);
  GrowFundRewardStrip* Cell(int track) const;

 private:
  void Resolve();
  bool _resolved = false;
  int _index = 0;
  engine::Ref<engine::ui::Image> _grayImage, _icon;
  engine::Ref<engine::ui::Text> _levelText;
  std::vector<engine::Ref<GrowFundRewardStrip>> _rewardStrips;
};

class HomeGrowUpPage : public framework::UIBase<home::GrowFundSystem> {
 public:
  void OnShow(const framework::UIParams& params) override;
  void OnInit();
  void RefreshMonthCard();
  void BuyFirstGrowFund();
  void BuySecondGrowFund();
  void SwitchGrowUp();
  void SwitchMonthCard();
  // The panel rises from below with a back-out ease.
  void ShowAnim() override;

  const std::vector<GrowRewardStrip*>& Rows() const { return _rewardStrips; }
  const std::vector<MonthCardStrip*>& Cards() const { return _cardStrips; }
  engine::ui::Button* FirstBuyButton() const { return _firstBuyButton.Get(); }
  engine::ui::Button* SecondBuyButton() const { return _secondBuyButton.Get(); }
  engine::GameObject* GrowUpNode() const { return _growUpNode.Get(); }
  engine::GameObject* MonthCardNode() const { return _monthCardNode.Get(); }
  home_ui::MutexButton* MonthCardTab() const { return _monthCardButton.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine RebuildLayout();
  void LayoutSteps();
  bool _resolved = false;
  const home::StoreData* _firstStore = nullptr;
  const home::StoreData* _secondStore = nullptr;
  std::vector<GrowRewardStrip*> _rewardStrips;
  std::vector<MonthCardStrip*> _cardStrips;
  engine::Ref<engine::ui::Button> _firstBuyButton, _secondBuyButton, _maskButton;
  engine::Ref<engine::GameObject> _content, _unlockContent, _lockContent, _growUpNode, _monthCardNode;
  engine::Ref<home_ui::MutexButton> _growUpButton, _monthCardButton;
  uint64_t _growUpToken = 0, _monthCardToken = 0;
  ButtonBindings _buttons;
};

}  // namespace home_pages
