/*
 * Exercises two kinds of single-instance class, one built purely in code and one filled from a
 * JSON asset. Both are made by the first Instance() call and live on from test to test until
 * Dispose or FreeInstance drops them, so a test clears what may be left over before it counts
 * anything. Small classes that record their own construction, hooks and disposal show how often
 * these steps ran.
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/log_capture.h"
#include "framework/scriptable_singleton.h"
#include "support/temp_asset_root.h"

namespace sgtest {

using namespace framework;
using engine::LogLevel;

// Atomic because the constructor that raises it runs on whichever of the racing threads gets there
// first.
std::atomic<int> g_made{0};
std::atomic<int> g_disposed{0};

class Counter : public Singleton<Counter> {
  friend class Singleton<Counter>;
  Counter() {
    ++g_made;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // widen the race window
  }
  void OnDispose() override { ++g_disposed; }

 public:
  int value = 0;
};

class PublicConstructor {
 public:
  PublicConstructor() = default;
};

// The nested Instance() call throws out of the constructor, so no object is completed and
// HasInstance() stays false.
class AsksForItselfWhileMade : public Singleton<AsksForItselfWhileMade> {
  friend class Singleton<AsksForItselfWhileMade>;
  AsksForItselfWhileMade() { Instance(); }
};

class AsksForItselfOnceMade : public Singleton<AsksForItselfOnceMade> {
  friend class Singleton<AsksForItselfOnceMade>;
  AsksForItselfOnceMade() = default;
  void OnCreated() override { seen = &Instance(); }

 public:
  AsksForItselfOnceMade* seen = nullptr;
};

TEST(Singleton, MadeOnceOnFirstAccessEvenUnderConcurrentFirstAccess) {
  // A Counter left alive would keep g_made at 0 below, and disposing it after the reset would
  // already put g_disposed at 1.
  if (Counter::HasInstance()) Counter::Instance().Dispose();
  g_made = 0;
  g_disposed = 0;
  std::vector<std::thread> threads;
  // Sized up front so that each thread writes its own element and needs no lock.
  std::vector<Counter*> seen(8);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Counter::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(g_made, 1);
  for (Counter* c : seen) EXPECT_EQ(c, seen[0]);

  Counter::Instance().value = 5;
  Counter::Instance().Dispose();
  EXPECT_EQ(g_disposed, 1);
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_EQ(Counter::Instance().value, 0);  // a fresh one after Dispose
  EXPECT_EQ(g_made, 2);
}

TEST(Singleton, ConstructorRules) {
  static_assert(!kHasSingletonConstructor<PublicConstructor>, "a public constructor is refused");
  static_assert(kHasSingletonConstructor<Counter>);
  // Asking for the instance from inside its own constructor is an error, not a deadlock or a twin.
  EXPECT_THROW(AsksForItselfWhileMade::Instance(), std::logic_error);
  EXPECT_FALSE(AsksForItselfWhileMade::HasInstance());
  // Once made, the creation hook may reach it.
  EXPECT_EQ(AsksForItselfOnceMade::Instance().seen, &AsksForItselfOnceMade::Instance());
}

class GameSettings : public ScriptableSingleton<GameSettings> {
 public:
  int Build = 7;
  std::string Version = "0.1";
  int enabled = 0;
  // enabled is left out of the list: it counts HandleOnEnable calls and does not come from the
  // asset.
  CONFIG_FIELDS(Build, Version)

 protected:
  void HandleOnEnable() override { ++enabled; }
};

class ScriptableSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { GameSettings::FreeInstance(); }
  void TearDown() override { GameSettings::FreeInstance(); }
  test_support::TempAssetRoot assets;
};

TEST_F(ScriptableSingletonTest, LoadsTheAssetNamedAfterItsClassOnce) {
  assets.Write("config/GameSettings.json", R"({"Build": 42, "Version": "1.2.3"})");
  LogCapture log;
  GameSettings& s = GameSettings::Instance();
  EXPECT_EQ(s.Build, 42);
  EXPECT_EQ(s.Version, "1.2.3");
  EXPECT_EQ(&GameSettings::Instance(), &s);
  EXPECT_EQ(s.enabled, 1);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(ScriptableSingletonTest, AMissingOrRefusedAssetGivesTheDefaults) {
  for (const char* content : {"", "{\"Build\": \"x\", \"Version\": \"9\"}", "{oops"}) {
    SCOPED_TRACE(content);
    // Without this the second pass would get the first pass's object and would not read the new
    // content.
    GameSettings::FreeInstance();
    if (*content) assets.Write("config/GameSettings.json", content);
    LogCapture log;
    GameSettings& s = GameSettings::Instance();
    EXPECT_EQ(s.Build, 7);
    EXPECT_EQ(s.Version, "0.1");  // nothing half-read is kept
    EXPECT_EQ(s.enabled, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No instance of GameSettings found, using default values"), 1);
    // An absent file is no error, so the empty content logs the warning alone; the other two log
    // one error each as well.
    EXPECT_EQ(log.Errors(), *content ? 1 : 0);
  }
}

}  // namespace sgtest
