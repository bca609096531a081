#pragma once
// Delayed callbacks of the battle screens. A screen's delayed step must never run on a screen that
// is gone (the battle scene ended while it waited), so every delay goes through DelayFor, which
// drops the callback when the owner component has been destroyed.
#include <functional>
#include <memory>

#include "engine/object.h"
#include "framework/job.h"
#include "framework/job_utils.h"

namespace battle_ui {

// After seconds of scaled game time (JobUtils.Delay), when owner still exists.
inline std::shared_ptr<framework::Job> DelayFor(engine::Component* owner, float seconds, std::function<void()> fn) {
  engine::Ref<engine::Component> ref(owner);
  return framework::JobUtils::Delay(seconds, [ref, fn = std::move(fn)] {
    if (ref.Get() && fn) fn();
  });
}

// Kills a pending delayed callback (nothing when none).
inline void KillJob(std::shared_ptr<framework::Job>& job) {
  if (job) job->Kill();
  job.reset();
}

}  // namespace battle_ui
