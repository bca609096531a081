/*
 * Turns accrued patrol seconds into a reward list and pays it out, and sells a fixed bundle for an
 * ad or for energy. OnShow picks the chapter's row, which both payouts are computed from, and
 * paints the page. After that, subscriptions to the patrol system's values repaint it while it is
 * enabled. Collecting resets the accrued time, and the quick ways use up their daily allowance
 * before granting. The static reward functions need no open page, which lets an ad that answers
 * late still pay.
 */
#include "home_pages/home_patrol_page.h"

#include <cmath>
#include <string>

#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "home/achievement_system.h"
#include "home/chapter_system.h"
#include "home/leaf_system.h"
#include "home/red_dot_manager.h"
#include "home/task_system.h"
#include "home_ui/goods_strip.h"

namespace home_pages {

using framework::App;
using framework::RewardData;

namespace {

constexpr int kCoin = 1;
constexpr int kExp = 4;

// Returns null, after logging, when the table has no row for the player's chapter. Callers must
// handle that: InitPatrol falls back to an empty row, and the late ad answer grants nothing.
const home::PatrolData* PatrolRowOfPlayer() {
  const int chapter = App::Instance().GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value();
  const home::PatrolData* row = nullptr;
  if (!home::PatrolDataConfig::Instance().TryGetConfigByID(chapter, row))
    framework::LDebug::LogError("HomePatrolPage", "No patrol row for chapter " + std::to_string(chapter));
  return row;
}

}  // namespace

std::vector<RewardData> HomePatrolPage::RewardFor(const home::PatrolData& data, int seconds) {
  // Both divisions drop the remainder: 5400 seconds give 90 minutes but only 1 hour. At a rate of
  // 100 the coins are 100 x 90 / 60 = 150, while an extra that needs 2 hours is not yet included.
  // The products below are widened to 64 bits before dividing, so a high rate times many minutes
  // can't overflow an int.
  const int minutes = seconds / 60;
  const int hours = seconds / 3600;
  // Hourly rates paid by the minute: rate x minutes / 60, so 100 an hour pays 100 for an hour.
  std::vector<RewardData> reward = {
      {kCoin, static_cast<int>(int64_t{data.GoldReward} * minutes / 60)},
      {kExp, static_cast<int>(int64_t{data.ExpReward} * minutes / 60)},
  };
  // In these pairs x is the goods id. A pair of two zeros means the row has no such extra.
  // Collecting gives a single piece however long past the required hours the patrol ran; y is not
  // used as a count here.
  if ((data.DrawReward.x != 0 || data.DrawReward.y != 0) && hours >= data.DrawTime) reward.push_back({data.DrawReward.x, 1});
  if ((data.EquipReward.x != 0 || data.EquipReward.y != 0) && hours >= data.EquipTime)
    reward.push_back({data.EquipReward.x, 1});
  return reward;
}

// Does not depend on the accrued time: a row with RewardMax 5 and GoldReward 100 gives 500 coins.
// Here y is the count of each extra, unlike in RewardFor, where one piece is given.
std::vector<RewardData> HomePatrolPage::QuickBundle(const home::PatrolData& data) {
  std::vector<RewardData> bundle = {{kCoin, data.RewardMax * data.GoldReward}, {kExp, data.ExpReward * data.RewardMax}};
  if (data.DrawReward.x != 0) bundle.push_back({data.DrawReward.x, data.DrawReward.y});
  if (data.EquipReward.x != 0) bundle.push_back({data.EquipReward.x, data.EquipReward.y});
  return bundle;
}

// Takes the list by value, so the caller's copy keeps its base counts. GetQuicklyReward relies on
// this: _quicklyRewardData serves several purchases, and raising it in place would compound the
// bonus each time.
std::vector<RewardData> HomePatrolPage::WithReturnBonus(std::vector<RewardData> rewards, float gain) {
  for (RewardData& reward : rewards) reward.ToneUp(gain);
  return rewards;
}

void HomePatrolPage::Awake() {
  UIBase::Awake();
  Resolve();
}

// Called from Awake, OnEnable and OnShow, so the nodes are found whichever runs first. The flag
// also stops _rewardStrip from being filled a second time.
void HomePatrolPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  GotButton = NodeComponent<engine::ui::Button>(self, "GotButton");
  _patrolTips = NodeComponent<engine::ui::Text>(self, "_patrolTips");
  _coinRevenue = NodeComponent<engine::ui::Text>(self, "_coinRevenue");
  _expRevenue = NodeComponent<engine::ui::Text>(self, "_expRevenue");
  _patrolTime = NodeComponent<engine::ui::Text>(self, "_patrolTime");
  _countDownTime = NodeComponent<engine::ui::Text>(self, "_countDownTime");
  _maskButton = NodeComponent<engine::ui::Button>(self, "_maskButton");
  _quickPatrol = NodeComponent<engine::ui::Button>(self, "_quickPatrol");
  _closeQuick = NodeComponent<engine::ui::Button>(self, "_closeQuick");
  _adButton = NodeComponent<engine::ui::Button>(self, "_adButton");
  _leafButton = NodeComponent<engine::ui::Button>(self, "_leafButton");
  _quickPage = Node(self, "_quickPage");
  _cancelTip = Node(self, "_cancelTip");
  _fastContent = Node(self, "_fastContent");
  for (int i = 0; i < kRewardStrips; ++i) _rewardStrip.push_back(Node(self, "_rewardStrip" + std::to_string(i)));
}

void HomePatrolPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _instance = this;
  // Must come first: it sets _data, which InitFastPatrol and SetPatrolTime dereference without a
  // check.
  InitPatrol();
  InitFastPatrol();
  SetPatrolTime(0, System->PatrolSecondTime->Value());
}

void HomePatrolPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton, [this] { Close(); });
  _bindings.Bind(GotButton, [this] { GotReward(); });
  _bindings.Bind(_quickPatrol, [this] { OpenQuick(); });
  _bindings.Bind(_closeQuick, [this] { CloseQuick(); });
  _bindings.Bind(_adButton, [this] { AdQuicklyPatrol(); });
  _bindings.Bind(_leafButton, [this] { LeafQuickly(); });
  // The handlers capture this, so the tokens are kept for OnDisable to remove them.
  if (System) {
    _timeToken = System->PatrolSecondTime->OnValueChange.Add([this](int o, int n) { SetPatrolTime(o, n); });
    _quickToken = System->LeafQuicklyPatrolTimes->OnValueChange.Add([this](int o, int n) { SetQuicklyPatrolTime(o, n); });
  }
}

void HomePatrolPage::OnDisable() {
  _bindings.Clear();
  if (System) {
    System->PatrolSecondTime->OnValueChange.Remove(_timeToken);
    System->LeafQuicklyPatrolTimes->OnValueChange.Remove(_quickToken);
  }
  UIBase::OnDisable();
}

void HomePatrolPage::OnDestroy() {
  // Clears the static reference only if it still points here; a page shown later may already have
  // taken it over.
  if (_instance.Get() == this) _instance.Reset();
  UIBase::OnDestroy();
}

void HomePatrolPage::InitPatrol() {
  // Points either into the config table or at the member _emptyData, so it is not null once this
  // method has run.
  _data = PatrolRowOfPlayer();
  if (!_data) _data = &_emptyData;  // a missing row pays nothing rather than failing the page
  SetText(_coinRevenue, Format("{0}/h", {_data->GoldReward}));
  SetText(_expRevenue, Format("{0}/h", {_data->ExpReward}));
}

void HomePatrolPage::InitFastPatrol() {
  SetState();
  SetQuicklyPatrolTime(0, System->LeafQuicklyPatrolTimes->Value());
  SetActive(_adButton, !System->IsDailyAdQuicklyPatrol->Value());
  SetActive(_leafButton, System->LeafQuicklyPatrolTimes->Value() > 0);
  // Built once per showing with base counts; the return bonus is added only when the bundle is
  // granted.
  _quicklyRewardData = QuickBundle(*_data);
  if (!_fastContent) return;
  for (const RewardData& entry : _quicklyRewardData) {
    if (home_ui::GoodsStrip* row = NewGoodsRow(_fastContent->transform())) {
      row->OnInit(entry, {});
      SetActive(row->gameObject(), true);
    }
  }
}

// Serves both as the change handler and as a direct call from OnShow; the old value is ignored.
void HomePatrolPage::SetPatrolTime(int, int seconds) {
  const int max = static_cast<int>(System->MaxPatrolTime.count());
  const int min = static_cast<int>(System->MinPatrolTime.count());
  if (seconds == max) {
    SetText(_patrolTime, Tr("patrol_max"));
  } else {
    // 5400 seconds read as 1h 30m; leftover seconds are dropped.
    SetText(_patrolTime, Format("{0} {1}h {2}m", {Tr("patrol_time"), seconds / 3600, seconds % 3600 / 60}));
  }
  SetActive(_cancelTip, seconds < min);
  // Too early to collect: show what is left of the minimum and stop before SetReward. With a
  // minimum of 600 seconds, 540 accrued leave 60 on the countdown.
  if (seconds < min) {
    SetGrey(GotButton, true);
    const int left = min - seconds;
    SetText(_countDownTime, framework::DataFormater::DurationText(left));
    return;
  }
  SetReward(seconds);
}

void HomePatrolPage::SetReward(int seconds) {
  SetGrey(GotButton, false);
  _reward = RewardFor(*_data, seconds);
  SetRewardState();
}

void HomePatrolPage::SetRewardState() {
  for (size_t i = 0; i < _rewardStrip.size(); ++i) {
    // The strips are a fixed set of nodes, so those beyond the reward's length are hidden. Two
    // entries leave the last two of four strips off.
    if (i >= _reward.size()) {
      SetActive(_rewardStrip[i], false);
      continue;
    }
    SetActive(_rewardStrip[i], true);
    if (home_ui::GoodsStrip* row = GoodsRowIn(_rewardStrip[i])) {
      row->OnInit(_reward[i], {});
      SetActive(row->gameObject(), true);
    }
  }
}

void HomePatrolPage::GotReward() {
  // The button is greyed below the minimum; a click that still arrives collects nothing.
  if (System->PatrolSecondTime->Value() < static_cast<int>(System->MinPatrolTime.count()) || _reward.empty()) return;
  // The bonus goes into a separate list before _reward is cleared. Clearing it makes a second
  // click stop at the check above.
  const std::vector<RewardData> grant = WithReturnBonus(_reward, System->GainOfReturn->Value());
  _reward.clear();
  ShowRewardPage(grant, "Patrol");
  System->PatrolSecondTime->Value(0);
  for (engine::GameObject* strip : _rewardStrip) SetActive(strip, false);
  App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::PatrolRewardTasks);
  if (home::RedDotManager* redDots = home::RedDotManager::Instance()) redDots->ChangeValue("Patrol", 0);
}

void HomePatrolPage::SetState() {
  // Grey only when both ways are used up: with the ad spent but one energy try left, the panel can
  // still be opened.
  SetGrey(_quickPatrol, System->IsDailyAdQuicklyPatrol->Value() && System->LeafQuicklyPatrolTimes->Value() <= 0);
}

void HomePatrolPage::SetQuicklyPatrolTime(int, int left) {
  SetText(_patrolTips, Format("{0}:{1}", {Tr("residue_degree"), left}));
}

void HomePatrolPage::OpenQuick() { SetActive(_quickPage, true); }
void HomePatrolPage::CloseQuick() { SetActive(_quickPage, false); }

void HomePatrolPage::AdQuicklyPatrol() {
  if (System->IsDailyAdQuicklyPatrol->Value()) return;
  // The ad can finish after this page is destroyed, so the callback holds a reference it can test
  // instead of this, and gets the patrol system from the application.
  engine::Ref<HomePatrolPage> self = this;
  WithRewardedAd("Patrol", [self] {
    auto& patrol = App::Instance().GetSystem<home::PatrolSystem>();
    if (patrol.IsDailyAdQuicklyPatrol->Value()) return;  // one a day, however often the ad answers
    // The flag first, so the opener's state below already sees the ad used.
    patrol.IsDailyAdQuicklyPatrol->Value(true);
    if (HomePatrolPage* page = self.Get()) {
      page->GetQuicklyReward();
      SetActive(page->_adButton, false);
    } else if (const home::PatrolData* row = PatrolRowOfPlayer()) {
      // The page closed while the ad played: the bundle is granted all the same.
      ShowRewardPage(WithReturnBonus(QuickBundle(*row), patrol.GainOfReturn->Value()), "ADPatrol");
      App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::QuicklyPatrolTask);
    }
    // Outside the branches, so the achievement counts whether or not the page is still there.
    App::Instance().GetSystem<home::AchievementSystem>().ExecuteAchievement(home::AchievementName::NumberOfPatrol, 1,
                                                                             true);
  });
}

void HomePatrolPage::LeafQuickly() {
  // Both refusals come before anything is spent, so a click with no tries or too little energy
  // changes nothing.
  if (System->LeafQuicklyPatrolTimes->Value() <= 0) return;
  auto& leaf = App::Instance().GetSystem<home::LeafSystem>();
  if (leaf.LeafValue() < kLeafCost) {
    Toast("lack_of_power");
    return;
  }
  leaf.ConsumeLeaf(kLeafCost);
  // Lowered before GetQuicklyReward, whose SetState reads it. Going from 1 to 0 with the ad
  // already used must grey the quick button at once.
  System->LeafQuicklyPatrolTimes->Value(System->LeafQuicklyPatrolTimes->Value() - 1);
  SetActive(_leafButton, System->LeafQuicklyPatrolTimes->Value() > 0);
  GetQuicklyReward();
}

// Shared end of the ad and energy ways. The caller must have charged its allowance first, as
// nothing is checked or spent here.
void HomePatrolPage::GetQuicklyReward() {
  ShowRewardPage(WithReturnBonus(_quicklyRewardData, System->GainOfReturn->Value()), "ADPatrol");
  App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::QuicklyPatrolTask);
  SetState();
  SetActive(_quickPage, false);
}

}  // namespace home_pages
