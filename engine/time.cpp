/*
 * Keeps the game clock in one process-wide state: BeginFrame advances it and the accessors read
 * the result, so they give the same values until the next BeginFrame. No lock guards the state.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/wall_clock.h"

namespace engine {
namespace {
struct TimeState {
  float delta = 0, unscaledDelta = 0, scale = 1, fixedDelta = 0.02f;
  double time = 0, unscaledTime = 0;
  int64_t frame = 0;
  int targetFps = 60;
  float maxDelta = 1.0f / 3.0f;
};
TimeState g_time;
}  // namespace

float Time::deltaTime() { return g_time.delta; }
float Time::unscaledDeltaTime() { return g_time.unscaledDelta; }
double Time::time() { return g_time.time; }
double Time::unscaledTime() { return g_time.unscaledTime; }
float Time::fixedDeltaTime() { return g_time.fixedDelta; }
int64_t Time::frameCount() { return g_time.frame; }
float Time::timeScale() { return g_time.scale; }
// A scale of 0 stops time() while unscaledTime() runs on; negative scales become 0, so game time
// never runs backwards.
void Time::setTimeScale(float scale) { g_time.scale = std::max(0.0f, scale); }
int Time::targetFrameRate() { return g_time.targetFps; }
void Time::setTargetFrameRate(int fps) { g_time.targetFps = fps; }

float Time::maximumDeltaTime() { return g_time.maxDelta; }
// The floor keeps the upper bound of BeginFrame's clamp above its lower bound of 0.
void Time::setMaximumDeltaTime(float seconds) { g_time.maxDelta = std::max(0.001f, seconds); }

void Time::BeginFrame(float unscaledDelta) {
  // A long stall (debugger, window drag) must not become one giant step.
  unscaledDelta = std::clamp(unscaledDelta, 0.0f, g_time.maxDelta);
  g_time.unscaledDelta = unscaledDelta;
  // With the default limit, a 2 second stall at scale 0.5 is cut to 1/3, giving a delta of about
  // 0.167.
  g_time.delta = unscaledDelta * g_time.scale;
  g_time.unscaledTime += unscaledDelta;
  g_time.time += g_time.delta;
  ++g_time.frame;
  WallClock::AdvanceGameTime(unscaledDelta);
}

void Time::Reset() { g_time = TimeState{}; }

}  // namespace engine
