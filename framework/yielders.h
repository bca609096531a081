#pragma once
// Shared wait objects for routines, so that waiting allocates nothing after the first use of a
// duration:
//
//   co_await Yielders::Get(0.5f);      // half a second of scaled game time (stands still at scale 0)
//   co_await Yielders::EndOfFrame();   // after this frame was rendered
//   co_await Yielders::FixedStep();    // the next fixed physics step
#include <unordered_map>

#include "engine/routine.h"

namespace framework {

// A wait of a fixed number of scaled seconds, counted from each co_await.
class ScaledWait {
 public:
  explicit ScaledWait(float seconds) : seconds_(seconds) {}
  float Seconds() const { return seconds_; }
  engine::WaitAwaiter operator co_await() const { return engine::WaitForSeconds(seconds_); }

 private:
  float seconds_;
};

// Waits for a point of the frame: the end of the frame or the next fixed step.
class FrameWait {
 public:
  enum class Point { EndOfFrame, FixedStep };
  explicit FrameWait(Point point) : point_(point) {}
  engine::WaitAwaiter operator co_await() const {
    return point_ == Point::EndOfFrame ? engine::EndOfFrame() : engine::FixedStep();
  }

 private:
  Point point_;
};

class Yielders {
 public:
  // The cached wait for exactly that many seconds (compared for exact equality); entries are
  // never removed.
  static const ScaledWait& Get(float seconds);
  static const FrameWait& EndOfFrame();
  static const FrameWait& FixedStep();
  // A routine that waits `time` real seconds, one frame at a time, whatever the time scale.
  static engine::Routine WaitForRealSeconds(float time);
  // How many distinct durations are cached.
  static size_t CachedCount();
};

}  // namespace framework
