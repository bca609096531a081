/*
 * Wraps a callback in a small coroutine that waits once and then calls it, and hands that
 * coroutine to Job::Make; an empty task just lets the wait run out.
 */
#include "framework/job_utils.h"

#include "framework/yielders.h"

namespace framework {
namespace {

engine::Routine DelayRoutine(float delay, JobUtils::Task task) {
  co_await Yielders::Get(delay);
  if (task) task();
}

engine::Routine NextFrameRoutine(JobUtils::Task task) {
  co_await Yielders::EndOfFrame();
  if (task) task();
}

}  // namespace

std::shared_ptr<Job> JobUtils::Delay(float delay, Task task) { return Job::Make(DelayRoutine(delay, std::move(task))); }

std::shared_ptr<Job> JobUtils::DelayNextFrame(Task task) { return Job::Make(NextFrameRoutine(std::move(task))); }

}  // namespace framework
