// A full headless run by the play-tester: the whole game from a fresh install, booted through its
// scenes into the first battle, which the tester plays to its win; the case ends when the next run
// stands in its weapon pick. Prints the game seconds played, the frames and the frames per second of
// wall time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/in_game.h"
#include "engine/audio/audio.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/render/graphics.h"
#include "engine/time.h"
#include "framework/app.h"
#include "framework/boot.h"
#include "framework/loading_scene.h"
#include "framework/scene_element_manager.h"
#include "tools/game_composition.h"

#if GAME_DEV_TOOLS  // the play-tester is one of the developer tools
namespace {

void BM_PlayTesterFirstChapter(benchmark::State& state) {
  for (auto _ : state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench_play_tester_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::Console::SetQuiet(true);
    auto sink = engine::Console::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Random::InitState(1);
    double seconds = 0;
    int64_t frames = 0;
    double wallMs = 0;
    bool won = false;
    {
      engine::Engine engine;
      engine.OpenPreferences(data.string());
      engine::Graphics graphics(engine::GraphicsOptions{});
      engine::Audio::Get().UseBackend(engine::AudioBackendKind::Null);
      tools::InstallGame(1u, /*autoplay=*/true);
      engine.RegisterScene("FirstScene", &framework::BootScenes::BuildFirstScene);
      engine.RegisterScene("Loading", &framework::LoadingScene::Build);
      engine.RegisterScene("Home", &tools::BuildHomeScene);
      engine.RegisterScene("InGame", &tools::BuildInGameScene);
      engine.LoadSceneImmediate("FirstScene");
      const auto start = std::chrono::steady_clock::now();
      int battles = 0;
      engine::InstanceId last = 0;
      while (engine::Time::time() < 1200 && battles < 2) {
        engine.Step(1.0f / 60.0f);
        auto* game = framework::SceneElementManager::Instance().Resolve<battle::InGame>();
        if (game && game->IsElementInited() && game->GetInstanceID() != last) {
          last = game->GetInstanceID();
          ++battles;
        }
      }
      won = battles >= 2;
      wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      seconds = engine::Time::time();
      frames = engine::Time::frameCount();
      if (framework::App::HasInstance()) framework::App::Instance().Dispose();
      framework::App::Configure({});
    }
    engine::Console::SetSink(sink);
    std::filesystem::remove_all(data);
    state.counters["won"] = won ? 1 : 0;
    state.counters["game_s"] = seconds;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_per_s"] = wallMs > 0 ? static_cast<double>(frames) * 1000.0 / wallMs : 0;
  }
}
BENCHMARK(BM_PlayTesterFirstChapter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif  // GAME_DEV_TOOLS

BENCHMARK_MAIN();
