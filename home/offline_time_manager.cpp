/*
 * Turns frame time into one-second ticks and compares the wall clock with the stored second to
 * decide what each tick does. The day check comes first and works on the old second; then the new
 * second is stored, and the gap selects count-down or catch-up. The next midnight in _refreshTime
 * links the steps: DetectCrossDay sets it, CountDown measures against it and CrossDayHandle moves
 * it on.
 */
#include "home/offline_time_manager.h"

#include "engine/time.h"
#include "framework/app.h"
#include "home/activity_system.h"
#include "home/daily_challenge_system.h"
#include "home/game_habit_time_helper.h"
#include "home/leaf_system.h"
#include "home/limited_gift_system.h"
#include "home/month_card_system.h"
#include "home/patrol_system.h"
#include "home/player_system.h"
#include "home/shop_system.h"
#include "home/task_system.h"

namespace home {
namespace {

using framework::DataFormater;

// The systems are reached through the application object; before it exists there is nothing to
// drive.
framework::App* AppIfMade() { return framework::App::HasInstance() ? &framework::App::Instance() : nullptr; }

}  // namespace

void OfflineTimeManager::HandleAwake() {
  // The clock runs for the whole process, across scene loads.
  gameObject()->DontDestroyOnLoad();
}

void OfflineTimeManager::Update() {
  _timer += engine::Time::deltaTime();
  if (_timer >= 1.0f) {
    // Subtracting keeps the fraction: 0.98 + 0.03 leaves 0.01 towards the next second.
    _timer -= 1.0f;
    TickCountDown();
  }
}

void OfflineTimeManager::CrossDayRemainingTime(TimeSpan value) {
  if (value == _crossDayRemainingTime) return;
  // Stored before the event, so a listener that reads the getter sees the new value.
  _crossDayRemainingTime = value;
  OnCountDownTime.Invoke(value);
}

void OfflineTimeManager::TickCountDown() {
  if (!_activeTime) {
    // With nothing stored yet the default is the current second, so a first start gets no
    // catch-up.
    _activeTime = std::make_unique<framework::PersistenceData<int>>("OfflineTimeManager_activeTime",
                                                                    DataFormater::NowTimeStamp());
  }
  // Must use the old second, before it is overwritten below; a gap of three days still makes one
  // call.
  if (DetectCrossDay(_activeTime->Value())) CrossDayHandle();
  const int now = DataFormater::NowTimeStamp();
  const int64_t gap = int64_t{now} - _activeTime->Value();
  // Stored even when the clock went back: from 100 to 40 the gap is -60, nothing runs, and the
  // next tick measures from 40.
  _activeTime->Value(now);
  if (gap == 1) {
    CountDown();
  } else if (gap >= 2) {
    OnlineHandle(gap > INT32_MAX ? INT32_MAX : static_cast<int>(gap));
  }
}

bool OfflineTimeManager::DetectCrossDay(int timeStamp) {
  _refreshTime = DataFormater::DateOf(DataFormater::ConvertTimeStampToDateTime(timeStamp)) + std::chrono::days(1);
  // At or past the midnight: a tick that lands exactly on 00:00:00 still starts the new day.
  return DataFormater::Now() >= _refreshTime;
}

void OfflineTimeManager::CountDown() {
  const TimeSpan left = std::chrono::duration_cast<TimeSpan>(_refreshTime - DataFormater::Now());
  CrossDayRemainingTime(left);
  if (left < std::chrono::seconds(1) && std::chrono::duration_cast<std::chrono::seconds>(left).count() == -1) {
    CrossDayHandle();
  }
  framework::App* app = AppIfMade();
  if (!app) return;
  app->GetSystem<ShopSystem>().CountDown();
  app->GetSystem<PatrolSystem>().CountDown();
  app->GetSystem<LeafSystem>().CountDown();
  app->GetSystem<ActivitySystem>().CountDown();
  app->GetSystem<MonthCardSystem>().CountDown();
  app->GetSystem<LimitedGiftSystem>().CountDown();
}

// The time left until midnight is not updated here, so OnCountDownTime waits for the next
// one-second gap.
void OfflineTimeManager::OnlineHandle(int seconds) {
  framework::App* app = AppIfMade();
  if (!app) return;
  app->GetSystem<PatrolSystem>().Online(seconds);
  app->GetSystem<LeafSystem>().Online(seconds);
  app->GetSystem<MonthCardSystem>().Online(seconds);
  app->GetSystem<LimitedGiftSystem>().Online(seconds);
}

void OfflineTimeManager::CrossDayHandle() {
  if (framework::App* app = AppIfMade()) {
    app->GetSystem<PlayerSystem>().CrossDayHandle();
    app->GetSystem<ShopSystem>().CrossDayHandle();
    app->GetSystem<TaskSystem>().CrossDayHandle();
    app->GetSystem<PatrolSystem>().CrossDayHandle();
    app->GetSystem<LeafSystem>().CrossDayHandle();
    app->GetSystem<ActivitySystem>().CrossDayHandle();
    app->GetSystem<MonthCardSystem>().CrossDayHandle();
    app->GetSystem<DailyChallengeSystem>().CrossDayHandle();
  }
  // Without this, a one-second gap that lands on 00:00:00 would go on to CountDown with the old
  // midnight and report 0 left instead of a full day.
  _refreshTime = DataFormater::DateOf(DataFormater::Now()) + std::chrono::days(1);
}

void OfflineTimeManager::TestSetActiveTime() {
  for (int hour : {1, 2, 3, 4, 1, 15, 15, 15, 15}) GameHabitTimeHelper::SaveActiveHour(hour);
}

}  // namespace home
