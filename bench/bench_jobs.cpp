// Per-frame cost of the routine scheduler with many waiting routines: plain routines on one
// component, jobs hosted by the job manager, and routines that all resume every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "framework/job.h"
#include "framework/job_utils.h"
#include "framework/yielders.h"

namespace {

struct Host : engine::Component {};

struct World {
  World() {
    engine.RegisterScene("Bench", [] {});
    engine.LoadSceneImmediate("Bench");
    host = engine::GameObject::Create("host")->AddComponent<Host>();
  }
  engine::Engine engine;
  Host* host = nullptr;
};

engine::Routine WaitLong() { co_await framework::Yielders::Get(1.0e6f); }

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame();
}

void BM_WaitingRoutines(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) world.host->StartRoutine(WaitLong());
  for (auto _ : state) world.engine.Step(1.0f / 60.0f);
  state.counters["routines"] = static_cast<double>(world.engine.Routines().Count());
}
BENCHMARK(BM_WaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaitingJobs(benchmark::State& state) {
  World world;
  std::vector<std::shared_ptr<framework::Job>> jobs;
  for (int i = 0; i < state.range(0); ++i) jobs.push_back(framework::JobUtils::Delay(1.0e6f, [] {}));
  world.engine.Step(1.0f / 60.0f);  // past the drivers' first frame
  for (auto _ : state) world.engine.Step(1.0f / 60.0f);
  state.counters["routines"] = static_cast<double>(world.engine.Routines().Count());
}
BENCHMARK(BM_WaitingJobs)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) world.host->StartRoutine(EveryFrame());
  for (auto _ : state) world.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_RoutinesResumedEveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Scheduling and running one delayed callback (the common way to delay work in the game).
void BM_DelayedCallback(benchmark::State& state) {
  World world;
  int ran = 0;
  for (auto _ : state) {
    framework::JobUtils::Delay(0.0f, [&ran] { ++ran; });
    world.engine.Step(1.0f / 60.0f);
    world.engine.Step(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_DelayedCallback)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
