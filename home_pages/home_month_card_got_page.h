#pragma once
// The month cards' screens:
//   MonthCardStrip        one card in the growth fund page's card tab: its rewards, the time left,
//                         and the claim of a card that is not running (source "MonthCard", Buy:
//                         the claim reward, the day's reward and the weekly reward at once);
//   HomeMonthCardGotPage  (page 29) the day's card rewards, offered at the home entry until taken.
//
// Template nodes: a card row "_buyButton", "_buyTip", "_frameTip", "_alreadyTip", "_name",
// "_countDownText", "_goods0".."_goods2"; the page "_content", "_gotButton".
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/reward_data.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/month_card_system.h"
#include "home_pages/page_kit.h"


namespace home_pages {

// "time_remaining:{days}d{hours}h".
std::string MonthCardTimeText(int seconds);

class MonthCardStrip : public framework::Strip<home::MonthCardData> {
 public:
  // args [MonthCardType].
  void OnInit(const home::MonthCardData& data, const framework::StripParams& args) override;
  void SetCountDown(int old, int value);
  void SetReward();
  void ResetState();
  void BuyMonthCard();
  // The claim's rewards: the claim reward, the day's reward, the weekly one when there is one.
  std::vector<framework::RewardData> ReadyRewardDatas() const;

  home::MonthCardType CardType() const { return _cardType; }
  engine::ui::Button* BuyButton() const { return _buyButton.Get(); }
  engine::ui::Text* CountDownText() const { return _countDownText.Get(); }
  engine::ui::Text* AlreadyTip() const { return _alreadyTip.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void Subscribe();
  bool _resolved = false;
  framework::PersistenceData<int>* _countDown = nullptr;
  uint64_t _countDownToken = 0;
  home::MonthCardType _cardType = home::MonthCardType::Basic;
  engine::Ref<engine::ui::Button> _buyButton;
  engine::Ref<engine::GameObject> _buyTip, _frameTip;
  engine::Ref<engine::ui::Text> _alreadyTip, _name, _countDownText;
  ButtonBindings _buttons;
};

class HomeMonthCardGotPage : public framework::UIBase<home::MonthCardSystem> {
 public:
  // args [std::vector<RewardData>].
  void OnShow(const framework::UIParams& params) override;
  void GetReward();
  const std::vector<framework::RewardData>& Rewards() const { return _rewards; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  std::vector<framework::RewardData> _rewards;
  engine::Ref<engine::GameObject> _content;
  engine::Ref<engine::ui::Button> _gotButton;
  ButtonBindings _buttons;
};

}  // namespace home_pages
