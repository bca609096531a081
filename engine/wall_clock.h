#pragma once
// The one clock the game reads for dates, times of day, days and time stamps. In a window it is the
// system clock; in a headless run it runs on game time instead: it starts at a given instant (the
// real time of boot, or one given for a test) and advances with each frame's game time, so a run
// at any speed sees countdowns move and midnight pass exactly as a player would over the same game
// time. Tests and tools can move it (across midnight, a day ahead) without touching the frame clock.
#include <chrono>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // The system time (or the game-time clock) plus the current offset.
  static TimePoint Now();
  // Moves the clock by delta from now on (accumulates).
  static void Advance(std::chrono::seconds delta);
  // Pins the clock so that Now() reads this instant at this moment (then it runs on).
  static void SetNow(TimePoint now);
  // Back to the system clock, with no offset.
  static void Reset();

  // From now on the clock reads `start` (cut to a whole second) plus the game time that passes.
  static void RunOnGameTime(TimePoint start);
  static bool RunsOnGameTime();
  // Frame loop only: the frame's game time (unscaled: dates run on while the game is paused).
  static void AdvanceGameTime(double seconds);
};

}  // namespace engine
