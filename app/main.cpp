// The game's entry point: the command line, a window or headless, the scene list and the frame loop.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/game_options.h"
#include "engine/console.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/preference_store.h"
#include "engine/random.h"
#include "engine/render/graphics.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "tools/game_composition.h"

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
    std::fprintf(stderr, "game: no display; running headless\n");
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

// Real time at the target frame rate, until the window closes or the game quits.
void RunWindow(engine::Engine& engine, const GameOptions& options) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine.QuitRequested() && !StopByLimits(options)) {
    const auto start = Clock::now();
    engine.Step(std::chrono::duration<float>(start - last).count());
    last = start;
    const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
    std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / fps));
  }
}

// The virtual clock: each frame is 1/60 s of real time times --speed, as fast as the machine runs.
void RunHeadless(engine::Engine& engine, const GameOptions& options) {
  const float dt = static_cast<float>(options.speed / 60.0);
  if (dt > engine::Time::maximumDeltaTime()) engine::Time::setMaximumDeltaTime(dt);  // --speed is honoured
  while (!engine.QuitRequested() && !StopByLimits(options)) {
    if (!options.frames && !options.seconds && engine::Time::frameCount() >= 600) break;  // a short run
    engine.Step(dt);
  }
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  std::string error;
  if (!ParseGameOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "game: %s\n%s", error.c_str(), GameOptionsHelp());
    return 2;
  }
  if (options.help) {
    std::fputs(GameOptionsHelp(), stdout);
    return 0;
  }
  if (options.seed) engine::Random::InitState(*options.seed);
  if (!options.assetsDir.empty()) engine::Resources::SetRoot(options.assetsDir);

  engine::Engine engine;
  engine.OpenPreferences(options.dataDir.empty() ? engine::PreferenceStore::DefaultDataDir() : options.dataDir);
  auto graphics = MakeGraphics(options);
  const bool windowed = graphics->backend() == engine::RenderBackend::Window;
  if (!windowed) engine::Audio::Get().UseBackend(engine::AudioBackendKind::Null);  // headless is silent
  tools::InstallGame(options.seed, options.autoplay);  // before anything touches the application object
  tools::RegisterScenes(engine);
  engine.LoadSceneImmediate(tools::kFirstScene);

  const auto wallStart = std::chrono::steady_clock::now();
  if (windowed) RunWindow(engine, options);
  else RunHeadless(engine, options);
  int status = 0;
  if (!options.screenshot.empty()) {
    if (!windowed) graphics->RenderFrame();  // headless draws only the last frame
    if (!graphics->Screenshot(options.screenshot)) status = 1;
  }
  const auto wallMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("frames=%lld game_seconds=%.2f wall_ms=%lld scene=%s visited=%s\n",
              static_cast<long long>(engine::Time::frameCount()), engine::Time::time(),
              static_cast<long long>(wallMs), engine.ActiveSceneName().c_str(),
              Join(engine.VisitedScenes(), ",").c_str());
  graphics.reset();
  return status;
}
