// A seeded battle's frame with N live monsters, measured once the battle runs as it does in play.
//
// The battle scene of a normal run of chapter 1 as the game builds it (fight flow, map, hero with
// six weapons and their bullets, pickups, floating texts, the monster pools), the wave clock held,
// and N monsters of the chapter's kinds placed on the map with HP enough to live through the
// measure. They come as the waves bring them: in batches of five of one kind, each batch in one
// frame (its monsters' cooldowns in step, as a wave's batch has them), the batches at times drawn
// from the seeded stream over the first 10 s (BENCH_BATTLE_ALL_AT_ONCE=1: the whole crowd in the
// first frame, every kind's volleys in step, which no wave does). 1,500 is the spawner's cap on
// live monsters; 3,000 is past it (the bench places monsters itself). The hero walks a circle and
// cannot fall. The map holds about a thousand monsters side by side; for more it is scaled up so
// that the crowd is no denser (a packed crowd with nowhere to go piles monsters onto each other,
// and the physics' contact pairs then grow with the square).
// One iteration is one frame of 1/60 s: monsters stepped by the fight flow, the hero and its
// weapons, bullets, physics, and (draw:1) the world drawn offscreen.
//
//   BM_BattleFrame/N/draw:0   the steady state: the frames from 20 s after the last batch, when the
//                             monsters' bullets (8 s of life) and the effects have reached their
//                             working level (on the larger map of 3,000 the crowd is still closing
//                             in on the hero 12 s after its last batch, and the hits' effects with
//                             it). In the same process and on the crowd those frames see, the
//                             two floors under the frame:
//                               floor_us  the same crowd (positions, radii and speeds) as bare
//                                         circles in the crowd's flat arrays, one 50 Hz step each:
//                                         move at the hero, two relaxation passes, clamp into the
//                                         walls; the crowd taken every 60 measured frames and each
//                                         take stepped 60 times from where it stood
//                               box2d_us  the same circles as bare Box2D bodies (map walls, 8 and 3
//                                         iterations), the same takes
//                             and frame_over_floor, frame_over_box2d, the frame's median over each.
//   BM_BattleFrame/N/draw:1   the same steady state drawn each frame by SDL's software renderer
//                             into an offscreen surface (labelled "software": no player draws with
//                             it; its time is the software rasterizer's), with the draw calls and
//                             texture switches sent to SDL per frame (the last 11 s of the warm-up
//                             are drawn too, as a window draws every frame)
//   BM_BattleFrame/N/draw:2   the same drawn by the renderer a window uses, in a hidden window
//                             (SDL's offscreen video driver when there is no display: OpenGL, here
//                             rasterized in software, so its draw calls tell and its time does not)
//   BM_BattleRampUp/N         the battle's first seconds (3 s after the last batch), bullets still
//                             filling
//
// Every case prints median_us and p99_us of the frame in this thread's CPU time (the machine is
// shared: wall_median_us and wall_p99_us count the time others held the core too),
// allocs_per_frame (every `new`, SDL's own allocations, the blocks the object arena cuts anew;
// sdl_counted 0 when SDL's could not be hooked) and alloc_frames (measured frames that allocated
// at all), pool_copies (the copies the battle's pools hold) and pool_copies_made (made during the
// measured frames), the bullets and physics bodies alive, and the slow frames' record: what the
// frames over the 99th percentile did on average against all frames (spawns, deaths, pool takes
// and returns, grid rebuilds, routines resumed, effects started, store commits), to tell what
// makes them slow.
//
// Each case runs in a fresh process of its own (this program starts itself once per case), so
// that no case inherits the heap, pools or caches of the one before.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <new>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <execinfo.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "battle/att_group.h"
#include "battle/battle_scene.h"
#include "battle/battle_screens.h"
#include "battle/chapter_data.h"
#include "battle/fight_flow.h"
#include "battle/game_map.h"
#include "battle/in_game.h"
#include "battle/in_game_pool_manager.h"
#include "combat/base_bullet.h"
#include "framework/object_recycler.h"
#include "battle/in_game_static.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "battle/target_finder.h"
#include "battle/weapon_data.h"
#include "combat/hero_side.h"
#include "combat/main_player.h"
#include "combat/player_input.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/frame_record.h"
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

// BENCH_BATTLE_ALLOC_TRACE=N: the call stack of one in every N allocations (the arena's new blocks
// among them) of the measured frames goes to stderr, 400 at most (names need the program's symbols exported, as this bench is linked).
std::atomic<int> g_traceEvery{0};
std::atomic<int> g_traceCount{0};
std::atomic<int> g_tracesLeft{400};
bool g_tracing = false;
thread_local bool t_inTrace = false;

void TraceAllocation() {
  if (!g_tracing || t_inTrace || g_traceEvery <= 0 || g_traceCount.fetch_add(1) % g_traceEvery != 0) return;
  if (g_tracesLeft.fetch_sub(1) <= 0) return;
  t_inTrace = true;
  void* frames[20];
  const int n = backtrace(frames, 20);
  backtrace_symbols_fd(frames, n, 2);
  static const char kEnd[] = "----\n";
  if (write(2, kEnd, sizeof kEnd - 1) < 0) {}
  t_inTrace = false;
}

void* CountedAlloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms too (std::stable_sort's buffer uses them).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

void* SdlMalloc(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  return std::malloc(size);
}
void* SdlCalloc(size_t n, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  return std::calloc(n, size);
}
void* SdlRealloc(void* p, size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  return std::realloc(p, size);
}
void SdlFree(void* p) { std::free(p); }
// Before main, so SDL never allocates through another allocator.
const bool g_sdlCounted = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;
// The arena's new blocks are traced too (they are counted through freshBlocks()).
[[maybe_unused]] const bool g_arenaTraced = (engine::ObjectArena::SetFreshBlockHook(TraceAllocation), true);

constexpr float kDt = 1.0f / 60.0f;
constexpr int kArrivalFrames = 600;       // 10 s: the crowd's batches come over these frames
constexpr int kBatch = 5;                 // monsters of one kind placed in one frame, as a wave's batch
constexpr int kSteadyWarmUpFrames = 1200;  // 20 s after the last batch (see Arrive)
constexpr int kRampUpWarmUpFrames = 180;  // 3 s
constexpr int kMeasuredFrames = 600;
// Drawn frames measured (the software rasterizer is slow); BENCH_BATTLE_DRAWN_FRAMES=N measures N.
int DrawnFrames() {
  const char* n = std::getenv("BENCH_BATTLE_DRAWN_FRAMES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 120;
}
// The last frames of the warm-up drawn: a window draws every frame of a battle, so the renderer's
// caches and queues are warm as the frames measured come. Longer than a glyph of a size lives
// unused (ten seconds), so that those dropped and made again are in the measure too.
constexpr int kDrawnWarmUpFrames = 660;
constexpr int kFramesATake = 60;          // the floors' crowd taken every this many measured frames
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
  // warmUp frames into the battle; drawn (the last few of them too) when draw.
  Battle(int monsters, int draw, int warmUp) {
    engine::Random::InitState(20240601);
    // The game's info lines (a haptic pulse for every hit the hero takes, among them) would measure
    // the terminal; warnings and errors are still shown.
    engine::Console::SetSink([](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    _dataDir = std::filesystem::temp_directory_path() / ("bench-battle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    _engine = std::make_unique<engine::Engine>();
    _engine->OpenPreferences(_dataDir.string());
    engine::RegisterRenderComponents();
    if (draw) {
      engine::GraphicsOptions options;
      options.backend = draw == 2 ? engine::RenderBackend::Window : engine::RenderBackend::Offscreen;
      options.hiddenWindow = true;
      options.drawEachFrame = false;  // drawn by Step when asked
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
    // The chapter's map holds about a thousand monsters side by side; for more it grows, so that a
    // crowd of any size stands no denser than a thousand do on the real map.
    _mapScale = std::max(1.0f, std::sqrt(static_cast<float>(monsters) / kMonstersTheMapHolds));
    if (battle::GameMap* map = battle::GameMap::Current()) map->transform()->localScale = {_mapScale, _mapScale};
    Arm();
    Arrive(monsters);
    for (int i = 0; i < warmUp; ++i) Step(draw && i >= warmUp - kDrawnWarmUpFrames);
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
  void Step(bool draw = false) {
    _time += kDt;
    if (combat::JoystickUI::IsInited()) {
      combat::JoystickUI* joystick = combat::JoystickUI::Instance();
      joystick->PollInput = false;
      joystick->JoystickDir = engine::Vec2{-std::sin(_time * 0.5f), std::cos(_time * 0.5f)};
    }
    _engine->Step(kDt);
    if (draw && _graphics) _graphics->RenderFrame();
  }

  engine::Graphics* graphics() const { return _graphics.get(); }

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

  // The crowd comes as the game's waves bring it: in batches of a few monsters of one kind, each
  // batch placed in one frame (so its monsters' cooldowns run in step, as a wave's batch does), the
  // batches at times drawn from the seeded stream over the first kArrivalSeconds. The chapter's
  // kinds in turn (trees and bosses left out), spread over the map. BENCH_BATTLE_ALL_AT_ONCE=1
  // places the whole crowd in the first frame instead (every kind's cooldowns in step).
  void Arrive(int count) {
    std::vector<const battle::MonsterData*> rows;
    for (const battle::MonsterData* row : battle::MonsterDataConfig::Instance().GetDataByChapter(1))
      if (!row->IsBoss() && !row->IsTree()) rows.push_back(row);
    if (rows.empty()) return;
    const bool allAtOnce = std::getenv("BENCH_BATTLE_ALL_AT_ONCE") != nullptr;
    struct Batch {
      int frame = 0, first = 0, size = 0;
    };
    std::vector<Batch> batches;
    for (int first = 0; first < count; first += kBatch)
      batches.push_back({allAtOnce ? 0 : engine::Random::Range(0, kArrivalFrames), first, std::min(kBatch, count - first)});
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.frame < b.frame; });
    size_t next = 0;
    for (int frame = 0; next < batches.size(); ++frame) {
      for (; next < batches.size() && batches[next].frame <= frame; ++next)
        for (int i = 0; i < batches[next].size; ++i)
          Place(*rows[static_cast<size_t>(batches[next].first / kBatch) % rows.size()]);
      Step();
    }
  }

  // One monster of that kind on the map, with HP enough to live through the measure.
  void Place(const battle::MonsterData& data) {
    const battle::MonsterData* row = &data;
    battle::MonsterPool* pool = battle::MonsterPool::Instance();
    auto* hero = dynamic_cast<combat::MainPlayer*>(_parts.Hero);
    {
      battle::Monster* m = pool->CreateObject(row->IntID);
      if (!m) return;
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


constexpr float kPhysicsStep = 0.02f;

// The CPU time this thread has run, in microseconds: on a shared machine a frame's wall time counts
// the time other programs held the core, its CPU time does not.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// The median of stepping each take of the crowd kFramesATake times, each take set up afresh.
template <class Setup>
double StepTakes(const std::vector<Battle::Crowd>& takes, Setup setup) {
  Frames steps;
  for (const Battle::Crowd& crowd : takes) {
    std::function<void()> step = setup(crowd);
    for (int i = 0; i < kFramesATake; ++i) {
      const double start = ThreadMicros();
      step();
      steps.micros.push_back(ThreadMicros() - start);
    }
  }
  return steps.Percentile(0.5);
}

double CrowdFloor(const std::vector<Battle::Crowd>& takes) {
  struct Floor {
    engine::CrowdBodies bodies;
    std::vector<float> speed;
    engine::LayerMask matrix[32];
    engine::Rect walls;
    engine::Vec2 hero;
  };
  return StepTakes(takes, [](const Battle::Crowd& crowd) -> std::function<void()> {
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
}

double Box2DFloor(const std::vector<Battle::Crowd>& takes) {
  struct Floor {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> bodies;
    std::vector<float> speed;
    b2Vec2 hero;
  };
  return StepTakes(takes, [](const Battle::Crowd& crowd) -> std::function<void()> {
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
    return [f] {
      for (size_t i = 0; i < f->bodies.size(); ++i) {
        b2Vec2 d = f->hero - f->bodies[i]->GetPosition();
        if (d.Normalize() > 0) d *= f->speed[i];
        f->bodies[i]->SetLinearVelocity(d);
      }
      f->world.Step(kPhysicsStep, 8, 3);
    };
  });
}

int LiveCopies(const char* poolId) {
  const battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  const framework::ObjectRecycler* pool = pools ? pools->GetPool(poolId) : nullptr;
  int live = 0;
  if (pool)
    for (const auto& ref : pool->GetObjectList())
      if (const framework::RecyclableObject* r = ref.Get(); r && !r->IsAvailabe()) ++live;
  return live;
}

// Copies the battle's pools have made so far, and the monster bullets' pool's share.
std::pair<int, int> PoolCopies() {
  const battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  int all = 0, bullets = 0;
  if (pools)
    for (const framework::ObjectPoolInfo& info : pools->PoolInfos())
      if (const framework::ObjectRecycler* pool = pools->GetPool(info.ID)) {
        all += pool->InstantiatedCount();
        if (info.ID == combat::MonsterBullet::PoolID) bullets = pool->InstantiatedCount();
      }
  return {all, bullets};
}

// What the slow frames did against all frames: each count's mean over the frames over the 99th
// percentile, and over all measured frames.
void SlowFrameRecord(benchmark::State& state, const std::vector<double>& micros,
                     const std::vector<engine::FrameRecord>& records, double p99) {
  engine::FrameRecord all, slow;
  int slowCount = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    all += records[i];
    if (micros[i] > p99) {
      slow += records[i];
      ++slowCount;
    }
  }
  const double n = static_cast<double>(std::max<size_t>(1, records.size()));
  const double s = static_cast<double>(std::max(1, slowCount));
  engine::FrameRecord::ForEach(all, slow, [&](const char* name, uint64_t a, uint64_t b) {
    state.counters[std::string("all_") + name] = static_cast<double>(a) / n;
    state.counters[std::string("slow_") + name] = static_cast<double>(b) / s;
  });
}

// One case: the battle warmUp frames in, then `frames` frames measured (drawn when draw).
void Run(benchmark::State& state, int warmUp, bool floors) {
  const int monsters = static_cast<int>(state.range(0));
  const int draw = static_cast<int>(state.range(1));
  Battle battle(monsters, draw, warmUp);
  Frames frames, wall;
  frames.micros.reserve(static_cast<size_t>(state.max_iterations));
  wall.micros.reserve(static_cast<size_t>(state.max_iterations));
  std::vector<engine::FrameRecord> records;
  records.reserve(static_cast<size_t>(state.max_iterations));
  std::vector<Battle::Crowd> takes;
  uint64_t allocations = 0, drawCalls = 0, switches = 0;
  int allocFrames = 0, n = 0;
  if (const char* trace = std::getenv("BENCH_BATTLE_ALLOC_TRACE")) g_traceEvery = std::atoi(trace);
  const std::pair<int, int> copiesBefore = PoolCopies();
  for (auto _ : state) {
    if (floors && n % kFramesATake == 0) {
      state.PauseTiming();
      takes.push_back(battle.Harvest());
      state.ResumeTiming();
    }
    ++n;
    const uint64_t before = AllocationCount();
    g_tracing = true;
    const double start = ThreadMicros();
    const auto wallStart = std::chrono::steady_clock::now();
    battle.Step(draw);
    const auto wallEnd = std::chrono::steady_clock::now();
    const double end = ThreadMicros();
    g_tracing = false;
    const uint64_t made = AllocationCount() - before;
    allocations += made;
    allocFrames += made > 0;
    frames.micros.push_back(end - start);
    wall.micros.push_back(std::chrono::duration<double, std::micro>(wallEnd - wallStart).count());
    records.push_back(engine::LastFrameRecord());
    if (draw && battle.graphics()) {
      drawCalls += static_cast<uint64_t>(battle.graphics()->renderer().drawCallCount());
      switches += static_cast<uint64_t>(battle.graphics()->renderer().textureSwitchCount());
    }
  }
  const double count = static_cast<double>(std::max<size_t>(1, frames.micros.size()));
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / count;
  state.counters["alloc_frames"] = allocFrames;
  state.counters["sdl_counted"] = g_sdlCounted ? 1 : 0;
  const std::vector<double> inOrder = frames.micros;
  const double median = frames.Percentile(0.5);
  const double p99 = frames.Percentile(0.99);
  state.counters["median_us"] = median;
  state.counters["p99_us"] = p99;
  state.counters["p99_over_median"] = median > 0 ? p99 / median : 0;
  state.counters["wall_median_us"] = wall.Percentile(0.5);
  state.counters["wall_p99_us"] = wall.Percentile(0.99);
  SlowFrameRecord(state, inOrder, records, p99);
  state.counters["alive"] = battle.Alive();
  state.counters["monster_bullets"] = LiveCopies(combat::MonsterBullet::PoolID);
  const std::pair<int, int> copiesAfter = PoolCopies();
  state.counters["pool_copies"] = copiesAfter.first;
  state.counters["pool_copies_made"] = copiesAfter.first - copiesBefore.first;
  state.counters["bullet_copies"] = copiesAfter.second;
  const engine::Physics2D& physics = engine::Physics2D::Get();
  state.counters["bodies"] = physics.bodyCount();
  state.counters["touching"] = physics.touchingCount();
  if (draw) {
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / count;
    state.counters["texture_switches"] = static_cast<double>(switches) / count;
    engine::Graphics* g = battle.graphics();
    const bool window = g && g->backend() == engine::RenderBackend::Window;
    if (draw == 2 && !window) state.SkipWithError("no hidden window could be made here");
    state.SetLabel(window ? "renderer: a hidden window's (SDL's OpenGL renderer; the time is this machine's software GL)"
                          : "renderer: software (SDL, offscreen surface; no player draws with it)");
  }
  if (floors && !takes.empty()) {
    const double floor = CrowdFloor(takes);
    const double box2d = Box2DFloor(takes);
    state.counters["floor_us"] = floor;
    state.counters["box2d_us"] = box2d;
    if (floor > 0) state.counters["frame_over_floor"] = median / floor;
    if (box2d > 0) state.counters["frame_over_box2d"] = median / box2d;
  }
}

void BM_BattleFrame(benchmark::State& state) { Run(state, kSteadyWarmUpFrames, state.range(1) == 0); }
void BM_BattleRampUp(benchmark::State& state) { Run(state, kRampUpWarmUpFrames, false); }

void Steady(benchmark::internal::Benchmark* b) {
  for (int n : {100, 300, 1000, 1500, 3000}) b->Args({n, 0});
  b->ArgNames({"monsters", "draw"})->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
}
void SteadyDrawn(benchmark::internal::Benchmark* b) {
  for (int draw : {1, 2})
    for (int n : {100, 1000, 3000}) b->Args({n, draw});
  b->ArgNames({"monsters", "draw"})->Unit(benchmark::kMicrosecond)->Iterations(DrawnFrames());
}
void RampUp(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 3000}) b->Args({n, 0});
  b->ArgNames({"monsters", "draw"})->Unit(benchmark::kMicrosecond)->Iterations(300);
}
BENCHMARK(BM_BattleFrame)->Apply(Steady);
BENCHMARK(BM_BattleFrame)->Apply(SteadyDrawn);
BENCHMARK(BM_BattleRampUp)->Apply(RampUp);

// Started as a case of its own: this program with the case's filter and kCaseVariable set.
constexpr const char* kCaseVariable = "BENCH_BATTLE_ONE_CASE";

// The names of the cases the arguments select (this program asked to list them).
std::string ThisProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

std::vector<std::string> CaseNames(int argc, char** argv) {
  std::string command = "'" + ThisProgram() + "' --benchmark_list_tests=true";
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--benchmark_filter=")) command += std::string(" '") + argv[i] + "'";
  std::vector<std::string> names;
  setenv(kCaseVariable, "list", 1);
  if (FILE* list = popen(command.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, list)) {
      std::string name(line);
      while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
      if (!name.empty()) names.push_back(name);
    }
    pclose(list);
  }
  unsetenv(kCaseVariable);
  return names;
}

// Each case in a fresh process, in turn; the exit status is the first failure's.
int RunEachCaseApart(int argc, char** argv) {
  const std::string self = ThisProgram();
  if (self.empty()) {
    std::fprintf(stderr, "bench_battle: cannot find this program to start each case apart\n");
    return 1;
  }
  int status = 0;
  for (const std::string& name : CaseNames(argc, argv)) {
    std::vector<std::string> args;
    args.push_back(argv[0]);
    for (int i = 1; i < argc; ++i)
      if (!std::string_view(argv[i]).starts_with("--benchmark_filter=")) args.push_back(argv[i]);
    args.push_back("--benchmark_filter=^" + name + "$");
    std::vector<char*> cargs;
    for (std::string& a : args) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      setenv(kCaseVariable, "1", 1);
      execv(self.c_str(), cargs.data());
      _exit(127);
    }
    int result = 0;
    if (child < 0 || waitpid(child, &result, 0) < 0 || !WIFEXITED(result) || WEXITSTATUS(result) != 0)
      if (status == 0) status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  bool list = false;
  for (int i = 1; i < argc; ++i) list = list || std::string_view(argv[i]).starts_with("--benchmark_list_tests");
  if (!std::getenv(kCaseVariable) && !list) return RunEachCaseApart(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
