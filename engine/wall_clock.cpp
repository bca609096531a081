#include "engine/wall_clock.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {
using std::chrono::microseconds;

std::atomic<int64_t> g_offsetMicros{0};
// The game-time clock; read from any thread, advanced on the main thread.
std::atomic<bool> g_onGameTime{false};
std::atomic<int64_t> g_gameStartMicros{0};  // since the epoch, a whole second
std::atomic<int64_t> g_gameMicros{0};       // game time since the start, rounded
double g_gameSeconds = 0;                   // the exact sum of the frames

int64_t SinceEpochMicros(WallClock::TimePoint t) {
  return std::chrono::duration_cast<microseconds>(t.time_since_epoch()).count();
}

WallClock::TimePoint BaseNow() {
  if (!g_onGameTime.load()) return std::chrono::system_clock::now();
  return WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(
      microseconds(g_gameStartMicros.load() + g_gameMicros.load())));
}
}  // namespace

WallClock::TimePoint WallClock::Now() { return BaseNow() + microseconds(g_offsetMicros.load()); }

void WallClock::Advance(std::chrono::seconds delta) {
  g_offsetMicros += std::chrono::duration_cast<microseconds>(delta).count();
}

void WallClock::SetNow(TimePoint now) { g_offsetMicros = SinceEpochMicros(now) - SinceEpochMicros(BaseNow()); }

void WallClock::Reset() {
  g_offsetMicros = 0;
  g_onGameTime = false;
  g_gameStartMicros = 0;
  g_gameMicros = 0;
  g_gameSeconds = 0;
}

void WallClock::RunOnGameTime(TimePoint start) {
  // A whole second: the day clock's one-second ticks then meet the clock's seconds at the same
  // frames in every run, instead of wherever the boot's fraction of a second put them.
  const auto whole = std::chrono::floor<std::chrono::seconds>(start);
  g_offsetMicros = 0;
  g_gameSeconds = 0;
  g_gameMicros = 0;
  g_gameStartMicros = SinceEpochMicros(TimePoint(whole));
  g_onGameTime = true;
}

bool WallClock::RunsOnGameTime() { return g_onGameTime.load(); }

void WallClock::AdvanceGameTime(double seconds) {
  if (!g_onGameTime.load() || !(seconds > 0)) return;
  g_gameSeconds += seconds;
  g_gameMicros = std::llround(g_gameSeconds * 1e6);
}

}  // namespace engine
