/*
 * Runs two purchase reward pages that share the goods cell filler. The add-up page reads each
 * step's state from its system, paints the strips after a short delay, and on a claim gathers the
 * goods of the claimable steps, marks them claimed and hands the list to the reward page. The
 * first-pay page looks only at the purchase count: it leads to the shop at zero and to the gift
 * above it. Both pages bind their buttons on enable and clear them on disable.
 */
#include "home_pages/home_add_up_pay_page.h"

#include <any>

#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/ui_manager.h"
#include "home/function_open_system.h"
#include "home_pages/offer_hud.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

using home_ui::FindNode;
using home_ui::FindNodeComponent;

// Cell k always stands for reward k, so a missing node drops that reward from view and does not
// shift the others. With 2 rewards and 4 cells, cells 0 and 1 are filled and 2 and 3 hidden;
// rewards past the last cell are not shown.
void FillGoodsCells(engine::GameObject* root, const std::string& prefix, const std::vector<framework::RewardData>& rewards,
                    int cells) {
  for (int k = 0; k < cells; ++k) {
    engine::GameObject* cell = FindNode(root, prefix + std::to_string(k));
    if (!cell) continue;
    if (k < static_cast<int>(rewards.size())) {
      ShowGoodsIn(cell, rewards[k]);
      SetActive(cell, true);
    } else {
      SetActive(cell, false);
    }
  }
}

// ---- AddUpRewardStrip ----

void AddUpRewardStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _gotTip = FindNode(gameObject(), "_gotTip");
  _frame = FindNode(gameObject(), "_frame");
  _stateTip = FindNodeComponent<engine::ui::Text>(gameObject(), "_stateTip");
}

void AddUpRewardStrip::OnInit(const home::AddUpData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  // The any must hold exactly an int: passing the enum itself would make any_cast throw. Without
  // arguments the step counts as locked.
  const int state = args.empty() ? 0 : std::any_cast<int>(args[0]);
  RewardState = static_cast<home::RewardState>(state);
  FillGoodsCells(gameObject(), "_goods", data.RewardDatas);
  SetActive(_frame.Get(), state == 1);
  SetActive(_gotTip.Get(), state == 2);
  static constexpr const char* kTips[] = {"item_unlocked", "claim", "got"};
  // The state indexes the table directly, so the range check guards the read; an unknown state
  // leaves the old text.
  if (state >= 0 && state <= 2) SetText(_stateTip.Get(), Tr(kTips[state]));
}

// ---- HomeAddUpPayPage ----

void HomeAddUpPayPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _gotButton = FindNodeComponent<engine::ui::Button>(self, "_gotButton");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
  _addUpProgress = FindNodeComponent<engine::ui::Text>(self, "_addUpProgress");
  _content = FindNode(self, "_content");
  for (int i = 0; i < kSteps; ++i)
    if (auto* strip = FindNodeComponent<AddUpRewardStrip>(self, "AddUpRewardStrip" + std::to_string(i)))
      _addUpRewardStrips.push_back(strip);
}

void HomeAddUpPayPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  SetText(_addUpProgress.Get(), std::to_string(framework::App::Instance().Model().PurchaseTime.Value()) + "/5");
  if (engine::GameObject* content = _content.Get()) {
    if (engine::GameObject* hero = engine::Templates::Instantiate(std::string("Characters/C8"), content->transform())) {
      hero->transform()->localPosition = {0, -128};
      hero->transform()->setRotation(0);
      hero->transform()->localScale = {40, 40};
    }
  }
}

engine::Routine HomeAddUpPayPage::Open() {
  co_await engine::WaitForSecondsRealtime(0.1f);
  // Runs 0.1 s after the page is enabled, in real time, so a paused or slowed game clock does not
  // hold it up.
  InitStrips();
}

void HomeAddUpPayPage::InitStrips() {
  const auto& rows = home::AddUpDataConfig::Instance().All();
  // Stops at the shorter of the two lists, so neither a missing strip nor a missing data row is
  // read past its end.
  for (size_t i = 0; i < _addUpRewardStrips.size() && i < rows.size(); ++i)
    _addUpRewardStrips[i]->OnInit(rows[i], {System->GetAddUpRewardGetState(static_cast<int>(i))});
  _ready = true;
}

void HomeAddUpPayPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _buttons.Bind(_maskButton.Get(), [this] { Close(); });
  _buttons.Bind(_gotButton.Get(), [this] { GotReward(); });
  // The ready flag is set only once the strips have been painted, so enabling the page again
  // before that starts the wait anew, and later enables skip it.
  if (!_ready) StartRoutine(Open());
}

void HomeAddUpPayPage::OnDisable() {
  _buttons.Clear();
  UIBase::OnDisable();
}

void HomeAddUpPayPage::GotReward() {
  if (IsClosed()) return;
  framework::App& app = framework::App::Instance();
  // With no purchase yet the page just shows a toast and stays open; with purchases but nothing
  // claimable, the branch further down also opens the shop.
  if (app.Model().PurchaseTime.Value() == 0) {
    Toast("no_rewards_claimed");
    return;
  }
  bool any = false;
  for (int i = 0; i < kSteps; ++i) any = any || System->GetAddUpRewardGetState(i) == 1;
  if (!any) {
    Toast("no_rewards_claimed");
    if (framework::UIManager* pages = framework::UIManager::Instance()) pages->Show(framework::UIName::HomeShopUI, {2});
    return;
  }
  std::vector<framework::RewardData> rewards;
  const auto& rows = home::AddUpDataConfig::Instance().All();
  // With states 2, 1, 1, 0, 0 the goods of steps 1 and 2 are joined into one list and the states
  // become 2, 2, 2, 0, 0.
  for (int i = 0; i < kSteps; ++i) {
    if (System->GetAddUpRewardGetState(i) != 1) continue;
    if (i < static_cast<int>(rows.size())) rewards.insert(rewards.end(), rows[i].RewardDatas.begin(), rows[i].RewardDatas.end());
    // Marked claimed before the reward page opens, so a second press finds nothing left to claim.
    System->SetAddUpRewardGetState(i, 2);
  }
  // Looks at the last step alone, index 4; once it is claimed the offer is flagged as over, and
  // the HUD is refreshed after the flag so that it sees the new value.
  if (System->GetAddUpRewardGetState(kSteps - 1) == 2) {
    if (auto* over = home::FunctionOpenSystem::IsAddUpRewardOver()) over->Value(true);
    RefreshHudButtons();
  }
  // Repaints the strips from the states just changed.
  InitStrips();
  ShowRewardPage(std::move(rewards), "AddUp", home::RewardGetType::System);
  Close();
}

// ---- HomeFirstPayPage ----

void HomeFirstPayPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _maskButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
  _topOnButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_topOnButton");
  _tip = FindNodeComponent<engine::ui::Text>(gameObject(), "_tip");
}

void HomeFirstPayPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  SetText(_tip.Get(), Tr(framework::App::Instance().Model().PurchaseTime.Value() > 0 ? "got" : "top_on"));
  FillGoodsCells(gameObject(), "_rewards", home::AddUpDataConfig::Instance().FirstTopOnReward());
}

void HomeFirstPayPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _buttons.Bind(_maskButton.Get(), [this] { Close(); });
  _buttons.Bind(_topOnButton.Get(), [this] { TopOn(); });
}

void HomeFirstPayPage::OnDisable() {
  _buttons.Clear();
  UIBase::OnDisable();
}

void HomeFirstPayPage::TopOn() {
  // Read before Close, so the choice below rests on a local value and not on the closing page.
  const int purchases = framework::App::Instance().Model().PurchaseTime.Value();
  Close();
  if (purchases <= 0) {
    if (framework::UIManager* pages = framework::UIManager::Instance()) pages->Show(framework::UIName::HomeShopUI);
    return;
  }
  // The page keeps no record of the grant: the reward page hands the gift out each time (no page
  // name opens this page, so only a caller that makes it can reach the grant).
  ShowRewardPage(home::AddUpDataConfig::Instance().FirstTopOnReward(), "FirstTopOn", home::RewardGetType::System);
  RefreshHudButtons();
}

}  // namespace home_pages
