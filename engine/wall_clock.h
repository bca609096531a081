#pragma once
// The wall clock the game reads for dates, days and time stamps. Tests and tools can move it
// (across midnight, a day ahead) without touching the frame clock.
#include <chrono>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // The system time plus the current offset.
  static TimePoint Now();
  // Moves the clock by delta from now on (accumulates).
  static void Advance(std::chrono::seconds delta);
  // Pins the clock so that Now() reads this instant at this moment (then it runs on).
  static void SetNow(TimePoint now);
  static void Reset();
};

}  // namespace engine
