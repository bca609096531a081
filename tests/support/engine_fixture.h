#pragma once
// A headless engine with a fresh data folder, a fixed seed and a virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace test_support {

// A fresh, empty folder under the system's temp folder, removed at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps the virtual clock: n frames of dt seconds.
  void StepFrames(int n, float dt = 1.0f / 60.0f) { engine_->StepFrames(n, dt); }
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
  engine::Engine& engine() { return *engine_; }
  // Moves the wall clock (dates, days, time stamps) by the given seconds.
  void AdvanceWallClock(std::chrono::seconds delta);
  // Ends the engine context (the store commits and closes) and starts a new one on the same data folder.
  void Restart();
  const TempDir& dataDir() const { return dataDir_; }

  TempDir dataDir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test_support
