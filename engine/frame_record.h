#pragma once
// What a frame did, counted as it runs: the engine clears the record as each frame begins, and the
// game's systems add to it (monsters spawned and killed, pooled copies taken and given back, the
// crowd's grid rebuilt, routines resumed, effects started, the preference store's commits). Read
// after a frame to tell what a slow frame did that others did not. Main thread only.
#include <cstdint>

namespace engine {

struct FrameRecord {
  uint32_t spawns = 0;
  uint32_t deaths = 0;
  uint32_t poolTakes = 0;
  uint32_t poolReturns = 0;
  uint32_t gridRebuilds = 0;
  uint32_t routinesResumed = 0;
  uint32_t effectsStarted = 0;
  uint32_t storeCommits = 0;

  FrameRecord& operator+=(const FrameRecord& o) {
    spawns += o.spawns;
    deaths += o.deaths;
    poolTakes += o.poolTakes;
    poolReturns += o.poolReturns;
    gridRebuilds += o.gridRebuilds;
    routinesResumed += o.routinesResumed;
    effectsStarted += o.effectsStarted;
    storeCommits += o.storeCommits;
    return *this;
  }

  // f(name, a's count, b's count) for every count, in declaration order.
  template <class F>
  static void ForEach(const FrameRecord& a, const FrameRecord& b, F&& f) {
    f("spawns", a.spawns, b.spawns);
    f("deaths", a.deaths, b.deaths);
    f("pool_takes", a.poolTakes, b.poolTakes);
    f("pool_returns", a.poolReturns, b.poolReturns);
    f("grid_rebuilds", a.gridRebuilds, b.gridRebuilds);
    f("routines_resumed", a.routinesResumed, b.routinesResumed);
    f("effects_started", a.effectsStarted, b.effectsStarted);
    f("store_commits", a.storeCommits, b.storeCommits);
  }
};

// The record of the frame under way (or, between frames, of the last one).
FrameRecord& ThisFrameRecord();
inline const FrameRecord& LastFrameRecord() { return ThisFrameRecord(); }

}  // namespace engine
