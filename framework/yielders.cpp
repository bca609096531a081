/*
 * Hands out shared wait objects: one per distinct duration from a map that fills on demand, and
 * one for each frame point, built on first call. Real-time waiting is a coroutine that checks the
 * clock every frame instead.
 */
#include "framework/yielders.h"

#include <cmath>

#include "engine/time.h"

namespace framework {
namespace {

std::unordered_map<float, ScaledWait>& TimeIntervals() {
  // 100 is a starting bucket count, not a limit on entries.
  static std::unordered_map<float, ScaledWait> intervals(100);
  return intervals;
}

}  // namespace

const ScaledWait& Yielders::Get(float seconds) {
  if (std::isnan(seconds)) seconds = 0;  // NaN never equals itself and would add an entry per call
  auto& intervals = TimeIntervals();
  auto it = intervals.find(seconds);
  if (it == intervals.end()) it = intervals.emplace(seconds, ScaledWait(seconds)).first;
  return it->second;  // references into an unordered_map survive rehashing
}

const FrameWait& Yielders::EndOfFrame() {
  static const FrameWait wait(FrameWait::Point::EndOfFrame);
  return wait;
}

const FrameWait& Yielders::FixedStep() {
  static const FrameWait wait(FrameWait::Point::FixedStep);
  return wait;
}

engine::Routine Yielders::WaitForRealSeconds(float time) {
  // A zero or negative time ends without awaiting a frame.
  const double start = engine::Time::realtimeSinceStartup();
  while (engine::Time::realtimeSinceStartup() < start + time) co_await engine::NextFrame();
}

size_t Yielders::CachedCount() { return TimeIntervals().size(); }

}  // namespace framework
