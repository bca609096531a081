/*
 * Turns a delay into an absolute deadline on the unscaled clock; 0.3496 seconds, for example,
 * counts as 349 ms.
 */
#include "framework/task_extension.h"

#include <algorithm>

#include "engine/time.h"
#include "framework/math_helpers.h"

namespace framework {

engine::WaitAwaiter TaskExtension::DelaySecond(float second) {
  const int ms = std::max(0, MathHelpers::TruncateToInt(second * 1000.0f));
  return {{engine::RoutineWait::Kind::RealTime, engine::Time::unscaledTime() + ms / 1000.0, {}}};
}

}  // namespace framework
