// The debug console's window and openers, and every debug window drawn headless.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/render/debug_gui.h"
#include "engine/render/font_library.h"
#include "engine/render/screen.h"
#include "framework/boot.h"
#include "framework/game_config.h"
#include "tools/debug_console.h"
#include "tools/dev_tools.h"
#include "tools/game_worker.h"
#include "tools/log_console.h"
#include "tools/terminal.h"
#include "tools_fixture.h"

namespace {

class DebugConsoleTest : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    StartGui();  // before the windows are made: they join the debug GUI when they are created
    console = tools::InstallDebugConsole(nullptr);
    control = console->GetComponent<tools::DebugConsoleControl>();
  }
  // Holds `fingers` touches for `seconds`, then lifts them.
  void Hold(int fingers, float seconds) {
    for (int f = 1; f <= fingers; ++f) engine::Input::InjectPointerDown(f, {100.0f * f, 500});
    StepSeconds(seconds);
    for (int f = 1; f <= fingers; ++f) engine::Input::InjectPointerUp(f, {100.0f * f, 500});
    StepFrames(2);
  }
  tools::DebugConsole* console = nullptr;
  tools::DebugConsoleControl* control = nullptr;
};

TEST_F(DebugConsoleTest, ThreeFingersHeldForFiveSecondsFlipTheButton) {
  ASSERT_TRUE(control->IsButtonShown());
  Hold(2, 5.5f);
  Hold(4, 5.5f);
  EXPECT_TRUE(control->IsButtonShown());
  Hold(3, 4.9f);
  Hold(3, 4.9f);  // lifted in between: the count starts again
  EXPECT_TRUE(control->IsButtonShown());
  Hold(3, 5.1f);
  EXPECT_FALSE(control->IsButtonShown());

  // The button toggles the window.
  EXPECT_FALSE(console->enabled());
  control->SwitchDebug();
  EXPECT_TRUE(console->enabled());
  control->SwitchDebug();
  EXPECT_FALSE(console->enabled());
}

TEST_F(DebugConsoleTest, TheWindowStartsOnTheFirstPageAndFitsItsDesignSizeToTheScreen) {
  EXPECT_EQ(console->WIDTH, 540);
  EXPECT_EQ(console->HEIGHT, 960);
  EXPECT_EQ(console->WindowRect(), (tools::GuiRect{0, 60, 540, 900}));
  EXPECT_EQ(console->SelectedIndex(), 0);
  EXPECT_EQ(console->SelectedPage()->Title(), "Level");
  console->SelectPage(9);
  EXPECT_EQ(console->SelectedIndex(), 3);

  console->setEnabled(true);
  StepFrames(2);
  EXPECT_FLOAT_EQ(console->Ratio(), 2);
  // A larger screen: the next pass scales the design size fixed at construction.
  engine::DeviceProfile tablet = engine::DeviceProfile::Tablet();
  engine::Screen::ApplyProfile(tablet);
  StepFrames(1);
  EXPECT_FLOAT_EQ(console->Ratio(), std::min(1536.0f / 540, 2048.0f / 960));
  EXPECT_EQ(console->WIDTH, 540);
}

TEST_F(DebugConsoleTest, OpenDebugShowsTheBaseObjectsDebugObject) {
  tools::CommandOpenDebugConsole(true);  // no base object: nothing happens
  engine::GameObject* base = engine::GameObject::Create("BasicComponent");
  engine::GameObject* debug = engine::GameObject::Create("DebugObject", base->transform());
  debug->SetActive(false);
  base->AddComponent<framework::BasicComponent>();
  tools::CommandOpenDebugConsole(true);
  EXPECT_TRUE(debug->activeSelf());
  tools::CommandOpenDebugConsole(false);
  EXPECT_FALSE(debug->activeSelf());

  // A debug-only object hides itself when it starts, unless the settings keep debug objects open.
  engine::GameObject* marked = engine::GameObject::Create("Marked");
  marked->AddComponent<tools::DebugObjects>();
  StepFrames(1);
  EXPECT_EQ(marked->activeSelf(), framework::GameConfig::Instance().DebugObjectsOpen);
}

TEST_F(DebugConsoleTest, EveryDebugWindowDrawsHeadless) {
  const std::string font = engine::FontLibrary::FindFontFile(engine::FontFace::Cjk);
  if (!font.empty()) {
    EXPECT_TRUE(graphics_->debugGui().UseFontFile(font, 18, true));
  }
  EXPECT_FALSE(graphics_->debugGui().UseFontFile("/nonexistent/font.ttf", 18, true));
  engine::GameObject* root = engine::GameObject::Create("DevTools");
  tools::InstallTerminal(root->transform());
  tools::LogConsole* log = tools::InstallLogConsole(root->transform());
  tools::GameWorker* worker = tools::InstallPlayTester(root->transform());
  StepFrames(1);
  console->setEnabled(true);
  tools::Terminal::TerminalStateType = tools::TerminalState::Open;
  log->setEnabled(true);
  log->Control().SwitchConsole();
  worker->StartWork();
  engine::Console::Warning("a line for every viewer");
  for (int page = 0; page < 4; ++page) {
    console->SelectPage(page);
    StepFrames(2);
  }
  tools::Terminal::TerminalStateType = tools::TerminalState::Hide;
  StepFrames(2);
  EXPECT_GT(graphics_->debugGui().framesDrawn(), 8);
  tools::Terminal::TerminalStateType = tools::TerminalState::Close;
}

}  // namespace

#endif  // GAME_DEV_TOOLS
