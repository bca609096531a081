#include "engine/wall_clock.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int64_t> g_offsetMicros{0};
}

WallClock::TimePoint WallClock::Now() {
  return std::chrono::system_clock::now() + std::chrono::microseconds(g_offsetMicros.load());
}

void WallClock::Advance(std::chrono::seconds delta) {
  g_offsetMicros += std::chrono::duration_cast<std::chrono::microseconds>(delta).count();
}

void WallClock::SetNow(TimePoint now) {
  g_offsetMicros = std::chrono::duration_cast<std::chrono::microseconds>(now - std::chrono::system_clock::now()).count();
}

void WallClock::Reset() { g_offsetMicros = 0; }

}  // namespace engine
