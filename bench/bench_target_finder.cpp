// The target finder's queries with 100, 1,000 and 3,000 monster colliders on a 30 x 50 map.
//
//   frame/N       one frame of 6 weapons' searches through TargetFinder::FindMonster
//   crowd/N       one frame of 600 searches (companions, towers, split bullets): the grid takes over
//   rebuild/N     the grid's build alone; gather/N its collection of colliders from the world
//   nearest/N     one nearest search on a built grid (a weapon's find range of 8 units)
//   physics/N     the same search with the physics world's own growing-circle search
//   brute/N       the same search by scanning the 300-slot overlap of the circle
//   monsters/N    FindMonsters within 2 units (the list query through the shared buffer)
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/monster.h"
#include "battle/target_finder.h"
#include "battle/target_grid.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random.h"
#include "framework/layers.h"

using namespace engine;

namespace {

constexpr float kHalfW = 15, kHalfH = 25, kFindRange = 8;

struct Field {
  explicit Field(int monsters) {
    Random::InitState(7);
    engine = std::make_unique<Engine>();
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneImmediate("Bench");
    physics = &Physics2D::Get();
    physics->setAutoSimulation(false);
    for (int i = 0; i < monsters; ++i) {
      GameObject* m = GameObject::Create("monster");
      m->setLayer(framework::Layers::MONSTER);
      m->transform()->localPosition = {Random::Range(-kHalfW, kHalfW), Random::Range(-kHalfH, kHalfH)};
      auto* rb = m->AddComponent<Rigidbody2D>();
      rb->setBodyType(RigidbodyType2D::Kinematic);
      m->AddComponent<CircleCollider2D>()->setRadius(0.3f);
      m->AddComponent<battle::Monster>();
    }
    physics->Simulate(0.02f);
    for (int i = 0; i < 256; ++i) points.push_back({Random::Range(-kHalfW, kHalfW), Random::Range(-kHalfH, kHalfH)});
  }
  std::unique_ptr<Engine> engine;
  Physics2D* physics = nullptr;
  std::vector<Vec2> points;
};

void BM_Frame(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    battle::TargetFinder::Invalidate();
    for (int w = 0; w < 6; ++w) benchmark::DoNotOptimize(battle::TargetFinder::FindMonster(f.points[i++ & 255], kFindRange));
  }
}
BENCHMARK(BM_Frame)->Name("frame")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Crowd(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    battle::TargetFinder::Invalidate();
    for (int w = 0; w < 600; ++w) benchmark::DoNotOptimize(battle::TargetFinder::FindMonster(f.points[i++ & 255], kFindRange));
  }
}
BENCHMARK(BM_Crowd)->Name("crowd")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Rebuild(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  battle::TargetGrid grid;
  for (auto _ : state) grid.Build(*f.physics, 1u << framework::Layers::MONSTER);
}
BENCHMARK(BM_Rebuild)->Name("rebuild")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Nearest(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  battle::TargetGrid grid;
  grid.Build(*f.physics, 1u << framework::Layers::MONSTER);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(grid.FindNearest(f.points[i++ & 255], kFindRange));
}
BENCHMARK(BM_Nearest)->Name("nearest")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Physics(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(f.physics->FindNearest(f.points[i++ & 255], kFindRange, 1u << framework::Layers::MONSTER));
}
BENCHMARK(BM_Physics)->Name("physics")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Brute(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    const Vec2 p = f.points[i++ & 255];
    Collider2D* best = nullptr;
    float bestSqr = 1e30f;
    for (Collider2D* c : battle::TargetFinder::Overlap(p, kFindRange, battle::TargetFinder::MonsterMask)) {
      const float d = (c->transform()->position() - p).SqrLength();
      if (d < bestSqr) bestSqr = d, best = c;
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_Brute)->Name("brute")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Monsters(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(battle::TargetFinder::FindMonsters(f.points[i++ & 255], 2));
}
BENCHMARK(BM_Monsters)->Name("monsters")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace


namespace {
void BM_Gather(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  std::vector<Collider2D*> out;
  for (auto _ : state) f.physics->OverlapBoxAll({0, 0}, {20000, 20000}, 0, 1u << framework::Layers::MONSTER, out);
}
BENCHMARK(BM_Gather)->Name("gather")->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_MAIN();
