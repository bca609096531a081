/*
 * Drives the two sign-in pages, which share the SignStrip row and differ in the config table, the
 * progress counter and the claimed flags they use. A page finds its rows by name and pairs them
 * with config rows by position; each row then derives its look from the progress and claimed state
 * held in ActivitySystem. Claiming shows the reward, records the day in ActivitySystem and redraws
 * the row from that record. While enabled, rows follow the clock of OfflineTimeManager, and the
 * new-player page also follows the time left in its week.
 */
#include "home_pages/home_new_hand_page.h"

#include <any>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "home/activity_system.h"
#include "home/offline_time_manager.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {
namespace {

using home_ui::FindNode;
using home_ui::FindNodeComponent;

constexpr int kSignRows = 7;
constexpr int kGoodsCells = 4;

home::ActivitySystem& Activity() { return framework::App::Instance().GetSystem<home::ActivitySystem>(); }

}  // namespace

std::string NewHandTimeText(std::chrono::seconds span) {
  return Tr("time_remaining") + ": " + framework::DataFormater::DurationText(span.count());
}

// Milliseconds are cut down to whole seconds, not rounded: 3725999 ms becomes 3725 s, which is the
// 01:02:05 of the example.
std::string UnlockTimeText(std::chrono::milliseconds span) {
  // "Unlocks in 01:02:05": the countdown after the words.
  return Tr("unlock") + " " +
         framework::DataFormater::DurationText(std::chrono::duration_cast<std::chrono::seconds>(span).count());
}

std::vector<SignStrip*> FindSignStrips(engine::GameObject* page) {
  std::vector<SignStrip*> strips;
  for (int i = 0; i < kSignRows; ++i) {
    // A row that is not found is skipped and the later ones move up, so an index in the result
    // equals the number in the node name only when all rows exist.
    if (SignStrip* strip = FindNodeComponent<SignStrip>(page, "SignStrip" + std::to_string(i))) strips.push_back(strip);
  }
  return strips;
}

// ---- SignStrip ----

void SignStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _title = FindNodeComponent<engine::ui::Text>(self, "_title");
  _unlockTime = FindNodeComponent<engine::ui::Text>(self, "_unlockTime");
  _gotButton = FindNodeComponent<engine::ui::Button>(self, "_gotButton");
  _lockTip = FindNode(self, "_lockTip");
  _gotTip = FindNode(self, "_gotTip");
  for (int k = 0; k < kGoodsCells; ++k) _goods.emplace_back(FindNode(self, "_goods" + std::to_string(k)));
}

// The getters resolve first because a page may ask for a node before the row's own OnInit or
// OnEnable has run, as HomeNewHandPage::Resolve does.
engine::ui::Button* SignStrip::GotButton() { Resolve(); return _gotButton.Get(); }
engine::GameObject* SignStrip::GotTip() { Resolve(); return _gotTip.Get(); }
engine::GameObject* SignStrip::LockTip() { Resolve(); return _lockTip.Get(); }
engine::ui::Text* SignStrip::UnlockTime() { Resolve(); return _unlockTime.Get(); }
engine::ui::Text* SignStrip::Title() { Resolve(); return _title.Get(); }

void SignStrip::Fill(const std::string& name, const std::vector<framework::RewardData>& rewards) {
  SetText(_title.Get(), name);
  // Cells beyond the reward list are hidden: two rewards fill cells 0 and 1 and switch off 2 and
  // 3. Rewards beyond the last cell are not drawn but stay in _reward, which is what GotReward
  // hands over.
  for (size_t k = 0; k < _goods.size(); ++k) {
    engine::GameObject* cell = _goods[k].Get();
    if (!cell) continue;
    if (k < rewards.size()) {
      ShowGoodsIn(cell, rewards[k]);  // a cell holds one goods row, made at its first use
      SetActive(cell, true);
    } else {
      SetActive(cell, false);
    }
  }
  SetActive(gameObject(), true);
}

// Expects the config's InitID to be the day number itself. The reward list is kept in _reward so
// that GotReward works the same way for both kinds of row.
void SignStrip::OnInit(const home::NewHandData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  _signType = args.empty() ? SignType::NewHand : std::any_cast<SignType>(args[0]);
  _dayNumber = data.InitID;
  _reward = data.RewardDatas;
  SetState();
  Fill(data.Name, _reward);
}

void SignStrip::OnInitDaily(const home::DailySignData& data, const framework::StripParams& args) {
  Resolve();
  _signType = args.empty() ? SignType::DailySign : std::any_cast<SignType>(args[0]);
  // Daily rows continue the numbering of the first week, while DailySignProgress is compared with
  // days from 1: InitID 8 becomes day 1 and InitID 14 day 7.
  _dayNumber = data.InitID - 7;
  _reward = data.RewardDatas;
  SetDailySignState();
  Fill(data.Name, _reward);
}

// Picks what the row shows. With progress 3 and nothing claimed, days 1 to 3 show the button, day
// 4 the countdown and day 5 onwards the lock. A claimed day shows _gotTip instead of the button.
void SignStrip::ApplyState(int progress, bool claimed) {
  SetActive(_gotButton ? _gotButton->gameObject() : nullptr, !claimed && progress >= _dayNumber);
  SetActive(_gotTip.Get(), claimed);
  SetActive(_lockTip.Get(), _dayNumber > progress + 1);
  SetActive(_unlockTime ? _unlockTime->gameObject() : nullptr, _dayNumber == progress + 1);
}

void SignStrip::SetState() {
  Resolve();
  home::ActivitySystem& activity = Activity();
  ApplyState(activity.NewHandSignProgress->Value(), activity.GetNewHandSignRewardState(_dayNumber));
}

void SignStrip::SetDailySignState() {
  Resolve();
  home::ActivitySystem& activity = Activity();
  ApplyState(activity.DailySignProgress->Value(), activity.GetDailySignRewardState(_dayNumber));
}

void SignStrip::SetCrossDayTime(TimeSpan span) { SetText(_unlockTime.Get(), UnlockTimeText(span)); }

void SignStrip::GotReward() {
  home::ActivitySystem& activity = Activity();
  // A day is handed out once: a second tap, or a day not reached, gives nothing.
  const bool daily = _signType == SignType::DailySign;
  // Progress and claimed state are read again at the tap, from the pair that belongs to this row's
  // type, and not inferred from the visible button.
  const int progress = daily ? activity.DailySignProgress->Value() : activity.NewHandSignProgress->Value();
  const bool claimed = daily ? activity.GetDailySignRewardState(_dayNumber) : activity.GetNewHandSignRewardState(_dayNumber);
  if (claimed || _dayNumber > progress) return;
  ShowRewardPage(_reward, "NewHand", home::RewardGetType::System);
  if (daily) {
    // The day must be recorded before the state is redrawn, since SetDailySignState reads the flag
    // back to hide the button.
    activity.SetDailySignRewardState(_dayNumber);
    SetDailySignState();
  } else {
    activity.SetNewHandSignRewardState(_dayNumber);
    SetState();
  }
}

void SignStrip::OnEnable() {
  Resolve();
  _buttons.Bind(_gotButton.Get(), [this] { GotReward(); });
  if (home::OfflineTimeManager* clock = home::OfflineTimeManager::Instance()) {
    _clockToken = clock->OnCountDownTime.Add([this](TimeSpan span) { SetCrossDayTime(span); });
    // Fills the text at once, so that the row does not show an old time until the next tick.
    SetCrossDayTime(clock->CrossDayRemainingTime());
  }
}

void SignStrip::OnDisable() {
  _buttons.Clear();
  // The clock is looked up again because it may no longer exist when the row is disabled.
  if (home::OfflineTimeManager* clock = home::OfflineTimeManager::Instance()) clock->OnCountDownTime.Remove(_clockToken);
  _clockToken = 0;
}

// ---- HomeNewHandPage ----

void HomeNewHandPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _time = FindNodeComponent<engine::ui::Text>(gameObject(), "_time");
  _maskButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
  _newHandStrips = FindSignStrips(gameObject());
  // Publishes the first found row's button for code outside the page; it stays unset when the page
  // has no rows.
  if (!_newHandStrips.empty()) FirstRewardButton = _newHandStrips.front()->GotButton();
}

void HomeNewHandPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  Instance = this;
  // Sets the starting value; later ones arrive through the OnChangeTimeRemaining handler added in
  // OnEnable.
  SetTimeRemaining(Activity().NewHandOverTimeRemaining());
  OnInit();
}

void HomeNewHandPage::OnInit() {
  const auto& rows = home::NewHandDataConfig::Instance().All();
  // Stops at the shorter of the two lists, so surplus rows keep their template state and surplus
  // config entries are ignored.
  for (size_t i = 0; i < _newHandStrips.size() && i < rows.size(); ++i) _newHandStrips[i]->OnInit(rows[i], {SignType::NewHand});
}

void HomeNewHandPage::SetTimeRemaining(TimeSpan span) { SetText(_time.Get(), NewHandTimeText(span)); }

void HomeNewHandPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _buttons.Bind(_maskButton.Get(), [this] { Close(); });
  _timeToken = Activity().OnChangeTimeRemaining.Add([this](TimeSpan span) { SetTimeRemaining(span); });
}

void HomeNewHandPage::OnDisable() {
  _buttons.Clear();
  // Activity() goes through App::Instance(), so it is asked only while an App exists. The handler
  // captures this and must not stay registered after the page is disabled.
  if (framework::App::HasInstance()) Activity().OnChangeTimeRemaining.Remove(_timeToken);
  _timeToken = 0;
  UIBase::OnDisable();
}

// ---- HomeDailySignPage ----

void HomeDailySignPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _maskButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
  _newHandStrips = FindSignStrips(gameObject());
}

void HomeDailySignPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  OnInit();
}

void HomeDailySignPage::OnInit() {
  const auto& rows = home::DailySignDataConfig::Instance().All();
  // Row i takes config entry i, so the table must be in day order. The type argument makes
  // GotReward use the daily progress and flags.
  for (size_t i = 0; i < _newHandStrips.size() && i < rows.size(); ++i)
    _newHandStrips[i]->OnInitDaily(rows[i], {SignType::DailySign});
}

void HomeDailySignPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _buttons.Bind(_maskButton.Get(), [this] { Close(); });
}

void HomeDailySignPage::OnDisable() {
  _buttons.Clear();
  UIBase::OnDisable();
}

}  // namespace home_pages
