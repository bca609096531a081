/*
 * Runs the month card screens: a strip that shows one card and sells it while it is not running,
 * and a page that hands out the day's card rewards. OnInit ties a strip to one card type and to
 * that card's countdown in MonthCardSystem, whose change event then rewrites the time text. A
 * purchase goes through OfferModule::Claim, and its callback starts the card, shows the rewards
 * and refreshes the strip. The page takes its reward list from the arguments and relies on the
 * system's IsTodayRewardGot flag to give it once.
 */
#include "home_pages/home_month_card_got_page.h"

#include <any>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "home_pages/home_add_up_pay_page.h"
#include "home_pages/offer_module.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

using home_ui::FindNode;
using home_ui::FindNodeComponent;

namespace {
home::MonthCardSystem& Cards() { return framework::App::Instance().GetSystem<home::MonthCardSystem>(); }
}  // namespace

std::string MonthCardTimeText(int seconds) {
  return Tr("time_remaining") + ": " + framework::DataFormater::DurationText(seconds);
}

// ---- MonthCardStrip ----

void MonthCardStrip::Resolve() {
  // Both OnInit and OnEnable call this, so either may come first; the flag makes the lookup by
  // name happen once.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _buyButton = FindNodeComponent<engine::ui::Button>(self, "_buyButton");
  _buyTip = FindNode(self, "_buyTip");
  _frameTip = FindNode(self, "_frameTip");
  _alreadyTip = FindNodeComponent<engine::ui::Text>(self, "_alreadyTip");
  _name = FindNodeComponent<engine::ui::Text>(self, "_name");
  _countDownText = FindNodeComponent<engine::ui::Text>(self, "_countDownText");
}

void MonthCardStrip::OnInit(const home::MonthCardData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  _cardType = args.empty() ? home::MonthCardType::Basic : std::any_cast<home::MonthCardType>(args[0]);
  // On a repeated OnInit the card type may differ, so the handler must come off the old countdown
  // before _countDown is replaced: the token belongs to the countdown that issued it.
  if (_countDown && _countDownToken) _countDown->OnValueChange.Remove(_countDownToken);
  _countDownToken = 0;
  _countDown = &Cards().CountDownData(_cardType);
  // Writes the current time now, since the handler runs only when the value changes.
  SetCountDown(0, _countDown->Value());
  SetText(_name.Get(), data.Name);
  SetReward();
  ResetState();
  SetActive(gameObject(), true);
  // SetActive may already have subscribed through OnEnable; the token check in Subscribe then
  // makes this call do nothing. Under an inactive parent the strip waits for its OnEnable.
  if (gameObject()->activeInHierarchy()) Subscribe();
}

void MonthCardStrip::SetCountDown(int, int value) { SetText(_countDownText.Get(), MonthCardTimeText(value)); }

void MonthCardStrip::SetReward() {
  // A GoodsID of 0 means there is no weekly reward, so two or three entries go into the three
  // cells.
  std::vector<framework::RewardData> shown{Data.RewardDatas, Data.DailyReward};
  if (Data.WeakReward.GoodsID != 0) shown.push_back(Data.WeakReward);
  FillGoodsCells(gameObject(), "_goods", shown, 3);
}

void MonthCardStrip::ResetState() {
  const bool running = Cards().GetMonthCardState(_cardType);
  SetActive(_buyTip.Get(), running);
  SetActive(_frameTip.Get(), running);
  SetActive(_buyButton ? _buyButton->gameObject() : nullptr, !running);
  SetText(_alreadyTip.Get(), running ? Tr("in_force") : "");
}

std::vector<framework::RewardData> MonthCardStrip::ReadyRewardDatas() const {
  std::vector<framework::RewardData> rewards{Data.RewardDatas, Data.DailyReward};
  if (Data.WeakReward.GoodsID != 0) rewards.push_back(Data.WeakReward);
  return rewards;
}

void MonthCardStrip::BuyMonthCard() {
  // A running card is not sold again (its button is hidden; a late tap gives nothing).
  if (Cards().GetMonthCardState(_cardType)) return;
  // The claim may answer after the strip is destroyed; the Ref lets the callback notice that,
  // where a captured this would dangle.
  engine::Ref<MonthCardStrip> self(this);
  OfferModule::Claim(Data.StoreID, [self](bool ok) {
    MonthCardStrip* strip = self.Get();
    if (!ok || !strip) return;
    Cards().BuyMonthCard(strip->_cardType);
    ShowRewardPage(strip->ReadyRewardDatas(), "MonthCard", home::RewardGetType::Buy);
    strip->ResetState();
  });
}

void MonthCardStrip::Subscribe() {
  if (_countDown && !_countDownToken)
    _countDownToken = _countDown->OnValueChange.Add([this](int old, int value) { SetCountDown(old, value); });
}

void MonthCardStrip::OnEnable() {
  Resolve();
  _buttons.Bind(_buyButton.Get(), [this] { BuyMonthCard(); });
  Subscribe();
}

void MonthCardStrip::OnDisable() {
  _buttons.Clear();
  // _countDown points into data of a system owned through App, so it is left alone once App is
  // gone.
  if (_countDown && _countDownToken && framework::App::HasInstance()) _countDown->OnValueChange.Remove(_countDownToken);
  _countDownToken = 0;
}

// ---- HomeMonthCardGotPage ----

void HomeMonthCardGotPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _content = FindNode(gameObject(), "_content");
  _gotButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_gotButton");
}

void HomeMonthCardGotPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  if (!params.empty()) _rewards = std::any_cast<std::vector<framework::RewardData>>(params[0]);
  for (const framework::RewardData& reward : _rewards) AddGoods(_content.Get(), reward);
}

void HomeMonthCardGotPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _buttons.Bind(_gotButton.Get(), [this] { GetReward(); });
}

void HomeMonthCardGotPage::OnDisable() {
  _buttons.Clear();
  UIBase::OnDisable();
}

void HomeMonthCardGotPage::GetReward() {
  if (IsClosed()) return;
  // Taken once a day, also when the page was opened twice.
  if (!System->IsTodayRewardGot->Value() && !_rewards.empty())
    ShowRewardPage(_rewards, "MonthCard", home::RewardGetType::System);
  // Set after the check above, which reads it, and also when the reward list is empty.
  System->IsTodayRewardGot->Value(true);
  Close();
}

}  // namespace home_pages
