/*
 * Runs the daily challenge screens: an entry list with a strip per challenge type, and a page for
 * switching type, choosing a level, and playing or sweeping it. DailyChallengeSystem holds the
 * shared state, namely the shown type, the chosen level and the attempts left per type. Switching
 * type fills the level strips; pressing a strip stores its level and asks the page to repaint
 * them. Strips and page follow the attempt counters through OnValueChange with handlers that
 * capture this, so they must unfollow before they are destroyed.
 */
#include "home_pages/home_daily_challenge_page.h"

#include <any>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/ldebug.h"
#include "framework/ui_manager.h"
#include "home/achievement_system.h"
#include "home/chapter_system.h"
#include "home/mainline_task_system.h"
#include "home/task_system.h"
#include "home_ui/goods_strip.h"

namespace home_pages {

using framework::App;
using home::DailyChallengeState;

namespace {

home::DailyChallengeSystem& Challenge() { return App::Instance().GetSystem<home::DailyChallengeSystem>(); }
int UnlockedChapters() { return App::Instance().GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value(); }
// Guards the places that use type - 1 as an index, and also stops stepping past either end of the
// types, where the value becomes 0 or 5.
bool ValidType(DailyChallengeType type) { return static_cast<int>(type) >= 1 && static_cast<int>(type) <= 4; }

// The sprite colour of a level's state (Lock, Unlock, Select): the screens' deep button faces
// (grey, blue #2C66E0, green #1F7D44), on which the level's white number reads.
engine::Color StateColor(DailyChallengeState state) {
  switch (state) {
    case DailyChallengeState::Lock: return {0.35f, 0.39f, 0.47f, 1};
    case DailyChallengeState::Select: return {0.122f, 0.490f, 0.267f, 1};
    default: return {0.173f, 0.400f, 0.878f, 1};
  }
}

}  // namespace

// [DailyChallengeStrip] -------------------------------------------------------------------------

void DailyChallengeStrip::Awake() { Resolve(); }

void DailyChallengeStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _remainTimes = NodeComponent<engine::ui::Text>(gameObject(), "_remainTimes");
  _selectCopies = NodeComponent<engine::ui::Button>(gameObject(), "_selectCopies");
}

void DailyChallengeStrip::OnEnable() {
  Resolve();
  _bindings.Bind(_selectCopies, [this] { SelectCopies(); });
}

void DailyChallengeStrip::OnDisable() { _bindings.Clear(); }

// Unfollowed here and not in OnDisable, so a strip that is merely inactive keeps its count up to
// date.
void DailyChallengeStrip::OnDestroy() { Unfollow(); }

void DailyChallengeStrip::OnInit(const home::DailyChallengeLevelData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  // The type has to be set before the count is read and before Follow, since both choose their
  // counter by it.
  if (!args.empty()) _copiesType = std::any_cast<DailyChallengeType>(args[0]);
  SetRemainTimes(0, Challenge().GetTimesByType(_copiesType));
  SetActive(gameObject(), true);
  Follow();
}

// Listens to the attempts left and to the daily maximum, as the text shows both. Dropping the old
// handlers first keeps a repeated OnInit from registering them twice.
void DailyChallengeStrip::Follow() {
  Unfollow();
  home::DailyChallengeSystem& challenge = Challenge();
  // The counter itself is remembered because OnInit may have changed _copiesType by the time
  // Unfollow runs; looking it up by type could then remove the token from the wrong counter.
  _followedTimes = &challenge.TimesOf(_copiesType);
  _timesToken = _followedTimes->OnValueChange.Add([this](int o, int n) { SetRemainTimes(o, n); });
  _maxToken = challenge.MaxChallengeTimes->OnValueChange.Add([this](int o, int n) { SetMaxRemainTimes(o, n); });
  _following = true;
}

void DailyChallengeStrip::Unfollow() {
  // The counters are reached through the app's systems, so nothing is touched once the app is
  // gone, as can happen when strips are destroyed at shutdown.
  if (!_following || !App::HasInstance()) return;
  _followedTimes->OnValueChange.Remove(_timesToken);
  Challenge().MaxChallengeTimes->OnValueChange.Remove(_maxToken);
  _following = false;
}

// Takes the old and new value as a change handler must, but uses the new one alone; OnInit can
// therefore pass 0 as the old. The maximum is read fresh: 2 left of 3 gives the translated label
// followed by ":2/3".
void DailyChallengeStrip::SetRemainTimes(int, int left) {
  SetText(_remainTimes, Format("{0}:{1}/{2}", {Tr("times"), left, Challenge().MaxChallengeTimes->Value()}));
}

// The counterpart for a changed maximum: here the maximum comes from the event and the attempts
// left are read fresh.
void DailyChallengeStrip::SetMaxRemainTimes(int, int max) {
  SetText(_remainTimes, Format("{0}:{1}/{2}", {Tr("times"), Challenge().GetTimesByType(_copiesType), max}));
}

void DailyChallengeStrip::SelectCopies() {
  // The argument must stay a DailyChallengeType: the page looks for that exact type, and an int
  // would open it on Coin.
  if (framework::UIManager* pages = framework::UIManager::Instance())
    pages->Show(framework::UIName::HomeDailyChallengePage, {_copiesType});
}

// [HomeDailyChallengeUI] ------------------------------------------------------------------------

void HomeDailyChallengeUI::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeDailyChallengeUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  // Strips found are packed together, and Init gives out types by position. If
  // DailyChallengeStrip1 were missing, strip 2 would become the Equip entry.
  for (int i = 0; i < 4; ++i)
    if (auto* row = NodeComponent<DailyChallengeStrip>(gameObject(), "DailyChallengeStrip" + std::to_string(i)))
      _copiesStrips.push_back(row);
}

void HomeDailyChallengeUI::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  Init();
}

void HomeDailyChallengeUI::Init() {
  const DailyChallengeType types[] = {DailyChallengeType::Coin, DailyChallengeType::Equip, DailyChallengeType::Paper,
                                      DailyChallengeType::Core};
  // The strips get empty level data, as they work from the type argument alone.
  for (size_t i = 0; i < _copiesStrips.size() && i < 4; ++i) _copiesStrips[i]->OnInit({}, {types[i]});
}

// [DailyChallengeLevelStrip] --------------------------------------------------------------------

void DailyChallengeLevelStrip::Awake() { Resolve(); }

void DailyChallengeLevelStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  SelectButton = NodeComponent<engine::ui::Button>(gameObject(), "SelectButton");
  _icon = NodeComponent<engine::ui::Image>(gameObject(), "_icon");
  _lockTip = Node(gameObject(), "_lockTip");
  _level = NodeComponent<engine::ui::Text>(gameObject(), "_level");
}

void DailyChallengeLevelStrip::OnEnable() {
  Resolve();
  _bindings.Bind(SelectButton, [this] { SelectLevel(); });
}

void DailyChallengeLevelStrip::OnDisable() { _bindings.Clear(); }

void DailyChallengeLevelStrip::OnInit(const home::DailyChallengeData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  // The state, index and page are read together or not at all, and a wrong type throws
  // std::bad_any_cast.
  if (args.size() >= 3) {
    _dailyChallengeState = std::any_cast<DailyChallengeState>(args[0]);
    // The page passes an index from 0, while levels count from 1: index 0 becomes level 1.
    CurrentLevel = std::any_cast<int>(args[1]) + 1;
    _dailyChallenge = std::any_cast<HomeDailyChallengePage*>(args[2]);
  }
  ResetState(_dailyChallengeState);
  SetText(_level, std::to_string(CurrentLevel));
}

// The one place where colour and lock mark are set, used both when the strip is filled and when
// the page repaints after a selection.
void DailyChallengeLevelStrip::ResetState(DailyChallengeState state) {
  _dailyChallengeState = state;
  if (_icon) _icon->setColor(StateColor(state));
  SetActive(_lockTip, state == DailyChallengeState::Lock);
}

bool DailyChallengeLevelStrip::LockTipShown() const { return _lockTip && _lockTip->activeSelf(); }

void DailyChallengeLevelStrip::SelectLevel() {
  // Checks the unlocked chapter itself and not the stored state, so the answer fits the current
  // progress even if the strip was painted earlier. A refusal leaves the chosen level unchanged.
  if (UnlockedChapters() < Data.OpenChapter) {
    Toast("pass_chanlleng_unlock", {Data.OpenChapter});
    return;
  }
  // Sweep reads the level from the system, so it is stored there and not just marked on the strip.
  Challenge().DailyChallengeLevel = CurrentLevel;
  // The repaint goes through the page because the strip selected before has to lose its mark as
  // well.
  if (_dailyChallenge) _dailyChallenge->ResetLevelStripState(CurrentLevel);
}

// [HomeDailyChallengePage] ----------------------------------------------------------------------

void HomeDailyChallengePage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeDailyChallengePage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _titleText = NodeComponent<engine::ui::Text>(self, "_titleText");
  _remainText = NodeComponent<engine::ui::Text>(self, "_remainText");
  _rewardText = NodeComponent<engine::ui::Text>(self, "_rewardText");
  _rewardIcon = Node(self, "_rewardIcon");
  _playButton = NodeComponent<engine::ui::Button>(self, "_playButton");
  _sweepButton = NodeComponent<engine::ui::Button>(self, "_sweepButton");
  _leftButton = NodeComponent<engine::ui::Button>(self, "_leftButton");
  _rightButton = NodeComponent<engine::ui::Button>(self, "_rightButton");
  _maskButton = NodeComponent<engine::ui::Button>(self, "_maskButton");
  // Level strips must be numbered from 0 without gaps, since the first missing one ends the
  // search.
  for (int i = 0;; ++i) {
    auto* row = NodeComponent<DailyChallengeLevelStrip>(self, "DailyChallengeLevelStrip" + std::to_string(i));
    if (!row) break;
    _levelStrips.push_back(row);
  }
  // A missing picture is stored as null, not skipped, because the position stands for the type:
  // index 0 belongs to type 1.
  for (int i = 0; i < 4; ++i) _copiesSprites.push_back(Node(self, "_copiesSprite" + std::to_string(i)));
}

void HomeDailyChallengePage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _instance = this;
  DailyChallengeType type = DailyChallengeType::Coin;
  if (!params.empty()) {
    // An argument of another type gives a null pointer here, so the page opens on Coin instead of
    // throwing.
    if (const auto* t = std::any_cast<DailyChallengeType>(&params[0])) type = *t;
  }
  SwitchCopiesType(type);
}

void HomeDailyChallengePage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton, [this] { Close(); });
  _bindings.Bind(_playButton, [this] { Play(); });
  _bindings.Bind(_leftButton, [this] { PreviousCopies(); });
  _bindings.Bind(_rightButton, [this] { NextCopies(); });
  _bindings.Bind(_sweepButton, [this] { Sweep(); });
  // Following starts on enable, with the type that the last switch stored. A show that runs before
  // the page is enabled needs no handler of its own, as it writes the count directly.
  if (System) Follow(System->CurrentSelectChallengeType);
}

void HomeDailyChallengePage::OnDisable() {
  _bindings.Clear();
  Unfollow();
  UIBase::OnDisable();
}

void HomeDailyChallengePage::OnDestroy() {
  // Leaves the entry alone if another page has taken it over in the meantime.
  if (_instance.Get() == this) _instance.Reset();
  UIBase::OnDestroy();
}

// Releases the previous counter first, so the page listens to one type at a time and a change in
// another type can't overwrite the shown count.
void HomeDailyChallengePage::Follow(DailyChallengeType type) {
  Unfollow();
  _followedTimes = &System->TimesOf(type);
  _timesToken = _followedTimes->OnValueChange.Add([this](int o, int n) { SetRemainChallengeTime(o, n); });
}

// A non-null _followedTimes also means "following", which SwitchCopiesType tests, so it is cleared
// even when the app is gone and there is nothing left to remove from.
void HomeDailyChallengePage::Unfollow() {
  if (_followedTimes && App::HasInstance()) _followedTimes->OnValueChange.Remove(_timesToken);
  _followedTimes = nullptr;
}

// An invalid type returns before anything changes. The type is stored first because
// SetDailyChallengeLevel, called at the end, takes it from the system and not as an argument.
void HomeDailyChallengePage::SwitchCopiesType(DailyChallengeType type) {
  if (!ValidType(type)) return;
  System->CurrentSelectChallengeType = type;
  // The counter followed is the shown type's (the switch follows the new one).
  if (_followedTimes) Follow(type);
  SetText(_titleText, Tr(home::DailyChallengeTypeExtend::GetLocalizationString(type)));
  SetText(_remainText, Format("{0}/{1}", {System->GetTimesByType(type), System->MaxChallengeTimes->Value()}));
  // Shows the one picture that belongs to the type: type 3 turns on index 2 and turns the others
  // off.
  for (size_t i = 0; i < _copiesSprites.size(); ++i) SetActive(_copiesSprites[i], static_cast<int>(i) == static_cast<int>(type) - 1);
  SetActive(_leftButton, type != DailyChallengeType::Coin);
  SetActive(_rightButton, type != DailyChallengeType::Core);
  // A level chosen for the previous type doesn't carry over; the reward below is that of level 1
  // to match.
  System->DailyChallengeLevel = 1;
  if (const home::DailyChallengeData* row = home::DailyChallengeDataConfig::Instance().GetDailyChallengeDataByType(type, 1)) {
    SetText(_rewardText, Format("x{0}", {row->RewardData.Count}));
    if (home_ui::GoodsStrip* icon = GoodsRowIn(_rewardIcon)) {
      icon->OnInit({row->RewardData.GoodsID, row->RewardData.Count}, {});
      SetActive(icon->Number(), false);  // the count is the text beside it
    }
  }
  SetDailyChallengeLevel();
}

// Steps by the enum's number without a bound of its own. Past the last type SwitchCopiesType
// rejects the value and the page stays as it is; PreviousCopies relies on the same check.
void HomeDailyChallengePage::NextCopies() {
  SwitchCopiesType(static_cast<DailyChallengeType>(static_cast<int>(System->CurrentSelectChallengeType) + 1));
}

void HomeDailyChallengePage::PreviousCopies() {
  SwitchCopiesType(static_cast<DailyChallengeType>(static_cast<int>(System->CurrentSelectChallengeType) - 1));
}

void HomeDailyChallengePage::SetDailyChallengeLevel() {
  const auto rows = home::DailyChallengeDataConfig::Instance().GetDataByType(System->CurrentSelectChallengeType);
  // Kept in a member because Sweep compares the chosen level with it.
  _currentTypeMaxLevel = System->GetDailyChallengeLevelByType();
  const int unlocked = UnlockedChapters();
  for (size_t i = 0; i < _levelStrips.size(); ++i) {
    // Types may have fewer levels than there are strips; the rest are hidden, and
    // ResetLevelStripState passes over them.
    const bool shown = i < rows.size();
    SetActive(_levelStrips[i]->gameObject(), shown);
    if (!shown) continue;
    // Lock is tested first, so a level whose chapter is closed is not marked as selected. i counts
    // from 0: with _currentTypeMaxLevel at 2, the strip at index 2, which is level 3, gets Select.
    const DailyChallengeState state = unlocked < rows[i]->OpenChapter ? DailyChallengeState::Lock
                                      : static_cast<int>(i) == _currentTypeMaxLevel ? DailyChallengeState::Select
                                                                                     : DailyChallengeState::Unlock;
    _levelStrips[i]->OnInit(*rows[i], {state, static_cast<int>(i), this});
  }
}

// Repaints after a press without filling the strips again. The reward count changes with the
// level, while the icon stays as the type switch set it. Here level is compared with CurrentLevel,
// so both count from 1.
void HomeDailyChallengePage::ResetLevelStripState(int level) {
  if (const home::DailyChallengeData* row =
          home::DailyChallengeDataConfig::Instance().GetDailyChallengeDataByType(System->CurrentSelectChallengeType, level))
    SetText(_rewardText, Format("x{0}", {row->RewardData.Count}));
  const int unlocked = UnlockedChapters();
  for (DailyChallengeLevelStrip* strip : _levelStrips) {
    // A hidden strip has no level in the shown type and may still carry the data of an earlier
    // one.
    if (!strip->gameObject()->activeSelf()) continue;
    strip->ResetState(unlocked < strip->Data.OpenChapter ? DailyChallengeState::Lock
                      : level == strip->CurrentLevel     ? DailyChallengeState::Select
                                                         : DailyChallengeState::Unlock);
  }
}

void HomeDailyChallengePage::SetRemainChallengeTime(int, int left) {
  SetText(_remainText, Format("{0}:{1}/{2}", {Tr("times"), left, System->MaxChallengeTimes->Value()}));
}

void HomeDailyChallengePage::Play() {
  const DailyChallengeType type = System->CurrentSelectChallengeType;
  // Has to come before the lookups below: type - 1 indexes kByType, and a value outside 1 to 4
  // would read beyond the array.
  if (!ValidType(type)) {
    framework::LDebug::LogError("HomeDailyChallengePage", "CurrentSelectChallengeType out of range");
    return;
  }
  framework::PersistenceData<int>& times = System->TimesOf(type);
  // Checked before any achievement or task is credited, so a refused start counts toward nothing.
  if (times.Value() <= 0) {
    Toast("challenges_not_enough");
    return;
  }
  static constexpr home::AchievementName kByType[] = {
      home::AchievementName::DailyCoinChallenge, home::AchievementName::DailyEquipChallenge,
      home::AchievementName::DailyBlueprintChallenge, home::AchievementName::DailyCoreEnergyChallenge};
  auto& achievements = App::Instance().GetSystem<home::AchievementSystem>();
  achievements.ExecuteAchievement(kByType[static_cast<int>(type) - 1], 1, true);
  App::Instance().GetSystem<home::MainlineTaskSystem>().DoTask(22, 1, true);
  // Writing through Value also informs the followers of this counter, so the entry strip of the
  // same type can update its text.
  times.Value(times.Value() - 1);
  App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::JoinChallengeTasks);
  // Every challenge started, of whatever type, also counts toward the coin challenge's counter.
  achievements.ExecuteDailyAchievement(home::AchievementName::DailyCoinChallenge, 1, true);
  SetRemainChallengeTime(0, times.Value());
  System->TempleSetEnterLevelID();
  // Entered last, when the attempt has been spent and the achievements and tasks credited.
  App::Instance().EnterDailyChallenge();
}

// Grants a reward without a run, for diamonds and one attempt. Every check stands before the first
// deduction, so a refused sweep costs nothing.
void HomeDailyChallengePage::Sweep() {
  framework::AppCurrencyModel& currency = App::Instance().CurrencyModel();
  if (currency.Diamond() < kSweepPrice) {
    Toast("lack_of_diamonds");
    return;
  }
  // The chosen level must already be within the reached maximum: with a maximum of 2, levels 1 and
  // 2 can be swept and level 3 can't.
  if (_currentTypeMaxLevel < System->DailyChallengeLevel) {
    Toast("pass_chanlleng_first");
    return;
  }
  framework::PersistenceData<int>& times = System->TimesOf(System->CurrentSelectChallengeType);
  if (times.Value() <= 0) {
    Toast("have_no_challenge");
    return;
  }
  // The reward is fetched before paying, because it can be absent, and then neither diamonds nor
  // an attempt may be taken.
  const std::optional<framework::RewardData> last = System->GetLastReward();
  if (!last) {
    Toast("pass_chanlleng_first");
    return;
  }
  currency.ConsumeDiamond(kSweepPrice, "DailyChallengePage", "Sweep");
  // Shares the counter with Play: after a sweep takes it from 1 to 0, both refuse for this type
  // until attempts are added.
  times.Value(times.Value() - 1);
  ShowRewardPage({*last}, "DailyChallenge Sweep");
}

}  // namespace home_pages
