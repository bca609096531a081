// A seeded battle's frame step with N live monsters (100, 300, 1,000 and 3,000) of the first
// monster chapter closing in on a hero who walks a circle: every monster stepped as the fight flow
// steps it, the physics, six weapons' nearest-target searches, with and without offscreen drawing.
//
//   BM_BattleFrame/N            the frame with the target finder's search
//   BM_BattleFrameBruteForce/N  the same frame with the nearest monster found by scanning every
//                               alive monster
// Each case prints the median and the 99th percentile of the frame in microseconds, the contacts
// touching at the end and the last physics step's milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/in_game_static.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "battle/target_finder.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/templates.h"
#include "enemies/monster.h"
#include "enemies/monster_components.h"
#include "framework/layers.h"

namespace {

constexpr float kHalfWidth = 15, kHalfHeight = 22;
constexpr int kWeapons = 6;
constexpr float kWeaponRange = 4;

struct Frames {
  std::vector<double> micros;
  double Percentile(double p) {
    if (micros.empty()) return 0;
    std::sort(micros.begin(), micros.end());
    const size_t i = std::min(micros.size() - 1, static_cast<size_t>(p * static_cast<double>(micros.size() - 1) + 0.5));
    return micros[i];
  }
};

class Battle {
 public:
  Battle(int monsters, bool draw, bool bruteForce) : _bruteForce(bruteForce) {
    engine::Random::InitState(20240601);
    _engine = std::make_unique<engine::Engine>();
    engine::RegisterRenderComponents();
    if (draw) {
      engine::GraphicsOptions options;
      options.backend = engine::RenderBackend::Offscreen;
      _graphics = std::make_unique<engine::Graphics>(options);
    }
    enemies::RegisterMonsterComponents();
    _engine->RegisterScene("Bench", [] {});
    _engine->LoadSceneImmediate("Bench");
    battle::InGameStatic::SetGameEnterPlaying();
    battle::AttGroup::Instance();
    MakeWalls();
    _hero = engine::GameObject::Create("Hero");
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    camera->SetFollowTarget(_hero);
    battle::MonsterDataConfig::FreeInstance();
    const auto rows = battle::MonsterDataConfig::Instance().GetDataByChapter(1);
    std::vector<battle::MonsterPoolField> fields;
    for (const battle::MonsterData* row : rows)
      if (!row->IsBoss() && !row->IsTree()) _rows.push_back(row);
    for (const battle::MonsterData* row : _rows) fields.push_back({row->IntID, row->LoadPrefab(), row});
    _pool = engine::GameObject::Create("MonsterPool")->AddComponent<battle::MonsterPool>();
    _pool->InitialCapacity = 0;
    _pool->Init(std::move(fields), &_alive);
    for (int i = 0; i < monsters; ++i) Spawn(i);
    for (int i = 0; i < 120; ++i) Step();  // the crowd closes in
  }
  ~Battle() {
    battle::InGameStatic::Reset();
    _engine.reset();
    _graphics.reset();
  }

  void Step() {
    // The hero walks a circle; its weapons each look for the nearest monster.
    _time += 1.0f / 60.0f;
    _hero->transform()->setPosition({6 * std::cos(_time * 0.4f), 9 * std::sin(_time * 0.4f)});
    const engine::Vec2 h = _hero->transform()->position();
    for (int w = 0; w < kWeapons; ++w) {
      const engine::Vec2 at = h + engine::Vec2{0.4f, 0}.Rotated(60.0f * static_cast<float>(w));
      benchmark::DoNotOptimize(_bruteForce ? BruteNearest(at, kWeaponRange) : battle::TargetFinder::FindMonster(at, kWeaponRange));
    }
    for (size_t i = 0; i < _alive.size(); ++i) _alive[i]->EnableUpdate();
    _engine->Step(1.0f / 60.0f);
  }

 private:
  void Spawn(int i) {
    const battle::MonsterData* row = _rows[static_cast<size_t>(i) % _rows.size()];
    auto* m = dynamic_cast<enemies::Monster*>(_pool->CreateObject(row->IntID));
    if (!m) return;
    m->Init(_hero->transform(), row, 0);
    m->Model.CurrHP.ResetValue(1 << 30);  // lives through the bench
    m->transform()->setPosition({engine::Random::Range(-kHalfWidth + 1, kHalfWidth - 1),
                                 engine::Random::Range(-kHalfHeight + 1, kHalfHeight - 1)});
    _alive.push_back(m);
  }

  battle::Monster* BruteNearest(engine::Vec2 at, float radius) const {
    battle::Monster* best = nullptr;
    float bestSqr = radius * radius;
    for (battle::Monster* m : _alive) {
      const float d = (m->transform()->position() - at).SqrLength();
      if (d < bestSqr) {
        bestSqr = d;
        best = m;
      }
    }
    return best;
  }

  void MakeWalls() {
    const float t = 1;
    struct Wall {
      engine::Vec2 at, size;
    };
    for (const Wall& w : {Wall{{0, kHalfHeight + t / 2}, {2 * kHalfWidth + 2 * t, t}},
                          Wall{{0, -kHalfHeight - t / 2}, {2 * kHalfWidth + 2 * t, t}},
                          Wall{{kHalfWidth + t / 2, 0}, {t, 2 * kHalfHeight}},
                          Wall{{-kHalfWidth - t / 2, 0}, {t, 2 * kHalfHeight}}}) {
      nlohmann::json doc = {{"name", "Wall"},
                            {"layer", framework::Layers::STAGE_COMMON},
                            {"position", {w.at.x, w.at.y}},
                            {"components", {{{"type", "BoxCollider2D"}, {"size", {w.size.x, w.size.y}}}}}};
      engine::Templates::Instantiate(doc);
    }
  }

  std::unique_ptr<engine::Engine> _engine;
  std::unique_ptr<engine::Graphics> _graphics;
  engine::GameObject* _hero = nullptr;
  battle::MonsterPool* _pool = nullptr;
  std::vector<const battle::MonsterData*> _rows;
  std::vector<battle::Monster*> _alive;
  float _time = 0;
  bool _bruteForce = false;
};

void Run(benchmark::State& state, bool bruteForce) {
  const int monsters = static_cast<int>(state.range(0));
  const bool draw = state.range(1) != 0;
  Battle battle(monsters, draw, bruteForce);
  Frames frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    battle.Step();
    frames.micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_us"] = frames.Percentile(0.5);
  state.counters["p99_us"] = frames.Percentile(0.99);
  const engine::Physics2D& physics = engine::Physics2D::Get();
  state.counters["touching"] = physics.touchingCount();
  state.counters["physics_ms"] = physics.lastProfile().sync + physics.lastProfile().simulate +
                                 physics.lastProfile().writeBack + physics.lastProfile().dispatch;
}

void BM_BattleFrame(benchmark::State& state) { Run(state, false); }
void BM_BattleFrameBruteForce(benchmark::State& state) { Run(state, true); }

void Sizes(benchmark::internal::Benchmark* b) {
  for (int draw : {0, 1})
    for (int n : {100, 300, 1000, 3000}) b->Args({n, draw});
  b->ArgNames({"monsters", "draw"})->Unit(benchmark::kMicrosecond)->Iterations(300);
}
BENCHMARK(BM_BattleFrame)->Apply(Sizes);
BENCHMARK(BM_BattleFrameBruteForce)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
