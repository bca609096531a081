/*
 * Gives each test an engine of its own on a folder of its own. SetUp seeds the generator, builds
 * the engine, opens the preferences and loads an empty scene. Restart repeats this on the same
 * folder, so stored data carries over.
 */
#include "support/engine_fixture.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

#include "engine/random.h"
#include "engine/render/graphics.h"
#include "engine/wall_clock.h"

namespace test_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing; an exception leaving a destructor
  // would end the process.
  std::filesystem::remove_all(path_, ec);
}

void EngineFixture::SetUp() {
  engine::Random::InitState(1234);
  engine_ = std::make_unique<engine::Engine>();
  engine_->OpenPreferences(dataDir_.str());
  engine::RegisterRenderComponents();  // templates may hold sprites, cameras, particles and animators
  engine_->RegisterScene("Test", [] {});
  engine_->LoadSceneImmediate("Test");
}

void EngineFixture::TearDown() { engine_.reset(); }

void EngineFixture::Restart() {
  engine_.reset();
  engine::Random::InitState(1234);
  engine_ = std::make_unique<engine::Engine>();
  engine_->OpenPreferences(dataDir_.str());
  engine_->RegisterScene("Test", [] {});
  engine_->LoadSceneImmediate("Test");
}

void EngineFixture::AdvanceWallClock(std::chrono::seconds delta) { engine::WallClock::Advance(delta); }

void EngineFixture::StepSeconds(float seconds, float dt) {
  // Rounds because the quotient can fall just short: 2 s at the default dt divides to slightly
  // under 120, which a plain cast would cut to 119 frames.
  StepFrames(static_cast<int>(std::lround(seconds / dt)), dt);
}

}  // namespace test_support
