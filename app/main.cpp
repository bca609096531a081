// The game's entry point: the command line, a window or headless, the scene list and the frame loop.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/game_options.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/preference_store.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace {

std::string Join(const std::vector<std::string>& list, const char* sep) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? sep : "") + list[i];
  return out;
}

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene("Boot", [] {});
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
  RegisterScenes(engine);
  engine.LoadSceneImmediate("Boot");

  const auto wallStart = std::chrono::steady_clock::now();
  const float dt = static_cast<float>(options.speed / 60.0);
  while (!engine.QuitRequested()) {
    if (options.frames && engine::Time::frameCount() >= *options.frames) break;
    if (options.seconds && engine::Time::time() >= *options.seconds) break;
    if (!options.frames && !options.seconds && engine::Time::frameCount() >= 600) break;  // a short run
    engine.Step(dt);
  }
  const auto wallMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("frames=%lld game_seconds=%.2f wall_ms=%lld scene=%s visited=%s\n",
              static_cast<long long>(engine::Time::frameCount()), engine::Time::time(),
              static_cast<long long>(wallMs), engine.ActiveSceneName().c_str(),
              Join(engine.VisitedScenes(), ",").c_str());
  return 0;
}
