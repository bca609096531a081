#pragma once
// The whole game's systems over a headless engine with a fresh store, a fixed time zone (UTC+8, so
// local midnight is not UTC midnight) and a wall clock the test sets; RestartGame ends the engine
// and the application object and starts both again on the same store, as a new launch would.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/console.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "support/engine_fixture.h"

namespace home_test {

// Collects console lines while it lives.
class ConsoleLines {
 public:
  ConsoleLines() {
    previous_ = engine::Console::SetSink(
        [this](engine::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
  }
  ~ConsoleLines() { engine::Console::SetSink(previous_); }
  ConsoleLines(const ConsoleLines&) = delete;
  ConsoleLines& operator=(const ConsoleLines&) = delete;

  int Count(std::string_view text, engine::LogLevel level = engine::LogLevel::Error) const {
    int n = 0;
    for (const auto& line : lines) n += line.level == level && line.text.find(text) != std::string::npos;
    return n;
  }
  bool Has(std::string_view text) const {
    for (const auto& line : lines)
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  engine::Console::Sink previous_;
};

class HomeFixture : public test_support::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  framework::App& app() { return framework::App::Instance(); }
  template <class T>
  T& System() {
    return framework::App::Instance().GetSystem<T>();
  }

  // Ends the application object and the engine, then starts both again on the same store.
  void RestartGame();
  // Makes "Home" the active scene (the day clock's object is kept across the load).
  void EnterHomeScene();
  // Pins the wall clock to a local date-time (it runs on from there).
  static void SetLocalNow(int year, int month, int day, int hour, int minute, int second);
  static void SetLocalNow(framework::DateTime local);

 private:
  void StartGame();
  std::string oldTz_;
  bool hadTz_ = false;
};

}  // namespace home_test
