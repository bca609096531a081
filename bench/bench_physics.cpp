// The 2D physics step and its queries with 100, 1,000 and 3,000 monster colliders.
//
//   step/N         one fixed step: monsters circling the map, every one with a contact handler
//   crowd/N        one fixed step with every monster pressing in on the hero (the costly case)
//   nearest/N      FindNearest within a weapon's range (8 units) from random points
//   overlap/N      OverlapCircle of radius 2 into a 300-slot buffer
//   brute/N        the nearest monster by scanning every collider, for comparison
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random.h"

using namespace engine;

namespace {

constexpr int kMonster = 8;
constexpr int kPlayer = 7;
constexpr float kMapHalfWidth = 15, kMapHalfHeight = 25;

// Stands in for the monster's contact reporting: on every monster, interested in new contacts only.
class ContactCounter : public Component, public ICollisionHandler2D {
 public:
  int count = 0;
  void OnCollisionEnter2D(const Collision2D&) override { ++count; }
  bool WantsCollisionStay2D() const override { return false; }
};

// The hero's contact damage: every continuing contact with a monster counts.
class ContactDamage : public Component, public ICollisionHandler2D {
 public:
  int stays = 0;
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
};

struct Scene {
  explicit Scene(int monsters, bool packed) {
    Random::InitState(42);
    engine = std::make_unique<Engine>();
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneImmediate("Bench");
    physics = &Physics2D::Get();
    physics->setAutoSimulation(false);
    GameObject* hero = GameObject::Create("hero");
    hero->setLayer(kPlayer);
    hero->AddComponent<Rigidbody2D>()->setFreezeRotation(true);
    hero->AddComponent<CircleCollider2D>()->setRadius(0.29f);
    hero->AddComponent<ContactDamage>();
    for (int i = 0; i < monsters; ++i) {
      GameObject* m = GameObject::Create("monster");
      m->setLayer(kMonster);
      m->transform()->localPosition = {Random::Range(-kMapHalfWidth, kMapHalfWidth),
                                       Random::Range(-kMapHalfHeight, kMapHalfHeight)};
      auto* rb = m->AddComponent<Rigidbody2D>();
      rb->setFreezeRotation(true);
      m->AddComponent<CircleCollider2D>()->setRadius(0.3f);
      m->AddComponent<ContactCounter>();
      bodies.push_back(rb);
      colliders.push_back(m->GetComponent<Collider2D>());
    }
    this->packed = packed;
    // Settle into the steady state: a crowd walks in from the whole map (10 s at 2 units a second).
    for (int i = 0, n = packed ? 500 : 50; i < n; ++i) Step();
  }

  // Game-like movement: circling the centre, or walking at the hero.
  void Step() {
    for (Rigidbody2D* rb : bodies) {
      const Vec2 p = rb->transform()->position();
      const Vec2 to = (-p).Normalized();
      rb->setVelocity(packed ? to * 2.0f : Vec2{-to.y, to.x} * 2.0f);
    }
    physics->Simulate(0.02f);
  }

  std::unique_ptr<Engine> engine;
  Physics2D* physics = nullptr;
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  bool packed = false;
};

std::vector<Vec2> QueryPoints() {
  std::vector<Vec2> points;
  for (int i = 0; i < 256; ++i)
    points.push_back({Random::Range(-kMapHalfWidth, kMapHalfWidth), Random::Range(-kMapHalfHeight, kMapHalfHeight)});
  return points;
}

void BM_Step(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), false);
  for (auto _ : state) scene.Step();
  state.counters["touching"] = scene.physics->touchingCount();
  state.counters["simulate_ms"] = scene.physics->lastProfile().simulate;
}
BENCHMARK(BM_Step)->Name("step")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_Crowd(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), true);
  for (auto _ : state) scene.Step();
  state.counters["touching"] = scene.physics->touchingCount();
  state.counters["dispatch_ms"] = scene.physics->lastProfile().dispatch;
  state.counters["simulate_ms"] = scene.physics->lastProfile().simulate;
  state.counters["sync_ms"] = scene.physics->lastProfile().sync;
}
BENCHMARK(BM_Crowd)->Name("crowd")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_Nearest(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), false);
  const auto points = QueryPoints();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.physics->FindNearest(points[i++ & 255], 8.0f, 1u << kMonster));
  }
}
BENCHMARK(BM_Nearest)->Name("nearest")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Overlap(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), false);
  const auto points = QueryPoints();
  Collider2D* buffer[300];
  size_t i = 0;
  int64_t hits = 0;
  for (auto _ : state) hits += scene.physics->OverlapCircle(points[i++ & 255], 2.0f, 1u << kMonster, buffer);
  state.counters["hits_per_query"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Overlap)->Name("overlap")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_BruteNearest(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), false);
  const auto points = QueryPoints();
  size_t i = 0;
  for (auto _ : state) {
    const Vec2 p = points[i++ & 255];
    Collider2D* best = nullptr;
    float bestSqr = 64.0f;
    for (Collider2D* c : scene.colliders) {
      const float d = (c->transform()->position() - p).SqrLength();
      if (d < bestSqr) {
        bestSqr = d;
        best = c;
      }
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_BruteNearest)->Name("brute")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
