/*
 * Checks the path of a log message from format string to console line. CompositeFormat is tested
 * alone first, then LDebug with its LogSwitcher, then Log with its replaceable tag filter, the
 * last two by reading what a LogCapture collected. The switch and the filter are both global, so
 * the fixtures reset them around the tests, and a test that changes either must use its fixture.
 */
#include "framework/log.h"

#include <gtest/gtest.h>

#include "engine/time.h"
#include "framework/composite_format.h"
#include "framework/ldebug.h"
#include "framework/log_capture.h"
#include "framework/log_switcher.h"
#include "support/temp_asset_root.h"

namespace {

using namespace framework;
using engine::LogLevel;

TEST(CompositeFormat, FillsPlaceholders) {
  // Some rows pin down less obvious rules. Ties round away from zero, so 2.25 with F1 gives 2.3
  // and 0.125 with P0 goes from 12.5 to 13%. A width of 5 pads on the left and -5 on the right.
  // The precision of D counts digits without the sign, so -5 with D2 is -05. Doubled braces give a
  // literal one, and a string argument ignores its format.
  const struct {
    const char* format;
    FormatArgs args;
    const char* text;
  } cases[] = {
      {"{0} of {1}", {3, "waves"}, "3 of waves"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{{literal}} {0}", {1}, "{literal} 1"},
      {"[{0,5}|{0,-5}]", {42}, "[   42|42   ]"},
      {"{0:F1} {0:F0} {1:F2}", {2.25, 7}, "2.3 2 7.00"},
      {"{0:N0} {1:N2}", {1234567, -1234.5f}, "1,234,567 -1,234.50"},
      {"{0:P0} {0:P1}", {0.125}, "13% 12.5%"},
      {"{0:D3} {1:D2}", {7, -5}, "007 -05"},
      {"{0:X} {0:x4}", {255}, "FF 00ff"},
      {"{0:00}h:{1:00}m", {5, 30}, "05h:30m"},
      {"{0:0.##} {1:#,##0} {2:0.0}", {1.5, 12345, 2.0f}, "1.5 12,345 2.0"},
      {"{0} {1} {2} {3}", {true, 0.1f, 1.0, int64_t{-9000000000}}, "True 0.1 1 -9000000000"},
      {"{0:F2}", {"text ignores formats"}, "text ignores formats"},
      {"", {}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompositeFormat(c.format, c.args).value_or("<none>"), c.text) << c.format;
  }
}

TEST(CompositeFormat, BrokenFormatsGiveNoResult) {
  // There is one argument, so "{1}" fails for pointing past the list although it is well formed.
  // The others fail on their syntax or, for 99999, on the width.
  for (const char* format : {"{0", "{1}", "}", "{x}", "{0,}", "{0,99999}", "{0:{}}", "{ }"}) {
    EXPECT_FALSE(CompositeFormat(format, {"only one"}).has_value()) << format;
  }
}

class LDebugTest : public ::testing::Test {
 protected:
  // Dropping the instance makes the next log call load the switch afresh, from whichever asset
  // root the test has set up by then.
  void SetUp() override { LogSwitcher::FreeInstance(); }
  void TearDown() override { LogSwitcher::FreeInstance(); }
};

TEST_F(LDebugTest, WritesColouredTitlesAtEachLevelWhileTheSwitchIsOpen) {
  LogCapture log;
  LDebug::Log("ready");
  LDebug::Log("Loading", "start");
  LDebug::LogWarning("Net", "slow");
  LDebug::LogError("Net", "down");
  // Exactly four lines leaves no room for the warning about a missing switch, so this test relies
  // on the switch asset being found.
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[0].text, "<color=00FF2FF>Quillon:</color> ready");
  EXPECT_EQ(log.lines[1].text, "<color=00FF2FF>Loading:</color> start");
  EXPECT_EQ(log.lines[2].text, "<color=FFF700>Net:</color> slow");
  EXPECT_EQ(log.lines[3].text, "<color=00FF2FF>Net:</color> down");
  EXPECT_EQ(log.lines[1].level, LogLevel::Info);
  EXPECT_EQ(log.lines[2].level, LogLevel::Warning);
  EXPECT_EQ(log.lines[3].level, LogLevel::Error);
}

TEST_F(LDebugTest, TheSwitchAssetSilencesEveryLevel) {
  test_support::TempAssetRoot assets;
  // Written before the first LDebug call, since the switch is read when its instance is first
  // needed and then kept.
  assets.Write("config/LogSwitcher.json", R"({"Open": false})");
  LogCapture log;
  LDebug::Log("x");
  LDebug::LogWarning("t", "x");
  LDebug::LogError("t", "x");
  EXPECT_TRUE(log.lines.empty());
  // Changing the live instance takes effect on the next call, with no reload; the three silenced
  // messages are lost rather than held back.
  LogSwitcher::Instance().Open = true;
  LDebug::Log("x");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(LDebugTest, AMissingSwitchAssetLeavesLoggingOn) {
  test_support::TempAssetRoot assets;  // empty
  LogCapture log;
  LDebug::Log("x");
  EXPECT_EQ(log.Count(LogLevel::Warning, "No instance of LogSwitcher found, using default values"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Quillon:</color> x"), 1);
}

// Lets only one tag through.
class OnlyTag : public DefaultCheckTagDelegate {
 public:
  explicit OnlyTag(int tag) : tag_(tag) {}
  // Only the decision is overridden. The decoration is inherited, so lines that pass still carry
  // the yellow tag number.
  bool Check(int tag) override { return tag == tag_; }

 private:
  int tag_;
};

class LogTest : public ::testing::Test {
 protected:
  // A null filter brings back the default one, which the first test below depends on because it
  // never calls Init.
  void TearDown() override { Log::Init(nullptr); }
  LogCapture log;
};

TEST_F(LogTest, DefaultFilterDecoratesWithTheTagNumber) {
  Log::Info(LogTag::UI, "opened");
  Log::InfoVars(LogTag::GamePlay, {"wave ", 3, " of ", 10});
  Log::WarningFormat(LogTag::Http, "{0} bytes", {512});
  Log::Debug(LogTag::Map, "d");
  Log::Error("plain");
  Log::InfoFormat("{0}-{1}", {1, 2});
  Log::InfoVars({"a", 1, 2.5});
  // A format that cannot be filled is written as it stands, so a mistake in a log call doesn't
  // lose the message.
  Log::InfoFormat("{broken", {});
  const std::vector<std::string> expected = {
      "<color=yellow>13</color>: opened", "<color=yellow>4</color>: wave 3 of 10",
      "<color=yellow>14</color>: 512 bytes", "<color=yellow>10</color>: d",
      "plain", "1-2", "a12.5", "{broken"};
  ASSERT_EQ(log.lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.lines[i].text, expected[i]);
  EXPECT_EQ(log.lines[2].level, LogLevel::Warning);
  // Debug has no console level of its own here: its line arrives as Info.
  EXPECT_EQ(log.lines[3].level, LogLevel::Info);
  EXPECT_EQ(log.lines[4].level, LogLevel::Error);
}

TEST_F(LogTest, TheGameFilterShowsTheTagNameAndFrame) {
  engine::Time::Reset();
  // Steps the clock to frame 120 by hand, as the filter prints the frame count in brackets after
  // the tag name.
  for (int i = 0; i < 120; ++i) engine::Time::BeginFrame(1.0f / 60);
  ASSERT_EQ(engine::Time::frameCount(), 120);
  Log::Init(std::make_unique<CheckTagDelegate>());
  Log::Info(LogTag::UI, "opened");
  Log::ErrorVars(LogTag::Quorblade, {"x", 1});
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].text, "UI(120): opened");
  EXPECT_EQ(log.lines[1].text, "Quorblade(120): x1");
  engine::Time::Reset();
}

TEST_F(LogTest, FilteredTagsDropAllButErrors) {
  Log::Init(std::make_unique<OnlyTag>(LogTag::SDK));
  // OnlyTag lets SDK (29) through, so the three UI (13) messages are dropped. The two UI errors
  // further down are written all the same, which makes three lines with the one for SDK.
  Log::Info(LogTag::UI, "no");
  Log::WarningVars(LogTag::UI, {"no"});
  Log::DebugFormat(LogTag::UI, "no", {});
  Log::Info(LogTag::SDK, "yes");
  Log::Error(LogTag::UI, "always");
  Log::ErrorFormat(LogTag::UI, "always {0}", {2});
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0].text, "<color=yellow>29</color>: yes");
  EXPECT_EQ(log.lines[2].text, "<color=yellow>13</color>: always 2");
}

TEST_F(LogTest, TagNamesAndCombinedArguments) {
  EXPECT_EQ(LogTag::GetTag(LogTag::None), "None");
  EXPECT_EQ(LogTag::GetTag(LogTag::Quorblade), "Quorblade");
  EXPECT_EQ(LogTag::GetTag(LogTag::LOD), "LOD");
  // A number without a name gives an empty string rather than an error.
  EXPECT_EQ(LogTag::GetTag(31), "");
  EXPECT_EQ(LogTag::GetTag(LogTag::RuntimeFlagInt), "");
  // The decoration goes in front as one extra argument, so two arguments become three and the
  // originals move up by one place.
  const FormatArgs combined = Log::CombineTag(LogTag::Pve, {"a", 2});
  ASSERT_EQ(combined.size(), 3u);
  EXPECT_EQ(combined[0].ToString(), "<color=yellow>5</color>: ");
  EXPECT_EQ(combined[2].ToString(), "2");
}

}  // namespace
