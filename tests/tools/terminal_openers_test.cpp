// The terminal's hidden openers: the tap code on the three-by-three grid, and quick taps with a
// final long hold.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "tools/dev_settings.h"
#include "tools/terminal.h"
#include "tools/terminal_openers.h"
#include "tools_fixture.h"

namespace {

using tools::Terminal;
using tools::TerminalState;

class TerminalOpeners : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    Terminal::TerminalStateType = TerminalState::Close;
    tools::CommandHepler::FlexibleType = tools::FlexibleType::Short;
    engine::GameObject* object = engine::GameObject::Create("Terminal");
    terminal = object->AddComponent<Terminal>();
    verify = object->AddComponent<tools::TerminalVerify>();
    verify->TerminalPassword = 159;
    checker = object->AddComponent<tools::TerminalOpenChecker>();
    checker->_terminal = terminal;
    StepFrames(1);  // the openers start
  }
  void TearDown() override {
    engine::Time::setTimeScale(1);
    ToolsFixture::TearDown();
  }
  // The centre of a grid cell (1 bottom left ... 9 top right), pixels from the bottom left.
  static engine::Vec2 Cell(int cell) {
    const float w = engine::Screen::width() / 3.0f, h = engine::Screen::height() / 3.0f;
    return {((cell - 1) % 3 + 0.5f) * w, ((cell - 1) / 3 + 0.5f) * h};
  }
  void Tap(engine::Vec2 p, int holdFrames = 1) {
    engine::Input::InjectPointerDown(0, p);
    StepFrames(holdFrames);
    engine::Input::InjectPointerUp(0, p);
    StepFrames(1);
  }
  Terminal* terminal = nullptr;
  tools::TerminalVerify* verify = nullptr;
  tools::TerminalOpenChecker* checker = nullptr;
};

TEST_F(TerminalOpeners, GridCellsAreCountedFromTheBottomLeftAndLinesGiveZero) {
  const float w = engine::Screen::width() / 3.0f, h = engine::Screen::height() / 3.0f;
  for (int cell = 1; cell <= 9; ++cell) EXPECT_EQ(verify->CalculateMousePosition(Cell(cell)), cell);
  EXPECT_EQ(verify->CalculateMousePosition({w, h / 2}), 0);       // between columns
  EXPECT_EQ(verify->CalculateMousePosition({w / 2, 2 * h}), 0);   // between rows
  EXPECT_EQ(verify->CalculateMousePosition({w / 2, 3 * h + 1}), 0);  // above the screen
  EXPECT_EQ(verify->CalculateMousePosition({-1, h / 2}), 0);
}

TEST_F(TerminalOpeners, TheTapCodeOpensTheWindowAndListsTheCommands) {
  Tap(Cell(1));
  Tap({engine::Screen::width() / 3.0f, 100});  // on a line: a 0
  EXPECT_EQ(verify->InputPassword(), "10");
  Tap(Cell(9));
  Tap(Cell(9));  // too long: the digits start again
  EXPECT_EQ(verify->InputPassword(), "");

  Tap(Cell(1));
  StepSeconds(2.5f);
  Tap(Cell(5));
  StepSeconds(2.5f);
  EXPECT_EQ(Terminal::TerminalStateType, TerminalState::Close);
  Tap(Cell(9));
  EXPECT_EQ(Terminal::TerminalStateType, TerminalState::Open);
  EXPECT_EQ(tools::CommandHepler::FlexibleType, tools::FlexibleType::Middle);
  ASSERT_FALSE(Terminal::Buffer->GetLogItems().empty());
  EXPECT_EQ(Terminal::Buffer->GetLogItems().front().Message.rfind("- opendebug:", 0), 0u);
}

TEST_F(TerminalOpeners, PausesAndHoldsOfMoreThanThreeSecondsClearTheDigits) {
  Tap(Cell(1));
  StepSeconds(3.1f);
  EXPECT_EQ(verify->InputPassword(), "");
  Tap(Cell(1));
  Tap(Cell(5), 200);  // held 3.3 s: cleared while held, then the release adds its digit
  EXPECT_EQ(verify->InputPassword(), "5");

  // With the game paused the tap-code timers stand still.
  StepSeconds(1);
  engine::Time::setTimeScale(0);
  StepSeconds(5);
  EXPECT_EQ(verify->InputPassword(), "5");
}

TEST_F(TerminalOpeners, TenQuickTapsWithTheLastHeldSwitchTheTerminalOnAndOpenIt) {
  terminal->setEnabled(false);
  engine::Time::setTimeScale(0);  // real time counts, whatever the time scale
  for (int i = 0; i < 8; ++i) Tap(Cell(2), 2);
  engine::Input::InjectPointerDown(0, Cell(2));
  StepSeconds(2.5f);
  EXPECT_FALSE(terminal->enabled());  // nine presses, the last one held

  engine::Input::InjectPointerUp(0, Cell(2));
  StepSeconds(1);  // the run of taps ends
  EXPECT_EQ(checker->ClickCount(), 0);
  // Quick taps, each pressed and released within one frame, count too.
  for (int i = 0; i < 9; ++i) {
    engine::Input::InjectPointerDown(0, Cell(2));
    engine::Input::InjectPointerUp(0, Cell(2));
    StepFrames(2);
  }
  engine::Input::InjectPointerDown(0, Cell(2));
  StepSeconds(2.2f);
  EXPECT_TRUE(terminal->enabled());
  EXPECT_EQ(checker->ClickCount(), 0);
  EXPECT_EQ(Terminal::TerminalStateType, TerminalState::Open) << "enabled, the terminal stays closed";
  ASSERT_FALSE(Terminal::Buffer->GetLogItems().empty());
  EXPECT_EQ(Terminal::Buffer->GetLogItems().front().Message.rfind("- opendebug:", 0), 0u);
  engine::Input::InjectPointerUp(0, Cell(2));
  StepFrames(1);
}

TEST(DevSettingsValues, TheTerminalCodeComesFromTheEnvironmentAndBadCodesAreRefused) {
  EXPECT_EQ(tools::DevSettings::TerminalPassword(), 753951456);
  setenv("GAME_TERMINAL_PASSWORD", "2468", 1);
  EXPECT_EQ(tools::DevSettings::TerminalPassword(), 2468);
  tools_test::ConsoleCapture console;
  setenv("GAME_TERMINAL_PASSWORD", "12a0", 1);
  EXPECT_EQ(tools::DevSettings::TerminalPassword(), 753951456);
  EXPECT_FALSE(console.Contains(engine::LogLevel::Error, "12a0"));  // never logged
  unsetenv("GAME_TERMINAL_PASSWORD");
}

}  // namespace

#endif  // GAME_DEV_TOOLS
