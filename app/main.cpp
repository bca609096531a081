// The game's entry point: the command line, a window or headless, the scene list and the frame loop.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/game_options.h"
#include "battle/in_game_static.h"
#include "engine/console.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/preference_store.h"
#include "engine/random.h"
#include "engine/render/graphics.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/wall_clock.h"
#include "tools/game_composition.h"
#include "tools/icon_contact_sheet.h"

namespace {

std::string Join(const std::vector<std::string>& list, const char* sep) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? sep : "") + list[i];
  return out;
}

// A window when one is wanted and a display is there; offscreen for a headless screenshot (drawn
// once, at the end); otherwise nothing is drawn.
std::unique_ptr<engine::Graphics> MakeGraphics(const GameOptions& options) {
  engine::GraphicsOptions g;
  if (!engine::DeviceProfile::FromName(options.device, g.profile)) g.profile = engine::DeviceProfile::Phone();
  if (!options.headless) {
    g.backend = engine::RenderBackend::Window;
    g.keepLastFrame = !options.screenshot.empty();
    auto graphics = std::make_unique<engine::Graphics>(g);
    if (graphics->backend() == engine::RenderBackend::Window) return graphics;
    graphics.reset();
    engine::Console::Warning("game: no display; running headless");
  }
  g.backend = options.screenshot.empty() ? engine::RenderBackend::Null : engine::RenderBackend::Offscreen;
  g.drawEachFrame = false;
  return std::make_unique<engine::Graphics>(g);
}

bool StopByLimits(const GameOptions& options) {
  if (options.frames && engine::Time::frameCount() >= *options.frames) return true;
  if (options.seconds && engine::Time::time() >= *options.seconds) return true;
  return false;
}

// A frame of game logic is always this much game time, whatever the speed: the same seed and input
// then give the same game at every --speed, headless or in a window.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Runs the whole frames owed (a fractional speed carries its remainder to the next turn), drawing
// only the last one. Returns false when the run ended on the way.
bool RunOwedFrames(engine::Engine& engine, engine::Graphics& graphics, const GameOptions& options, double& owed) {
  const int frames = static_cast<int>(owed);
  owed -= frames;
  const bool draws = graphics.drawEachFrame();
  for (int i = 0; i < frames; ++i) {
    if (engine.QuitRequested() || StopByLimits(options)) {
      graphics.setDrawEachFrame(draws);
      return false;
    }
    graphics.setDrawEachFrame(draws && i + 1 == frames);
    engine.Step(kFrameSeconds);
  }
  graphics.setDrawEachFrame(draws);
  return true;
}

// Real time at the target frame rate, until the window closes or the game quits: each turn runs the
// game frames that the real time since the last turn (times --speed) covers and draws one picture.
void RunWindow(engine::Engine& engine, engine::Graphics& graphics, const GameOptions& options) {
  using Clock = std::chrono::steady_clock;
  // A stall (debugger, window drag) is not caught up beyond a third of a second, nor does a slow
  // machine at a high speed fall ever further behind.
  const double maxOwed = std::max(20.0, 2.0 * std::ceil(options.speed));
  auto last = Clock::now();
  double owed = 1.0;
  while (!engine.QuitRequested() && !StopByLimits(options)) {
    const auto start = Clock::now();
    owed += std::chrono::duration<double>(start - last).count() * options.speed / kFrameSeconds;
    owed = std::min(owed, maxOwed);
    last = start;
    if (!RunOwedFrames(engine, graphics, options, owed)) break;
    const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
    std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / fps));
  }
}

// The virtual clock: --speed frames of game time a loop turn, as fast as the machine runs.
void RunHeadless(engine::Engine& engine, engine::Graphics& graphics, GameOptions options) {
  if (!options.frames && !options.seconds) options.frames = 600;  // a short run
  double owed = 0;
  while (!engine.QuitRequested() && !StopByLimits(options)) {
    owed += options.speed;
    if (!RunOwedFrames(engine, graphics, options, owed)) break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  std::string error;
  if (!ParseGameOptions(argc, argv, options, error) || !ApplyStartTimeFromEnvironment(options, error)) {
    std::fprintf(stderr, "game: %s\n%s", error.c_str(), GameOptionsHelp());
    return 2;
  }
  if (options.help) {
    std::fputs(GameOptionsHelp(), stdout);
    return 0;
  }
  // A headless run prints only warnings, errors and its summary unless --verbose.
  if (options.headless && !options.verbose) engine::Console::SetQuiet(true);
  if (options.seed) engine::Random::InitState(*options.seed);
  if (!options.assetsDir.empty()) engine::Resources::SetRoot(options.assetsDir);
  if (!options.icons.empty()) return tools::SaveIconContactSheet(options.icons) ? 0 : 1;

  engine::Engine engine;
  engine.OpenPreferences(options.dataDir.empty() ? engine::PreferenceStore::DefaultDataDir() : options.dataDir);
  auto graphics = MakeGraphics(options);
  const bool windowed = graphics->backend() == engine::RenderBackend::Window;
  if (!windowed) {
    engine::Audio::StaySilent();  // headless is silent and never opens a sound device
    // Headless, dates and times of day run on game time, from the real time of boot or the one given.
    engine::WallClock::RunOnGameTime(options.startTime.value_or(std::chrono::system_clock::now()));
  }
  if (!windowed && !options.verbose) engine::Console::SetQuiet(true);             // and says little
  tools::InstallGame(options.seed, options.autoplay);  // before anything touches the application object
  tools::RegisterScenes(engine);
  engine.LoadSceneImmediate(tools::kFirstScene);

  const auto wallStart = std::chrono::steady_clock::now();
  if (windowed) RunWindow(engine, *graphics, options);
  else RunHeadless(engine, *graphics, options);
  int status = 0;
  if (!options.screenshot.empty()) {
    if (!windowed) graphics->RenderFrame();  // headless draws only the last frame
    if (!graphics->Screenshot(options.screenshot)) status = 1;
  }
  const auto wallMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
  // The last battle: won, lost, or cut by the end of the run (none before the first), and its wave.
  const auto lastEnd = battle::InGameStatic::LastBattleEnd;
  std::printf("frames=%lld game_seconds=%.2f wall_ms=%lld scene=%s visited=%s battle=%s wave=%d\n",
              static_cast<long long>(engine::Time::frameCount()), engine::Time::time(),
              static_cast<long long>(wallMs), engine.ActiveSceneName().c_str(),
              Join(engine.VisitedScenes(), ",").c_str(), battle::InGameStatic::BattleEndName(lastEnd),
              battle::InGameStatic::LastBattleWave);
  graphics.reset();
  return status;
}
