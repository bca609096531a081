/*
 * Builds the task page: its rows read progress from the task and achievement systems, show it, and
 * pass claims back to those systems. OnShow fills the chests, then both lists of rows, then sorts
 * the rows and picks a tab, so sorting sees fresh reward states. A daily claim raises the shared
 * ActivityDeep value, and the page and each enabled chest listen to that value to redraw
 * themselves. Chest and achievement claims are first recorded by their system and then handed to
 * the reward page. Parts are looked up by name once per object, and listeners live from OnEnable
 * to OnDisable.
 */
#include "home_pages/home_daily_task_page.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <string>

#include "engine/random.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "framework/ui_manager.h"
#include "home/achievement_system.h"
#include "home/offline_time_manager.h"
#include "home/red_dot_manager.h"
#include "home_ui/goods_strip.h"
#include "home_ui/mutex_button.h"

namespace home_pages {

using framework::App;
using framework::UIName;
using home::TaskState;

namespace {

home::TaskSystem& Tasks() { return App::Instance().GetSystem<home::TaskSystem>(); }
constexpr const char* kActivityIcon = "ui/rows/ActivityIcon";  // one flying activity point

home::AchievementSystem& Achievements() { return App::Instance().GetSystem<home::AchievementSystem>(); }

// With nullopt the page just closes and nothing opens in its place.
void ClosePageThenOpen(std::optional<UIName> next) {
  framework::UIManager* pages = framework::UIManager::Instance();
  if (!pages) return;
  pages->ClosePopPage(UIName::HomeDailyTaskPage);
  if (next) pages->Show(*next);
}

// The cast keeps the division from truncating: 3 of 5 gives 0.6, where integers would give 0.
// Values past the target stop at 1, and a target of zero or less counts as full instead of
// dividing by zero.
void FillRatio(engine::ui::Image* fill, int value, int target) {
  if (fill) fill->setFillAmount(target > 0 ? std::clamp(static_cast<float>(value) / target, 0.0f, 1.0f) : 1.0f);
}

}  // namespace

// [TaskRowStrip] -------------------------------------------------------------------------------

template <class TData>
void TaskRowStrip<TData>::Resolve() {
  // Awake, OnEnable and OnInit all call this, so whichever runs first does the lookup and the
  // others return here.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = this->gameObject();
  _taskIntro = NodeComponent<engine::ui::Text>(self, "_taskIntro");
  _fill = NodeComponent<engine::ui::Image>(self, "_fill");
  _fillText = NodeComponent<engine::ui::Text>(self, "_fillText");
  _selectButton = NodeComponent<engine::ui::Button>(self, "_selectButton");
  _getButton = NodeComponent<engine::ui::Button>(self, "_getButton");
  _gotTip = Node(self, "_gotTip");
  _goodsStrip = Node(self, "_goodsStrip");
  // Virtual, so a derived row finds its extra parts under the same once-only guard. It runs last,
  // when the shared parts are already set.
  ResolveOwnParts();
}

template <class TData>
void TaskRowStrip<TData>::OnEnable() {
  Resolve();
  // Both handlers capture this, which is why OnDisable clears the bindings.
  _bindings.Bind(_selectButton, [this] { GoHeadTarget(); });
  _bindings.Bind(_getButton, [this] { GetReward(); });
}

// The template's member bodies live in this .cpp, so each data type used for a row needs an
// explicit instantiation here; a new row type without one would fail to link.
template class TaskRowStrip<home::DailyTaskData>;
template class TaskRowStrip<home::AchievementData>;

// [DailyTaskStrip] ------------------------------------------------------------------------------

void DailyTaskStrip::ResolveOwnParts() { _animParents = Node(gameObject(), "_animParents"); }

void DailyTaskStrip::OnInit(const home::DailyTaskData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  // With fewer than three arguments the row keeps the task, context and target it had. The
  // any_cast types must match exactly what the page packed, or they throw: the index has to be an
  // int, not a size_t.
  if (args.size() >= 3) {
    _taskName = static_cast<home::TaskName>(std::any_cast<int>(args[0]));
    _context = std::any_cast<home_ui::Home*>(args[1]);
    _animTarget = std::any_cast<engine::Transform*>(args[2]);
  }
  // Read before the progress below, which depends on it.
  RewardState = Tasks().GetDailyTaskState(_taskName);
  SetText(_taskIntro, Tr(data.TaskIntroTag));
  if (home_ui::GoodsStrip* goods = GoodsRowIn(_goodsStrip)) goods->OnInit(data.RewardData, {});
  // A claimed task shows its full count instead of asking for progress: one that needs 5 reads
  // "5/5" with a full bar.
  _taskTimes = RewardState == TaskState::AlreadyComplete ? data.TaskTimes : Tasks().GetTaskProgressByTaskName(_taskName);
  FillRatio(_fill, _taskTimes, data.TaskTimes);
  SetText(_fillText, Format("{0}/{1}", {_taskTimes, data.TaskTimes}));
  ResetStrip();
}

// Shows the one part that fits RewardState, so callers must set RewardState first.
void DailyTaskStrip::ResetStrip() {
  SetActive(_selectButton, RewardState == TaskState::Unfinished);
  SetActive(_getButton, RewardState == TaskState::WaitCollected);
  SetActive(_gotTip, RewardState == TaskState::AlreadyComplete);
}

void DailyTaskStrip::GetReward() {
  // The system collects only a task that waits; a second tap changes nothing.
  if (!Tasks().GetDailyTaskReward(_taskName)) return;
  // The row is brought to its claimed look from local data, without another query for state or
  // progress.
  RewardState = TaskState::AlreadyComplete;
  _taskTimes = Data.TaskTimes;
  FillRatio(_fill, _taskTimes, Data.TaskTimes);
  SetText(_fillText, Format("{0}/{1}", {_taskTimes, Data.TaskTimes}));
  ResetStrip();
  PlayAnim();
}

// Not just an animation: this is where the points are added, so each call grants them again.
// GetReward calls it only after the system has accepted the claim.
void DailyTaskStrip::PlayAnim() {
  // The task's whole grant: its activity points (the bar, the chests and their dots follow).
  home::TaskSystem& tasks = Tasks();
  // Done before the checks below, so a row without an icon parent or target still pays its points.
  tasks.ActivityDeep->Value(tasks.ActivityDeep->Value() + Data.RewardData.Count);
  if (!_animParents || !_animTarget) return;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* icon = engine::Templates::Instantiate(std::string(kActivityIcon), _animParents->transform());
    if (!icon) return;
    engine::Transform* t = icon->transform();
    t->localPosition = {};
    t->localScale = {0.5f, 0.5f};
    // Dividing by 10.0f turns the whole number into tenths of a second, so the icons do not all
    // start together.
    const float wait = engine::Random::Range(0, 10) / 10.0f;
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    // The square root spreads the icons evenly over the disc; a plain random radius would crowd
    // them at the centre. A value of 0.25 gives 0.5, or 150 units out, so a quarter of the icons
    // fall within half the radius, which holds a quarter of the area.
    const float radius = std::sqrt(engine::Random::Value());
    const engine::Vec2 spread{std::cos(angle) * radius * 300, std::sin(angle) * radius * 300};
    const float stay = engine::Random::Range(5, 10) / 10.0f - 0.1f;
    engine::Sequence s = engine::tween::NewSequence(icon);
    // The steps run one after another: wait, spread out, grow to full size, hover, fly to the
    // target. With a wait of 0.5 and a stay of 0.4 an icon lives 0.5 + 0.3 + 0.2 + 0.4 + 0.3 = 1.7
    // seconds.
    s.AppendInterval(wait);
    s.Append(engine::tween::LocalMove(t, spread, 0.3f).SetEase(engine::Ease::Linear));
    s.Append(engine::tween::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::Linear));
    s.AppendInterval(stay);
    // Unlike the spread, which is local to the parent, this uses the target's position, read now
    // while the sequence is being built and not when the flight starts.
    s.Append(engine::tween::Move(t, _animTarget->position(), 0.3f).SetEase(engine::Ease::Linear));
    // Each icon is created for one flight, so it is destroyed at the end; otherwise every claim
    // would leave ten behind.
    s.OnComplete([icon] { engine::GameObject::Destroy(icon); });
  }
}

// Tasks without a page of their own here only close this one.
void DailyTaskStrip::GoHeadTarget() {
  switch (_taskName) {
    case home::TaskName::PatrolRewardTasks:
    case home::TaskName::QuicklyPatrolTask: ClosePageThenOpen(UIName::HomePatrolPage); break;
    case home::TaskName::LeafRewardTasks: ClosePageThenOpen(UIName::HomePowerTipPage); break;
    default: ClosePageThenOpen(std::nullopt); break;
  }
}

// [AchievementStrip] ----------------------------------------------------------------------------

void AchievementStrip::OnInit(const home::AchievementData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  // Here the first argument is the enum itself, not an int as in the daily row, and the cast must
  // match that.
  if (args.size() >= 2) {
    _achievementName = std::any_cast<home::AchievementName>(args[0]);
    _context = std::any_cast<home_ui::Home*>(args[1]);
  }
  // Looks the current layer up again and replaces Data with it, so the row does not depend on the
  // layer passed in.
  ResetStrip();
}

// Also used after a claim: the system's layer has then moved on, and the same row turns into the
// next layer, with a new target, text and reward.
void AchievementStrip::ResetStrip() {
  home::AchievementSystem& achievements = Achievements();
  const int layer = achievements.GetAchievementLayer(_achievementName);
  const home::AchievementItem item = achievements.GetAchievementData(_achievementName, layer);
  if (!item.Data) {
    // An achievement without rows has nothing to show.
    SetActive(gameObject(), false);
    return;
  }
  // Copied before the lines below, which read the target, reward and intro from Data. GetReward
  // later takes its reward from this copy too.
  Data = *item.Data;
  RewardState = achievements.GetDailyRewardState(_achievementName);
  SetText(_fillText, Format("{0}/{1}", {item.Value, Data.AchievementTimes}));
  FillRatio(_fill, item.Value, Data.AchievementTimes);
  if (home_ui::GoodsStrip* goods = GoodsRowIn(_goodsStrip)) goods->OnInit(Data.RewardData, {});
  SetText(_taskIntro, Tr(Data.Intro));
  // A finished achievement hides its whole row, so unlike a daily task it shows no claimed mark.
  // This line also brings back a row hidden earlier.
  SetActive(gameObject(), RewardState != TaskState::AlreadyComplete);
  SetActive(_getButton, RewardState == TaskState::WaitCollected);
  SetActive(_selectButton, RewardState == TaskState::Unfinished);
}

void AchievementStrip::GetReward() {
  // A copy taken before the claim, because ResetStrip overwrites Data with the next layer's row;
  // the page must get the reward of the layer just claimed.
  const framework::RewardData reward = Data.RewardData;
  // The layer moves on only when it was due; the reward page then grants its reward, once.
  if (!Achievements().GetAchievementReward(_achievementName)) {
    // A refused claim may mean the row is out of date, so it is redrawn from the system.
    ResetStrip();
    return;
  }
  ShowRewardPage({reward}, "Achievement");
  ResetStrip();
}

void AchievementStrip::GoHeadTarget() {
  switch (_achievementName) {
    case home::AchievementName::NumberOfShopLeaf: ClosePageThenOpen(UIName::HomePowerTipPage); break;
    case home::AchievementName::NumberOfPatrol: ClosePageThenOpen(UIName::HomePatrolPage); break;
    default: ClosePageThenOpen(std::nullopt); break;
  }
}

// [ActivityRewardStrip] -------------------------------------------------------------------------

void ActivityRewardStrip::Awake() { Resolve(); }

void ActivityRewardStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _lockPack = Node(self, "_lockPack");
  _unlockPack = Node(self, "_unlockPack");
  _activity = NodeComponent<engine::ui::Text>(self, "_activity");
  _gotButton = NodeComponent<engine::ui::Button>(self, "_gotButton");
  _canGetTip = Node(self, "_canGetTip");
}

void ActivityRewardStrip::OnEnable() {
  Resolve();
  _bindings.Bind(_gotButton, [this] { GetReward(); });
  // Any change of the activity points, such as a daily claim, updates the chest while it is
  // enabled. The token is kept so that OnDisable can remove this listener.
  _activityToken = Tasks().ActivityDeep->OnValueChange.Add([this](int o, int n) { SetState(o, n); });
}

void ActivityRewardStrip::OnDisable() {
  _bindings.Clear();
  // Tasks() goes through the App instance, which may already be gone when objects are disabled
  // during shutdown.
  if (framework::App::HasInstance()) Tasks().ActivityDeep->OnValueChange.Remove(_activityToken);
}

void ActivityRewardStrip::OnInit(const home::ActivityPackData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  SetText(_activity, std::to_string(data.Activity));
  // SetState ignores its first argument, so 0 merely fills the event's old-value slot.
  SetState(0, Tasks().ActivityDeep->Value());
}

bool ActivityRewardStrip::HighlightShown() const { return _canGetTip && _canGetTip->activeSelf(); }

void ActivityRewardStrip::SetState(int, int activity) {
  // The claimed flag comes from the system on every call, while the points come from the caller. A
  // chest at 40 with 60 points is highlighted until claimed; with 30 points it is not.
  _isGot = Tasks().DetectActivityReward(Data.InitID);
  _isCanGet = activity >= Data.Activity;
  SetActive(_lockPack, !_isGot);
  SetActive(_unlockPack, _isGot);
  const bool highlight = !_isGot && _isCanGet;
  const bool wasShown = HighlightShown();
  SetActive(_canGetTip, highlight);
  // The endless pulse starts only when the tip goes from hidden to shown. SetState can run several
  // times for one change, through the chest's own listener and the page's refresh, and would
  // otherwise stack tweens.
  if (highlight && !wasShown) {
    engine::Transform* t = _canGetTip->transform();
    // An earlier pulse may have left the tip enlarged, so the new one starts from normal size.
    t->localScale = {1, 1};
    engine::tween::Scale(t, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  // One red dot per chest, keyed by InitID: 1 while it can be claimed, otherwise 0.
  if (home::RedDotManager* redDots = home::RedDotManager::Instance())
    redDots->ChangeValue("DailyTask/Task/ActivityReward" + std::to_string(Data.InitID), highlight ? 1 : 0);
}

// Too few points and an already claimed chest each end in their own message; only after both
// checks is the system asked to record the claim.
void ActivityRewardStrip::GetReward() {
  home::TaskSystem& tasks = Tasks();
  const int activity = tasks.ActivityDeep->Value();
  if (activity < Data.Activity) {
    Toast("underactive_value");
    return;
  }
  if (tasks.DetectActivityReward(Data.InitID)) {
    Toast("award_received");
    return;
  }
  if (!tasks.GetActivityReward(Data.InitID)) return;
  ShowRewardPage(Data.RewardData, "ActivityReward");
  // Same points as before, but SetState now finds the chest claimed, so it swaps the pack and
  // clears the highlight and the red dot.
  SetState(0, activity);
}

// [HomeDailyTaskPage] ---------------------------------------------------------------------------

void HomeDailyTaskPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeDailyTaskPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  if (engine::GameObject* target = Node(self, "_animTarget")) _animTarget = target->transform();
  _titleText = NodeComponent<engine::ui::Text>(self, "_titleText");
  _dailyCounDown = NodeComponent<engine::ui::Text>(self, "_dailyCounDown");
  _maskButton = NodeComponent<engine::ui::Button>(self, "_maskButton");
  _dailyButton = NodeComponent<home_ui::MutexButton>(self, "_dailyButton");
  _achieveButton = NodeComponent<home_ui::MutexButton>(self, "_achieveButton");
  _dailyContent = Node(self, "_dailyContent");
  _achieveContent = Node(self, "_achieveContent");
  _taskFill = NodeComponent<engine::ui::Image>(self, "_taskFill");
  // Rows are found by numbered names, and a missing one is skipped. Later code uses the position
  // in the vector as the data row, so the names must run from 0 without gaps.
  for (int i = 0; i < home::TaskSystem::kActivityChestCount; ++i)
    if (auto* row = NodeComponent<ActivityRewardStrip>(self, "ActivityRewardStrip" + std::to_string(i))) _dailyReward.push_back(row);
  for (int i = 0; i < home::kTaskCount; ++i)
    if (auto* row = NodeComponent<DailyTaskStrip>(self, "DailyTaskStrip" + std::to_string(i))) _taskStrips.push_back(row);
  for (int i = 0; i < home::kAchievementCount; ++i)
    if (auto* row = NodeComponent<AchievementStrip>(self, "AchievementStrip" + std::to_string(i))) _achieveStrips.push_back(row);
}

void HomeDailyTaskPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton, [this] { Close(); });
  if (_dailyButton) _dailyTab = _dailyButton->OnSelect.Add([this] { DailyTaskContent(); });
  if (_achieveButton) _achieveTab = _achieveButton->OnSelect.Add([this] { AchieveContent(); });
  if (home::OfflineTimeManager* clock = home::OfflineTimeManager::Instance())
    _countDownToken = clock->OnCountDownTime.Add([this](std::chrono::milliseconds span) { SetDailyCountDown(span); });
  if (System) _activityToken = System->ActivityDeep->OnValueChange.Add([this](int o, int n) { SetActivityReward(o, n); });
}

void HomeDailyTaskPage::OnDisable() {
  _bindings.Clear();
  if (_dailyButton) _dailyButton->OnSelect.Remove(_dailyTab);
  if (_achieveButton) _achieveButton->OnSelect.Remove(_achieveTab);
  if (home::OfflineTimeManager* clock = home::OfflineTimeManager::Instance()) clock->OnCountDownTime.Remove(_countDownToken);
  if (System) System->ActivityDeep->OnValueChange.Remove(_activityToken);
  UIBase::OnDisable();
}

void HomeDailyTaskPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  SetDailyReward();
  // Cleared first, so opening without arguments does not keep the element from an earlier opening.
  _context = nullptr;
  if (!params.empty()) {
    // The pointer form of any_cast gives null on a different type instead of throwing, so such an
    // argument leaves the context null.
    if (const auto* home = std::any_cast<home_ui::Home*>(&params[0])) _context = *home;
  }
  // Fills the text at once instead of leaving it until the clock's next event.
  if (home::OfflineTimeManager* clock = home::OfflineTimeManager::Instance()) SetDailyCountDown(clock->CrossDayRemainingTime());
  const auto& taskRows = home::DailyTaskDataConfig::Instance();
  for (size_t i = 0; i < _taskStrips.size(); ++i) {
    const home::DailyTaskData* row = taskRows.GetByPosition(static_cast<int>(i));
    if (!row) {
      SetActive(_taskStrips[i]->gameObject(), false);
      continue;
    }
    // The position i selects the data row and also becomes the TaskName, so the table's order must
    // match the enum's.
    _taskStrips[i]->OnInit(*row, {static_cast<int>(i), _context, _animTarget});
  }
  const auto& achievementRows = home::AchievementDataConfig::Instance();
  for (size_t i = 0; i < _achieveStrips.size(); ++i) {
    // The strip's position is its AchievementName, so strip 0 shows the enum's value 0.
    const auto name = static_cast<home::AchievementName>(i);
    const home::AchievementData* row =
        achievementRows.GetAchievementDataByName(name, App::Instance().GetSystem<home::AchievementSystem>().GetAchievementLayer(name));
    if (!row) {
      SetActive(_achieveStrips[i]->gameObject(), false);
      continue;
    }
    _achieveStrips[i]->OnInit(*row, {name, _context});
  }
  // Must follow both loops, since OnInit sets the RewardState that the sorting reads.
  SetOrder();
  if (_achieveButton && _achieveButton->IsDefault()) {
    AchieveContent();
  } else {
    DailyTaskContent();
  }
}

void HomeDailyTaskPage::DailyTaskContent() {
  SetText(_titleText, Tr("daily_task"));
  SetActive(_dailyContent, true);
  SetActive(_achieveContent, false);
}

void HomeDailyTaskPage::AchieveContent() {
  SetText(_titleText, Tr("achieve"));
  SetActive(_dailyContent, false);
  SetActive(_achieveContent, true);
}

bool HomeDailyTaskPage::DailyContentShown() const { return _dailyContent && _dailyContent->activeSelf(); }

void HomeDailyTaskPage::SetDailyReward() {
  // Capped because points can exceed the maximum: with 110 as full, 55 points fill half the bar
  // and 130 still give 1.
  if (_taskFill) _taskFill->setFillAmount(std::min(System->ActivityDeep->Value() / home::TaskSystem::MaxActivityDeep, 1.0f));
  const auto& chests = home::ActivityPackDataConfig::Instance();
  for (size_t i = 0; i < _dailyReward.size(); ++i) {
    // Runs on each activity change too, through SetActivityReward, so every chest that has a data
    // row is set up again then.
    if (const home::ActivityPackData* row = chests.GetByPosition(static_cast<int>(i))) _dailyReward[i]->OnInit(*row, {});
  }
}

// The cast to seconds drops the remainder: 59999 ms counts as 59 seconds.
void HomeDailyTaskPage::SetDailyCountDown(std::chrono::milliseconds span) {
  SetText(_dailyCounDown, Tr("refresh_countdown") + " " +
                              framework::DataFormater::DurationText(std::chrono::duration_cast<std::chrono::seconds>(span).count()));
}

// Each waiting row is moved to the very front, so later ones end up ahead: with rows 2 and 5
// waiting, the order starts 5, 2. Only the display order changes; the vectors keep their
// positions, which the data lookup relies on.
void HomeDailyTaskPage::SetOrder() {
  for (DailyTaskStrip* row : _taskStrips)
    if (row->RewardState == TaskState::WaitCollected) row->transform()->SetAsFirstSibling();
  for (AchievementStrip* row : _achieveStrips)
    if (row->RewardState == TaskState::WaitCollected) row->transform()->SetAsFirstSibling();
}

}  // namespace home_pages
