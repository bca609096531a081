/*
 * Holds the sign-in, add-up and daily gift state in memory and writes each change through to
 * storage. Init creates the stored counters and loads the lists, so it must run before the other
 * methods, which use them without checking. CountDown and CrossDayHandle move the state with time,
 * the setters record claims, and SetRedPoint rebuilds the sign-in and add-up dots from the result.
 * Sign-in days are numbered from 1 for callers, but the lists and dot paths count from 0.
 */
#include "home/activity_system.h"

#include <algorithm>
#include <string>

#include "framework/storage.h"
#include "home/red_dot_manager.h"
#include "home/stored_list.h"

namespace home {
namespace {

void SetRedDot(const std::string& path, bool on) {
  if (RedDotManager* redDots = RedDotManager::Instance()) redDots->ChangeValue(path, on ? 1 : 0);
}

bool InDays(int day) { return day >= 1 && day <= ActivitySystem::kSignDays; }

}  // namespace

void ActivitySystem::Init() {
  using framework::PersistenceData;
  _newHandOverTime = std::make_unique<PersistenceData<int>>("ActivitySystem_NewHandOverTime", 0);
  IsDailyGetBubble = std::make_unique<PersistenceData<bool>>("ActivitySystem_IsDailyGetBubble", false);
  IsDriftBottleGetBubble = std::make_unique<PersistenceData<bool>>("ActivitySystem_IsDriftBottleGetBubble", false);
  IsGarlandGetBubble = std::make_unique<PersistenceData<bool>>("ActivitySystem_IsGarlandGetBubble", false);
  NewHandSignProgress = std::make_unique<PersistenceData<int>>("ActivitySystem_NewHandSignProgress", 1);
  DailySignProgress = std::make_unique<PersistenceData<int>>("ActivitySystem_DailySignProgress", 1);
  BackHomePopPageID = std::make_unique<PersistenceData<int>>("ActivitySystem_BackHomePopPageID", 1);
  _newHandSignRewardState = ReadFixedList(NewHandSignRewardStateKey, kSignDays);
  _dailySignRewardState = ReadFixedList(DailySignRewardStateKey, kSignDays);
  _addUpRewardState = ReadFixedList(AddUpRewardGetStateKey, kAddUpTiers);
  // The gift lists have no fixed length, since each draw appends to them, so they are read as
  // stored instead of through ReadFixedList.
  _bubbleRewardIndex = framework::Storage::Instance().GetList(BubbleRewardIndexKey);
  _driftBottleRewardIndex = framework::Storage::Instance().GetList(DriftBottleRewardIndexKey);
  _garlandRewardIndex = framework::Storage::Instance().GetList(GarlandRewardIndexKey);
}

void ActivitySystem::CalculateNewHandOverTime(framework::DateTime time) {
  _newHandOverTime->Value(framework::DataFormater::ConvertDateTimeToTimeStamp(time + std::chrono::days(7)));
}

void ActivitySystem::NewHandOverTimeRemaining(TimeSpan value) {
  if (value == _newHandOverTimeRemaining) return;
  // The new value is kept before the event is raised, so a listener that calls the getter sees the
  // same value it was passed.
  _newHandOverTimeRemaining = value;
  OnChangeTimeRemaining.Invoke(value);
}

void ActivitySystem::CountDown() {
  // The stored end time is widened to 64 bits so that the subtraction is not done in int.
  NewHandOverTimeRemaining(TimeSpan(int64_t{_newHandOverTime->Value()} - framework::DataFormater::NowTimeStamp()));
}

// Each call advances the sign-ins by exactly one day, so a caller that has to cover several days
// must call it once for each. It leaves the red dots alone; SetRedPoint recomputes those of the
// sign-ins.
void ActivitySystem::CrossDayHandle() {
  NewHandSignProgress->Value(NewHandSignProgress->Value() + 1);
  DailySignProgress->Value(DailySignProgress->Value() + 1);
  // A new day draws the gifts afresh. The emptied lists are cleared in the store too, so a restart
  // later today does not read back yesterday's draw.
  for (int id : {kBubbleID, kDriftBottleID, kGarlandID}) {
    // BubbleList returns null for unknown ids, but the three ids in this loop all have a case
    // there and in BubbleKey.
    BubbleList(id)->clear();
    framework::Storage::Instance().DeleteKey(BubbleKey(id));
  }
  IsDailyGetBubble->Value(false);
  IsDriftBottleGetBubble->Value(false);
  IsGarlandGetBubble->Value(false);
  // The check follows the increment: day 7 becomes 8 and wraps to 1, while day 6 becomes 7 and
  // keeps its marks. The new-player counter has no such wrap.
  if (DailySignProgress->Value() > kSignDays) {
    DailySignProgress->Value(1);
    // A new cycle: its seven days can be claimed again.
    std::fill(_dailySignRewardState.begin(), _dailySignRewardState.end(), 0);
    WriteList(DailySignRewardStateKey, _dailySignRewardState);
  }
}

void ActivitySystem::SetRedPoint() {
  for (int i = 0; i < kSignDays; ++i) {
    // Progress counts days from 1 and i from 0, so a progress of 3 covers i = 0, 1 and 2. A
    // progress above 7 covers all seven days.
    SetRedDot("NewHand/Sign" + std::to_string(i), _newHandSignRewardState[i] == 0 && i < NewHandSignProgress->Value());
    SetRedDot("DailySign/" + std::to_string(i), _dailySignRewardState[i] == 0 && i < DailySignProgress->Value());
  }
  for (int i = 0; i < kAddUpTiers; ++i) {
    SetRedDot("AddUp/" + std::to_string(i), _addUpRewardState[i] == static_cast<int>(RewardState::UnLock));
  }
}

// Looks only at days that are both in the list and reached. With marks 1, 1, 0 and a progress of 2
// the result is true; at progress 3 the third mark makes it false. A progress of 10 on a
// seven-entry list stops after the seventh.
bool ActivitySystem::DetectOver(const std::vector<int>& claimed, int progress) {
  for (int i = 0; i < static_cast<int>(claimed.size()) && i < progress; ++i) {
    if (claimed[i] != 1) return false;
  }
  return true;
}

bool ActivitySystem::DetectNewHanRewardOver() const {
  return DetectOver(_newHandSignRewardState, NewHandSignProgress->Value());
}

bool ActivitySystem::DetectDailySignRewardOver() const {
  return DetectOver(_dailySignRewardState, DailySignProgress->Value());
}

bool ActivitySystem::GetNewHandSignRewardState(int day) const {
  // The range test comes first because day - 1 would otherwise index outside the list, for example
  // -1 for day 0.
  return InDays(day) && _newHandSignRewardState[day - 1] == 1;
}

bool ActivitySystem::GetDailySignRewardState(int day) const {
  return InDays(day) && _dailySignRewardState[day - 1] == 1;
}

void ActivitySystem::SetNewHandSignRewardState(int day) {
  if (!InDays(day)) return;
  _newHandSignRewardState[day - 1] = 1;
  // The dot path uses the same 0-based index as SetRedPoint, so claiming day 3 clears
  // "NewHand/Sign2". A different index here would leave the claimed day's dot lit.
  SetRedDot("NewHand/Sign" + std::to_string(day - 1), false);
  WriteList(NewHandSignRewardStateKey, _newHandSignRewardState);
}

void ActivitySystem::SetDailySignRewardState(int day) {
  if (!InDays(day)) return;
  _dailySignRewardState[day - 1] = 1;
  SetRedDot("DailySign/" + std::to_string(day - 1), false);
  WriteList(DailySignRewardStateKey, _dailySignRewardState);
}

int ActivitySystem::GetAddUpRewardGetState(int index) const {
  // The fallback 0 equals RewardState::Lock, so an unknown step looks locked to the caller.
  return index >= 0 && index < kAddUpTiers ? _addUpRewardState[index] : 0;
}

void ActivitySystem::SetAddUpRewardGetState(int index, int state) {
  if (index < 0 || index >= kAddUpTiers) return;
  // The state is stored as given, without a check that it is a RewardState value or that it
  // follows the previous one.
  _addUpRewardState[index] = state;
  SetRedDot("AddUp/" + std::to_string(index), state == static_cast<int>(RewardState::UnLock));
  WriteList(AddUpRewardGetStateKey, _addUpRewardState);
}

bool ActivitySystem::IsAddUpOver() const {
  return std::all_of(_addUpRewardState.begin(), _addUpRewardState.end(),
                     [](int s) { return s == static_cast<int>(RewardState::AlreadyGot); });
}

// The ids here must match those in BubbleList, because SetBubbleRewardIndex checks only the list
// before it uses the key. A further gift also needs a case in SignStateData and a place in the
// CrossDayHandle loop.
const char* ActivitySystem::BubbleKey(int id) {
  switch (id) {
    case kBubbleID: return BubbleRewardIndexKey;
    case kDriftBottleID: return DriftBottleRewardIndexKey;
    case kGarlandID: return GarlandRewardIndexKey;
    default: return nullptr;
  }
}

std::vector<int>* ActivitySystem::BubbleList(int id) {
  switch (id) {
    case kBubbleID: return &_bubbleRewardIndex;
    case kDriftBottleID: return &_driftBottleRewardIndex;
    case kGarlandID: return &_garlandRewardIndex;
    default: return nullptr;
  }
}

const std::vector<int>* ActivitySystem::BubbleList(int id) const {
  // The cast only reuses the switch above: that overload changes nothing, and the result is const
  // again on return.
  return const_cast<ActivitySystem*>(this)->BubbleList(id);
}

std::vector<int> ActivitySystem::GetBubbleReward(int id) const {
  const std::vector<int>* list = BubbleList(id);
  // Returns a copy, so the caller's list does not change when CrossDayHandle clears the draw.
  return list ? *list : std::vector<int>{};
}

void ActivitySystem::SetBubbleRewardIndex(int id, int value) {
  std::vector<int>* list = BubbleList(id);
  if (!list) return;
  // Indices keep the order in which they were added, and a repeated index is kept twice.
  list->push_back(value);
  WriteList(BubbleKey(id), *list);
}

// Although the method is const, the flag it returns can be changed; SignGetState writes through
// it.
framework::PersistenceData<bool>* ActivitySystem::SignStateData(int id) const {
  switch (id) {
    case kBubbleID: return IsDailyGetBubble.get();
    case kDriftBottleID: return IsDriftBottleGetBubble.get();
    case kGarlandID: return IsGarlandGetBubble.get();
    default: return nullptr;
  }
}

void ActivitySystem::SignGetState(int id, bool state) {
  if (framework::PersistenceData<bool>* flag = SignStateData(id)) flag->Value(state);
}

bool ActivitySystem::GetSignState(int id) const {
  const framework::PersistenceData<bool>* flag = SignStateData(id);
  return flag && flag->Value();
}

}  // namespace home
