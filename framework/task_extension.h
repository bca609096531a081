#pragma once
// Awaitable delays in real time for routines: they run on while the game's time scale is 0
// (pause, level-up choice) and continue on the main thread.
//
//   co_await TaskExtension::DelaySecond(0.3f);
#include "engine/routine.h"

namespace framework {

class TaskExtension {
 public:
  // Completes after `second` real seconds, counted in whole milliseconds (truncated); a negative
  // delay completes at the next frame.
  static engine::WaitAwaiter DelaySecond(float second);
};

}  // namespace framework
