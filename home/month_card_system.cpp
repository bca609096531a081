/*
 * Runs the cards as stored countdowns and pays their daily rewards. Benefits are not recomputed
 * from the running cards but added to and subtracted from values stored by other systems. Each
 * start of a card must therefore be matched by one end: BuyMonthCard applies +1 when a stopped
 * card starts, and Pass applies -1 when a countdown reaches 0. IsTodayRewardGot, set by a purchase
 * and cleared at the day change, decides whether CollectDailyRewards returns anything for
 * IssueReward to show.
 */
#include "home/month_card_system.h"

#include <any>
#include <stdexcept>

#include "framework/app.h"
#include "framework/ldebug.h"
#include "framework/ui_manager.h"
#include "home/daily_challenge_system.h"
#include "home/function_open_system.h"
#include "home/leaf_system.h"
#include "home/patrol_system.h"

namespace home {
namespace {

// Sets the order in which cards are counted down and rewards listed. A new card type has to be
// added here as well as to the switches below.
constexpr MonthCardType kCards[] = {MonthCardType::Basic, MonthCardType::Advanced, MonthCardType::Vip};

bool FeatureOpen() { return FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::MonthCardSystem); }

template <class T>
void Add(framework::PersistenceData<T>& value, T delta) {
  value.Value(value.Value() + delta);
}

}  // namespace

const MonthCardData* MonthCardDataConfig::GetCardData(MonthCardType type) const {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(All().size())) {
    framework::LDebug::LogError("MonthCardDataConfig", "no row for card " + std::to_string(index));
    return nullptr;
  }
  return &All()[index];
}

void MonthCardSystem::Init() {
  using framework::PersistenceData;
  _basicMonthCardRemainTime = std::make_unique<PersistenceData<int>>("MonthCardSystem_BasicMonthCard", 0);
  _advancedMonthCardRemainTime = std::make_unique<PersistenceData<int>>("MonthCardSystem_AdvancedMonthCard", 0);
  _vipMonthCardRemainTime = std::make_unique<PersistenceData<int>>("MonthCardSystem_VIPMonthCard", 0);
  IsTodayRewardGot = std::make_unique<PersistenceData<bool>>("MonthCardSystem_IsTodayRewardGot", false);
}

framework::PersistenceData<int>& MonthCardSystem::CountDownData(MonthCardType type) const {
  switch (type) {
    case MonthCardType::Basic: return *_basicMonthCardRemainTime;
    case MonthCardType::Advanced: return *_advancedMonthCardRemainTime;
    case MonthCardType::Vip: return *_vipMonthCardRemainTime;
  }
  // Reached when an integer outside the enumerators was cast to MonthCardType.
  throw std::out_of_range("type");
}

int MonthCardSystem::GetMonthCardCountDownTime(MonthCardType type) const { return CountDownData(type).Value(); }

bool MonthCardSystem::GetMonthCardState(MonthCardType type) const { return CountDownData(type).Value() > 0; }

// Expects a sign of +1 or -1. It dereferences values owned by the patrol, energy and daily
// challenge systems, so those must have been initialised before a card starts or ends.
void MonthCardSystem::ApplyBenefits(MonthCardType type, int sign) {
  auto& patrol = _app.GetSystem<PatrolSystem>();
  auto& leaf = _app.GetSystem<LeafSystem>();
  switch (type) {
    case MonthCardType::Basic:
      Add(*patrol.LeafQuicklyPatrolTimes, sign);
      Add(*patrol.MaxLeafQuicklyPatrolTimes, sign);
      Add(*patrol.GainOfReturn, 0.05f * static_cast<float>(sign));
      break;
    case MonthCardType::Advanced:
      if (sign > 0) Add(*patrol.LeafQuicklyPatrolTimes, 2);
      Add(*patrol.MaxLeafQuicklyPatrolTimes, 2 * sign);
      Add(*patrol.GainOfReturn, 0.1f * static_cast<float>(sign));
      // This card and the VIP card stack: from a ceiling of 30, one makes it 50 and both make it
      // 70, and each takes back its own 20 when it ends.
      Add(*leaf.MaxLeafValue, 20 * sign);
      break;
    case MonthCardType::Vip:
      if (sign > 0) Add(*patrol.LeafQuicklyPatrolTimes, 3);
      Add(*patrol.MaxLeafQuicklyPatrolTimes, 3 * sign);
      Add(*_app.GetSystem<DailyChallengeSystem>().MaxChallengeTimes, sign);
      Add(*leaf.MaxLeafValue, 20 * sign);
      break;
  }
}

void MonthCardSystem::BuyMonthCard(MonthCardType type) {
  framework::PersistenceData<int>& remain = CountDownData(type);
  // Has to be read before the next line overwrites the countdown; afterwards every card would look
  // as if it had been running, and a new one would get no benefits.
  const bool wasRunning = remain.Value() > 0;
  remain.Value(kCardSeconds);
  if (!wasRunning) ApplyBenefits(type, +1);
  IsTodayRewardGot->Value(true);
}

void MonthCardSystem::Pass(int seconds) {
  // While the feature is locked, the cards keep their time. A negative gap would lengthen them, so
  // it is turned away too.
  if (!FeatureOpen() || seconds <= 0) return;
  for (MonthCardType type : kCards) {
    framework::PersistenceData<int>& remain = CountDownData(type);
    if (remain.Value() <= 0) continue;
    // A long gap ends the card at 0, so it ends (and gives its benefits back) once.
    const int left = remain.Value() > seconds ? remain.Value() - seconds : 0;
    // Stored before the benefits are withdrawn, so code reading the card's state meanwhile finds
    // it ended. With 100 seconds left and a gap of 250, the card stops at 0, and the test above
    // skips it from then on.
    remain.Value(left);
    if (left == 0) ApplyBenefits(type, -1);
  }
}

void MonthCardSystem::CountDown() { Pass(1); }

void MonthCardSystem::Online(int passTime) { Pass(passTime); }

void MonthCardSystem::CrossDayHandle() {
  if (FeatureOpen()) IsTodayRewardGot->Value(false);
}

// Only builds the list and does not mark it as taken, so repeated calls on the same day can return
// the same rewards.
std::vector<framework::RewardData> MonthCardSystem::CollectDailyRewards() const {
  std::vector<framework::RewardData> rewards;
  if (IsTodayRewardGot->Value()) return rewards;
  const MonthCardDataConfig& table = MonthCardDataConfig::Instance();
  for (MonthCardType type : kCards) {
    if (!GetMonthCardState(type)) continue;
    if (const MonthCardData* row = table.GetCardData(type)) rewards.push_back(row->DailyReward);
  }
  if (GetMonthCardState(MonthCardType::Vip)) {
    // Whole days left, rounded down. The weekly reward falls due at 23, 16, 9 and 2 days left,
    // when 7, 14, 21 and 28 are divisible by 7; 23 days covers 1987200 to 2073599 seconds. A full
    // 30 days also passes the test, but one second later 29 days remain and it fails.
    const int days = GetMonthCardCountDownTime(MonthCardType::Vip) / 86400;
    const MonthCardData* row = table.GetCardData(MonthCardType::Vip);
    if (row && (30 - days) % 7 == 0 && row->WeakReward.GoodsID != 0) rewards.push_back(row->WeakReward);
  }
  return rewards;
}

void MonthCardSystem::IssueReward() {
  std::vector<framework::RewardData> rewards = CollectDailyRewards();
  if (rewards.empty()) return;
  // Without a UI manager nothing is shown, and IsTodayRewardGot is left as it was, so a later call
  // can still offer the rewards.
  if (framework::UIManager* pages = framework::UIManager::Instance()) {
    pages->Show(framework::UIName::HomeMonthCardGotPage, {std::any(std::move(rewards))});
  }
}

}  // namespace home
