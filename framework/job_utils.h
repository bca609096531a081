#pragma once
// Callbacks run later: after a delay in scaled game time (standing still while the time scale is
// 0), or at the end of the next frame. The returned job may be kept to kill the callback.
//
//   JobUtils::Delay(0.5f, [this] { Close(); });
//   JobUtils::DelayNextFrame([this] { Refresh(); });
//
// A pending callback still runs when the object that scheduled it has since been disabled or
// destroyed: callers that care test their own state in the callback or kill the job.
#include <functional>
#include <memory>

#include "framework/job.h"

namespace framework {

class JobUtils {
 public:
  using Task = std::function<void()>;
  // Runs task at the first resumption after one frame plus delay seconds of scaled time.
  static std::shared_ptr<Job> Delay(float delay, Task task);
  // Runs task at the end of the frame after this one, once that frame was rendered.
  static std::shared_ptr<Job> DelayNextFrame(Task task);
};

}  // namespace framework
