// A seeded battle's frame step with N live monsters (100, 300, 1,000 and 3,000).
//
// The battle scene of a normal run of chapter 1 as the game builds it (fight flow, map, hero with
// six weapons and their bullets, pickups, floating texts, the monster pools), the wave clock held,
// and N monsters of the chapter's kinds placed on the map with HP enough to live through the
// measure. The hero walks a circle and cannot fall. The map holds about a thousand monsters side
// by side; for 3,000 it is scaled up so that the crowd is no denser (a packed crowd with nowhere to
// go piles monsters onto each other, and the physics' contact pairs then grow with the square). One iteration is one frame of 1/60 s:
// monsters stepped by the fight flow, the hero and its weapons, bullets, physics, and (draw:1) the
// world drawn offscreen by the software renderer.
//
//   BM_BattleFrame/N            the weapons' nearest-target search through the target finder
//   BM_BattleFrameBruteForce/N  the same frame with that search done by scanning every monster;
//                               its ratio_to_finder is its median over BM_BattleFrame's of the
//                               same size
//   BM_CrowdFloor/N             the floor under the frame: the same crowd (positions, radii and
//                               speeds taken from the battle above) as bare circles in the crowd's
//                               flat arrays, one 50 Hz step each: move at the hero, two relaxation
//                               passes, clamp into the map's walls. The crowd closes in on the hero
//                               over the measured frames (a denser crowd costs more), so it is taken
//                               every 30 frames of the frames BM_BattleFrame measures, and each
//                               take is stepped 30 times from where it stood
//   BM_Box2DFloor/N             the same circles as bare Box2D bodies in a world of their own (map
//                               walls, 8 and 3 iterations), one step each, the same takes in turn
// The frame cases print the median and the 99th percentile of the frame in microseconds, the
// contacts touching at the end and the last physics step's milliseconds (crowd_ms: the crowd's
// part), and allocs_per_frame: the heap allocations of a measured frame (the game's `new` and SDL's
// own; sdl_counted 0 when SDL's could not be hooked), on average; every case of a size prints frame_over_floor or its own ratio to the floor once the floor
// of that size has run (the floors run first).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <unistd.h>
#include <vector>

#include "battle/att_group.h"
#include "battle/battle_scene.h"
#include "battle/battle_screens.h"
#include "battle/chapter_data.h"
#include "battle/fight_flow.h"
#include "battle/game_map.h"
#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "battle/target_finder.h"
#include "battle/weapon_data.h"
#include "combat/hero_side.h"
#include "combat/main_player.h"
#include "combat/player_input.h"
#include "engine/engine.h"
#include "engine/object_arena.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/crowd_bodies.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"
#include "engine/render/graphics.h"
#include "enemies/monster.h"
#include "enemies/monster_components.h"
#include "enemies/monster_move.h"
#include "framework/app.h"
#include "tools/game_composition.h"

// Heap allocations of this program, counted: every `new`, every allocation SDL makes (its
// software renderer's scratch surfaces among them) and every block the engine's object arena cuts
// anew for an object or a routine (a block it reuses is no allocation, as a pooled copy is not).
std::atomic<uint64_t> g_allocations{0};
uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed) + engine::ObjectArena::freshBlocks(); }

void* CountedAlloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

void* SdlMalloc(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void* SdlCalloc(size_t n, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::calloc(n, size);
}
void* SdlRealloc(void* p, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(p, size);
}
void SdlFree(void* p) { std::free(p); }
// Before main, so SDL never allocates through another allocator.
const bool g_sdlCounted = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 180;
constexpr int kMeasuredFrames = 300;
constexpr int kFloorTakes = 10;  // the crowd taken this many times over the measured frames
constexpr float kMonstersTheMapHolds = 1000;  // on chapter 1's 16 x 24 map
const int kWeapons[] = {1, 5, 9, 13, 21, 37};  // pistol, sword, spear, shotgun, chakram, fire wand

// The screens of the measure: the first weapon, then nothing is asked.
class BenchScreens : public engine::Component, public battle::BattleScreens {
 public:
  battle::InGame* Game = nullptr;
  void ShowWeaponSelected() override { _pick = true; }

 protected:
  void Update() override {
    if (!_pick) return;
    _pick = false;
    if (const battle::WeaponData* row = battle::WeaponDataConfig::Instance().GetConfigByID(1)) Game->AddNewWeapon(*row, -1);
    Game->StartGame();
  }

 private:
  bool _pick = false;
};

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
  Battle(int monsters, bool draw, bool bruteForce) {
    engine::Random::InitState(20240601);
    _dataDir = std::filesystem::temp_directory_path() / ("bench-battle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    _engine = std::make_unique<engine::Engine>();
    _engine->OpenPreferences(_dataDir.string());
    engine::RegisterRenderComponents();
    if (draw) {
      engine::GraphicsOptions options;
      options.backend = engine::RenderBackend::Offscreen;
      _graphics = std::make_unique<engine::Graphics>(options);
    }
    _engine->RegisterScene("Boot", [] {});
    _engine->RegisterScene("Home", [] {});
    _engine->RegisterScene("InGame", [this] {
      _parts = battle::BuildBattleScene([this](battle::BattleSceneParts& parts) {
        enemies::RegisterMonsterComponents();
        combat::AddHeroSide(parts);
        auto* screens = parts.Root->AddComponent<BenchScreens>();
        screens->Game = parts.Game;
      });
    });
    _engine->LoadSceneImmediate("Boot");
    tools::InstallGame(20240601u);
    framework::App& app = framework::App::Instance();
    if (app.GameStatic().PlayTime.Value() < 1) app.GameStatic().PlayTime.Value(1);  // no first-entry film
    app.EnterGame();
    // Into the battle, the wave clock held on one endless, empty wave.
    bool held = false;
    for (int i = 0; i < 600 && !(held && Game().CurrentState() == battle::InGameState::Playing); ++i) {
      _engine->Step(kDt);
      if (!held && _parts.Game && _parts.Game->IsElementInited()) {
        battle::WaveData endless;
        endless.Time = 1 << 20;
        _parts.Flow->Model->AllWaveList.assign(1, endless);
        held = true;
      }
    }
    battle::TargetFinder::UseBruteForce(bruteForce);
    // The chapter's map holds about a thousand monsters side by side; for more it grows, so that a
    // crowd of any size stands no denser than a thousand do on the real map.
    _mapScale = std::max(1.0f, std::sqrt(static_cast<float>(monsters) / kMonstersTheMapHolds));
    if (battle::GameMap* map = battle::GameMap::Current()) map->transform()->localScale = {_mapScale, _mapScale};
    Arm();
    Populate(monsters);
    for (int i = 0; i < kWarmUpFrames; ++i) Step();
  }

  ~Battle() {
    if (framework::App::HasInstance()) framework::App::Instance().Dispose();
    framework::App::Configure({});
    battle::InGameStatic::Reset();
    _engine.reset();
    _graphics.reset();
    std::filesystem::remove_all(_dataDir);
  }

  battle::InGame& Game() { return *_parts.Game; }

  // One frame: the hero's way round its circle, then the whole frame of the game.
  void Step() {
    _time += kDt;
    if (combat::JoystickUI::IsInited()) {
      combat::JoystickUI* joystick = combat::JoystickUI::Instance();
      joystick->PollInput = false;
      joystick->JoystickDir = engine::Vec2{-std::sin(_time * 0.5f), std::cos(_time * 0.5f)};
    }
    _engine->Step(kDt);
  }

  int Alive() const { return static_cast<int>(_parts.Flow->MonsterModel->AliveMonsters.size()); }

  // The crowd as it stands: each live monster's position, radius and speed, the hero and the walls.
  struct Circle {
    engine::Vec2 position;
    float radius = 0, speed = 0;
  };
  struct Crowd {
    std::vector<Circle> circles;
    engine::Vec2 hero;
    engine::Rect walls;
  };
  Crowd Harvest() const {
    Crowd crowd;
    crowd.hero = _parts.Hero->transform()->position();
    engine::Vec2 lo = crowd.hero, hi = crowd.hero;
    for (battle::Monster* m : _parts.Flow->MonsterModel->AliveMonsters) {
      const auto* c = m->GetComponent<engine::CircleCollider2D>();
      const auto* move = m->GetComponent<enemies::MonsterMove>();
      if (!c) continue;
      const engine::Vec2 scale = m->transform()->lossyScale();
      Circle k{m->transform()->position(), c->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y)),
               move ? move->GetCurrentMoveSpeed() : 1.0f};
      lo = {std::min(lo.x, k.position.x - k.radius), std::min(lo.y, k.position.y - k.radius)};
      hi = {std::max(hi.x, k.position.x + k.radius), std::max(hi.y, k.position.y + k.radius)};
      crowd.circles.push_back(k);
    }
    crowd.walls = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return crowd;
  }

 private:
  // Six weapons and HP no crowd can take.
  void Arm() {
    for (size_t i = 1; i < std::size(kWeapons); ++i)
      if (const battle::WeaponData* row = battle::WeaponDataConfig::Instance().GetConfigByID(kWeapons[i]))
        Game().AddNewWeapon(*row, -1);
    battle::AttGroup& att = *battle::AttGroup::Instance();
    att.DoEffect({1, 1000000});
    Game().Player->ResetHPFull();
  }

  // The chapter's kinds in turn (trees and bosses left out), spread over the map.
  void Populate(int count) {
    std::vector<const battle::MonsterData*> rows;
    for (const battle::MonsterData* row : battle::MonsterDataConfig::Instance().GetDataByChapter(1))
      if (!row->IsBoss() && !row->IsTree()) rows.push_back(row);
    battle::MonsterPool* pool = battle::MonsterPool::Instance();
    auto* hero = dynamic_cast<combat::MainPlayer*>(_parts.Hero);
    for (int i = 0; i < count && !rows.empty(); ++i) {
      const battle::MonsterData* row = rows[static_cast<size_t>(i) % rows.size()];
      battle::Monster* m = pool->CreateObject(row->IntID);
      if (!m) continue;
      m->Init(hero->CenterTransform(), row, 5);
      m->Model.CurrHP.ResetValue(1 << 30);  // lives through the measure
      m->Model.MaxHP = 1 << 30;
      m->transform()->setPosition({engine::Random::Range(-7.0f, 7.0f) * _mapScale,
                                   engine::Random::Range(-11.0f, 11.0f) * _mapScale});
      _parts.Flow->MonsterModel->SpawnMonster(m);
    }
  }

  std::filesystem::path _dataDir;
  std::unique_ptr<engine::Engine> _engine;
  std::unique_ptr<engine::Graphics> _graphics;
  battle::BattleSceneParts _parts;
  float _time = 0;
  float _mapScale = 1;
};

std::map<std::pair<int64_t, int64_t>, double>& FinderMedians() {
  static std::map<std::pair<int64_t, int64_t>, double> medians;
  return medians;
}

// The floors' medians by monster count.
std::map<int64_t, double>& FloorMedians() {
  static std::map<int64_t, double> medians;
  return medians;
}

// The crowd of a battle of that size as the measured frames see it: taken at the first of them
// and then every kMeasuredFrames / kFloorTakes frames (built once per size).
const std::vector<Battle::Crowd>& CrowdsOf(int monsters) {
  static std::map<int, std::vector<Battle::Crowd>> crowds;
  auto it = crowds.find(monsters);
  if (it == crowds.end()) {
    Battle battle(monsters, false, false);
    std::vector<Battle::Crowd> takes;
    for (int k = 0; k < kFloorTakes; ++k) {
      takes.push_back(battle.Harvest());
      for (int i = 0; i < kMeasuredFrames / kFloorTakes; ++i) battle.Step();
    }
    it = crowds.emplace(monsters, std::move(takes)).first;
  }
  return it->second;
}

// Each take of the crowd in turn, stepped by `step` for an equal share of the iterations; the
// median step over all of them.
template <class Setup>
double StepTakes(benchmark::State& state, Setup setup) {
  const std::vector<Battle::Crowd>& takes = CrowdsOf(static_cast<int>(state.range(0)));
  const int64_t share = std::max<int64_t>(1, state.max_iterations / static_cast<int64_t>(takes.size()));
  Frames frames;
  size_t take = 0;
  int64_t left = 0;
  std::function<void()> step;
  for (auto _ : state) {
    if (left == 0 && take < takes.size()) {
      state.PauseTiming();
      step = setup(takes[take++]);
      left = share;
      state.ResumeTiming();
    }
    --left;
    const auto start = std::chrono::steady_clock::now();
    step();
    frames.micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  return frames.Percentile(0.5);
}

constexpr float kPhysicsStep = 0.02f;

void BM_CrowdFloor(benchmark::State& state) {
  struct Floor {
    engine::CrowdBodies bodies;
    std::vector<float> speed;
    engine::LayerMask matrix[32];
    engine::Rect walls;
    engine::Vec2 hero;
  };
  const double median = StepTakes(state, [](const Battle::Crowd& crowd) {
    auto f = std::make_shared<Floor>();
    for (const Battle::Circle& c : crowd.circles) {
      const uint32_t i = f->bodies.Add(nullptr, c.position, {});
      f->bodies.radius[i] = c.radius;
      f->bodies.layer[i] = 8;
      f->speed.push_back(c.speed);
    }
    for (auto& m : f->matrix) m = engine::kAllLayers;
    f->walls = crowd.walls;
    f->hero = crowd.hero;
    return [f] {
      engine::CrowdBodies& bodies = f->bodies;
      for (size_t i = 0; i < bodies.slots(); ++i)
        bodies.velocity[i] = (f->hero - bodies.position[i]).Normalized() * f->speed[i];
      bodies.Integrate(kPhysicsStep);
      bodies.BuildGrid();
      bodies.Relax(2, f->matrix);
      const engine::Rect& w = f->walls;
      for (size_t i = 0; i < bodies.slots(); ++i) {
        engine::Vec2& p = bodies.position[i];
        const float r = bodies.radius[i];
        p.x = std::clamp(p.x, w.x + r, w.x + w.width - r);
        p.y = std::clamp(p.y, w.y + r, w.y + w.height - r);
      }
    };
  });
  state.counters["median_us"] = median;
  FloorMedians()[state.range(0)] = median;
}

void BM_Box2DFloor(benchmark::State& state) {
  struct Floor {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> bodies;
    std::vector<float> speed;
    b2Vec2 hero;
  };
  std::shared_ptr<Floor> last;
  const double median = StepTakes(state, [&last](const Battle::Crowd& crowd) {
    auto f = std::make_shared<Floor>();
    b2World& world = f->world;
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    const engine::Rect w = crowd.walls;
    b2BodyDef wallDef;
    b2Body* walls = world.CreateBody(&wallDef);
    const float t = 0.5f;
    const b2Vec2 c{w.x + w.width / 2, w.y + w.height / 2};
    const float hx = w.width / 2, hy = w.height / 2;
    b2PolygonShape box;
    box.SetAsBox(t, hy + 2 * t, {c.x - hx - t, c.y}, 0);
    walls->CreateFixture(&box, 0);
    box.SetAsBox(t, hy + 2 * t, {c.x + hx + t, c.y}, 0);
    walls->CreateFixture(&box, 0);
    box.SetAsBox(hx + 2 * t, t, {c.x, c.y - hy - t}, 0);
    walls->CreateFixture(&box, 0);
    box.SetAsBox(hx + 2 * t, t, {c.x, c.y + hy + t}, 0);
    walls->CreateFixture(&box, 0);
    for (const Battle::Circle& k : crowd.circles) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      def.position = {k.position.x, k.position.y};
      b2Body* b = world.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = k.radius;
      b->CreateFixture(&circle, 1);
      f->bodies.push_back(b);
      f->speed.push_back(k.speed);
    }
    f->hero = {crowd.hero.x, crowd.hero.y};
    last = f;
    return [f] {
      for (size_t i = 0; i < f->bodies.size(); ++i) {
        b2Vec2 d = f->hero - f->bodies[i]->GetPosition();
        if (d.Normalize() > 0) d *= f->speed[i];
        f->bodies[i]->SetLinearVelocity(d);
      }
      f->world.Step(kPhysicsStep, 8, 3);
    };
  });
  state.counters["median_us"] = median;
  if (last) state.counters["touching"] = last->world.GetContactCount();
  if (const auto it = FloorMedians().find(state.range(0)); it != FloorMedians().end() && it->second > 0)
    state.counters["ratio_to_floor"] = median / it->second;
}

void Run(benchmark::State& state, bool bruteForce) {
  const int monsters = static_cast<int>(state.range(0));
  const bool draw = state.range(1) != 0;
  Battle battle(monsters, draw, bruteForce);
  Frames frames;
  frames.micros.reserve(static_cast<size_t>(state.max_iterations));
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    battle.Step();
    const auto end = std::chrono::steady_clock::now();
    allocations += AllocationCount() - before;
    frames.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  state.counters["allocs_per_frame"] = frames.micros.empty() ? 0.0 : double(allocations) / double(frames.micros.size());
  state.counters["sdl_counted"] = g_sdlCounted ? 1 : 0;
  const double median = frames.Percentile(0.5);
  state.counters["median_us"] = median;
  state.counters["p99_us"] = frames.Percentile(0.99);
  state.counters["alive"] = battle.Alive();
  const engine::Physics2D& physics = engine::Physics2D::Get();
  state.counters["touching"] = physics.touchingCount();
  const auto& p = physics.lastProfile();
  state.counters["physics_ms"] = p.sync + p.simulate + p.writeBack + p.dispatch;
  state.counters["crowd_ms"] = p.crowd;
  if (const auto it = FloorMedians().find(state.range(0)); it != FloorMedians().end() && it->second > 0)
    state.counters["frame_over_floor"] = median / it->second;
  const auto key = std::make_pair(state.range(0), state.range(1));
  if (!bruteForce) {
    FinderMedians()[key] = median;
  } else if (const auto it = FinderMedians().find(key); it != FinderMedians().end() && it->second > 0) {
    state.counters["ratio_to_finder"] = median / it->second;
  }
}

void BM_BattleFrame(benchmark::State& state) { Run(state, false); }
void BM_BattleFrameBruteForce(benchmark::State& state) { Run(state, true); }

void Sizes(benchmark::internal::Benchmark* b) {
  for (int draw : {0, 1})
    for (int n : {100, 300, 1000, 3000}) b->Args({n, draw});
  b->ArgNames({"monsters", "draw"})->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
}
void FloorSizes(benchmark::internal::Benchmark* b) {
  for (int n : {100, 300, 1000, 3000}) b->Args({n});
  b->ArgNames({"monsters"})->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
}
BENCHMARK(BM_CrowdFloor)->Apply(FloorSizes);
BENCHMARK(BM_Box2DFloor)->Apply(FloorSizes);
BENCHMARK(BM_BattleFrame)->Apply(Sizes);
BENCHMARK(BM_BattleFrameBruteForce)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
