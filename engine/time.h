#pragma once
// Frame time as the game sees it. The frame loop fills it; everything else only reads it.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled seconds of the current frame (0 while the time scale is 0).
  static float deltaTime();
  // Real seconds of the current frame, whatever the time scale.
  static float unscaledDeltaTime();
  // Scaled seconds since start.
  static double time();
  // Real seconds since start.
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime();
  static int64_t frameCount();
  static float timeScale();
  static void setTimeScale(float scale);
  // The longest real frame the clock accepts (a stall beyond it is cut off): 1/3 s by default.
  static float maximumDeltaTime();
  static void setMaximumDeltaTime(float seconds);
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);

  // Frame loop only: advance by one frame of the given real seconds.
  static void BeginFrame(float unscaledDelta);
  // Frame loop only: back to the start (new engine context, tests).
  static void Reset();
};

}  // namespace engine
