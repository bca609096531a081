// The memory of a drawn run: the whole game from a fresh install, played by the play-tester (its
// first battle, the home, the runs after it), with the frames drawn as a player's window draws
// them. The process's resident memory is sampled every game minute once the first battle is over,
// and the case prints its growth per game hour (a least-squares line through the samples; also from
// the tenth minute on, past the first load of the home and the next battle; and through the
// memory the home rests at, 5 s into each visit from the second on), with
// the memory at the start and the end of the measure, the heap in use and the caches' sizes at the
// end.
//
//   BM_DrawnRunMemory/renderer:1   SDL's software renderer into an offscreen surface (what a
//                                  headless screenshot draws with)
//   BM_DrawnRunMemory/renderer:2   the renderer a window uses, in a hidden window (SDL's offscreen
//                                  video driver when there is no display: OpenGL through EGL)
//   BM_DrawnRunMemory/renderer:0   nothing drawn (the headless run), for comparison
//
// One frame in `draw_every` is drawn (a window draws every one; drawing fewer keeps the case short,
// and the caches count the frames they see drawn). BENCH_DRAWN_MINUTES sets the game minutes
// measured (60 by default), BENCH_DRAWN_EVERY the frames per drawn frame, BENCH_DRAWN_SEED the run's
// seed (1 by default: another seed plays other battles); BENCH_DRAWN_TRACE prints each minute's
// sample, BENCH_DRAWN_IN_PROCESS runs the case in this process (for a heap profiler).
// Each case runs in a child process of its own, so that no case inherits the heap of another.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/in_game_static.h"
#include "engine/audio/audio.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object_arena.h"
#include "engine/random.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_renderer.h"
#include "engine/time.h"
#include "engine/wall_clock.h"
#include "framework/app.h"
#include "tools/game_composition.h"

#if GAME_DEV_TOOLS  // the play-tester is one of the developer tools
namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : fallback;
}

// A sample of resident memory at a game minute.
struct Sample {
  double minute = 0, mb = 0;
};

// The slope of the least-squares line through the samples from `first` on, per game hour.
double SlopePerHour(const std::vector<Sample>& samples, size_t first) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (size_t i = first; i < samples.size(); ++i) {
    const double x = samples[i].minute, y = samples[i].mb;
    n += 1;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double denominator = n * sxx - sx * sx;
  return denominator > 0 ? (n * sxy - sx * sy) / denominator * 60.0 : 0;
}

// What a child reports to the case.
struct DrawnRunResult {
  int ok = 0;
  int window = 0;  // the window's renderer was the one drawing
  double startMb = 0, endMb = 0, peakMb = 0, mbPerHour = 0, mbPerHourFrom10 = 0;
  double minutes = 0, battles = 0, sprites = 0, textures = 0, fonts = 0;
  double heapMb = 0;  // the heap in use at the end
  double arenaMb = 0;  // the object arena's chunks held at the end
  double homeMbPerHour = 0, homeVisits = 0;  // the memory the home rests at, per game hour
};

DrawnRunResult RunDrawn(int renderer, int minutes, int drawEvery, uint32_t seed) {
  DrawnRunResult out;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("bench_drawn_memory_" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  engine::Console::SetQuiet(true);
  auto sink = engine::Console::SetSink([](engine::LogLevel, std::string_view) {});
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Random::InitState(seed);
  {
    engine::Engine engine;
    engine.OpenPreferences(data.string());
    engine::GraphicsOptions options;
    options.backend = renderer == 2   ? engine::RenderBackend::Window
                      : renderer == 1 ? engine::RenderBackend::Offscreen
                                      : engine::RenderBackend::Null;
    options.hiddenWindow = true;
    options.drawEachFrame = false;
    engine::Graphics graphics(options);
    out.window = graphics.backend() == engine::RenderBackend::Window;
    engine::Audio::Get().UseBackend(engine::AudioBackendKind::Null);
    engine::WallClock::RunOnGameTime(std::chrono::system_clock::now());
    tools::InstallGame(seed, /*autoplay=*/true);
    tools::RegisterScenes(engine);
    engine.LoadSceneImmediate(tools::kFirstScene);
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr int kFramesAMinute = 3600;
    // The first battle, to its end (or 30 game minutes at most).
    int64_t frame = 0;
    while (battle::InGameStatic::LastBattleEnd == battle::InGameStatic::BattleEnd::None && frame < 30 * kFramesAMinute) {
      engine.Step(kFrame);
      if (renderer && ++frame % drawEvery == 0) graphics.RenderFrame();
    }
    std::vector<Sample> samples, home;
    constexpr int kHomeSettleFrames = 300;  // the home sampled 5 s after it loads
    int homeCountdown = -1;
    const bool trace = std::getenv("BENCH_DRAWN_TRACE") != nullptr;
    std::string lastScene = engine.ActiveSceneName();
    for (int m = 0; m <= minutes; ++m) {
      const double mb = ResidentMegabytes();
      samples.push_back({static_cast<double>(m), mb});
      if (trace) {
        const struct mallinfo2 heap = mallinfo2();
        auto* sdl = dynamic_cast<engine::SdlRenderer*>(&graphics.renderer());
        std::fprintf(stderr,
                     "minute %d: %.1f MB resident, heap %.1f MB in use (%.1f MB mapped apart, %.1f MB free), scene %s, "
                     "%zu sprites kept, %zu fonts open, %zu texture pages, %zu arena chunks (%llu blocks in use)\n",
                     m, mb, static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0,
                     static_cast<double>(heap.hblkhd) / 1048576.0, static_cast<double>(heap.fordblks) / 1048576.0,
                     engine.ActiveSceneName().c_str(), graphics.sprites().size(), sdl ? sdl->openFontCount() : size_t{0},
                     sdl ? sdl->atlasPageCount() : size_t{0}, engine::ObjectArena::chunkCount(),
                     static_cast<unsigned long long>(engine::ObjectArena::blocksInUse()));
      }
      out.peakMb = std::max(out.peakMb, mb);
      if (m == minutes) break;
      for (int i = 0; i < kFramesAMinute; ++i) {
        engine.Step(kFrame);
        if (renderer && ++frame % drawEvery == 0) graphics.RenderFrame();
        if (engine.ActiveSceneName() != lastScene) {
          lastScene = engine.ActiveSceneName();
          if (lastScene == "InGame") out.battles += 1;
          homeCountdown = lastScene == "Home" ? kHomeSettleFrames : -1;
        }
        if (homeCountdown > 0 && --homeCountdown == 0)
          home.push_back({static_cast<double>(m) + static_cast<double>(i) / kFramesAMinute, ResidentMegabytes()});
      }
    }
    // The growth per hour: the slope of the least-squares line through the minutes' samples, from
    // the first battle's end, and from the tenth minute on (past the first load of the home and of
    // the next battle, whose pictures, texture pages and driver state the first battle had not
    // needed: a step, not a growth).
    out.mbPerHour = SlopePerHour(samples, 0);
    out.mbPerHourFrom10 = SlopePerHour(samples, 10);
    // The home's resting level: a battle's memory rises with its chapter's crowd, so the minutes'
    // line leans on which battles it sampled; the home after each battle holds only what stays.
    // From the second visit on (the first loads the home's pictures and pages).
    out.homeMbPerHour = SlopePerHour(home, 1);
    out.homeVisits = static_cast<double>(home.size());
    out.startMb = samples.front().mb;
    out.endMb = samples.back().mb;
    out.minutes = minutes;
    out.sprites = static_cast<double>(graphics.sprites().size());
    if (auto* sdl = dynamic_cast<engine::SdlRenderer*>(&graphics.renderer())) {
      out.textures = static_cast<double>(sdl->textureCount());
      out.fonts = static_cast<double>(sdl->openFontCount());
    }
    const struct mallinfo2 heap = mallinfo2();
    out.heapMb = static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0;
    out.arenaMb = static_cast<double>(engine::ObjectArena::chunkCount() * engine::ObjectArena::kChunkBytes) / 1048576.0;
    out.ok = 1;
    if (framework::App::HasInstance()) framework::App::Instance().Dispose();
    framework::App::Configure({});
  }
  engine::Console::SetSink(sink);
  std::filesystem::remove_all(data);
  return out;
}

void BM_DrawnRunMemory(benchmark::State& state) {
  const int renderer = static_cast<int>(state.range(0));
  const int minutes = EnvInt("BENCH_DRAWN_MINUTES", 60);
  const int drawEvery = EnvInt("BENCH_DRAWN_EVERY", renderer == 1 ? 30 : 6);
  const auto seed = static_cast<uint32_t>(EnvInt("BENCH_DRAWN_SEED", 1));
  DrawnRunResult result;
  for (auto _ : state) {
    if (std::getenv("BENCH_DRAWN_IN_PROCESS")) {  // for a heap profiler, which follows no child
      result = RunDrawn(renderer, minutes, drawEvery, seed);
      continue;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      const DrawnRunResult r = RunDrawn(renderer, minutes, drawEvery, seed);
      if (write(fds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
      _exit(0);
    }
    close(fds[1]);
    if (child < 0 || read(fds[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) result.ok = 0;
    close(fds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
  }
  if (!result.ok) {
    state.SkipWithError("the drawn run did not finish");
    return;
  }
  if (renderer == 2 && !result.window) state.SkipWithError("no hidden window could be made here");
  state.counters["mb_per_game_hour"] = result.mbPerHour;
  state.counters["mb_per_game_hour_from_min10"] = result.mbPerHourFrom10;
  state.counters["rss_start_mb"] = result.startMb;
  state.counters["rss_end_mb"] = result.endMb;
  state.counters["rss_peak_mb"] = result.peakMb;
  state.counters["game_minutes"] = result.minutes;
  state.counters["battles_entered"] = result.battles;
  state.counters["draw_every"] = drawEvery;
  state.counters["seed"] = seed;
  state.counters["sprites_kept"] = result.sprites;
  state.counters["textures_held"] = result.textures;
  state.counters["fonts_open"] = result.fonts;
  state.counters["heap_end_mb"] = result.heapMb;
  state.counters["arena_end_mb"] = result.arenaMb;
  state.counters["home_mb_per_game_hour"] = result.homeMbPerHour;
  state.counters["home_visits"] = result.homeVisits;
  state.SetLabel(renderer == 2   ? "renderer: a hidden window's"
                 : renderer == 1 ? "renderer: software (offscreen surface)"
                                 : "nothing drawn");
}
BENCHMARK(BM_DrawnRunMemory)->ArgName("renderer")->Arg(2)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
#endif  // GAME_DEV_TOOLS

BENCHMARK_MAIN();
