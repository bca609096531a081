#pragma once
// OfflineTimeManager: the day clock. Once a second of game time it lets the timed home systems
// count down; after a gap (the game was paused, closed, or the device slept) it hands them the
// whole seconds that passed, so that energy, patrol time and offers catch up; and when local
// midnight has passed it runs their day change. The last second it saw is stored
// ("OfflineTimeManager_activeTime"), so a restart is treated like a long gap.
//
// One instance lives for the whole process: the game's composition puts it on a persistent object
// at start-up. Orders: count-down Shop, Patrol, Leaf, Activity, MonthCard, LimitedGift; catch-up
// Patrol, Leaf, MonthCard, LimitedGift; day change Player, Shop, Task, Patrol, Leaf, Activity,
// MonthCard, DailyChallenge.
#include <chrono>
#include <memory>

#include "framework/data_formater.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"
#include "framework/persistence_data.h"

namespace home {

class OfflineTimeManager : public framework::MonoSingleton<OfflineTimeManager> {
 public:
  using TimeSpan = std::chrono::milliseconds;

  int PassingTime = 0;  // kept for the pages; the clock neither reads nor writes it
  int OfflineTime = 0;  // likewise
  // Raised whenever the time left until the next local midnight changes.
  framework::Event<TimeSpan> OnCountDownTime;

  TimeSpan CrossDayRemainingTime() const { return _crossDayRemainingTime; }
  // Raises OnCountDownTime when the value differs.
  void CrossDayRemainingTime(TimeSpan value);

  // One tick: a day change since the stored second runs the day change once; then a gap of one
  // second counts down, a gap of two or more catches up, a clock that went back does nothing more.
  void TickCountDown();
  // Sets the next refresh to the midnight after timeStamp's day; true when that moment has come.
  bool DetectCrossDay(int timeStamp);
  void CountDown();
  void OnlineHandle(int seconds);
  void CrossDayHandle();
  // Developer aid: records the hours 1, 2, 3, 4, 1, 15, 15, 15, 15 in the habit statistic.
  void TestSetActiveTime();

  // Adds the frame's scaled time; each whole second runs one tick (at most one a frame).
  void Update() override;

 protected:
  void HandleAwake() override;

 private:
  std::unique_ptr<framework::PersistenceData<int>> _activeTime;
  float _timer = 0;
  TimeSpan _crossDayRemainingTime{0};
  framework::DateTime _refreshTime{};
};

}  // namespace home
