// The terminal's core: splitting and converting typed lines, registration of commands and their
// help, the log buffer, the history, the program's commands, and the terminal window's rules.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/system_info.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "home/equip_system.h"
#include "home/got_equip_controller.h"
#include "services/app_suite_manager.h"
#include "tools/command_shell.h"
#include "tools/fps_hud.h"
#include "tools/game_composition.h"
#include "tools/terminal.h"
#include "tools_fixture.h"

namespace {

using tools::CommandHepler;
using tools::CommandLog;
using tools::Terminal;
using tools::TerminalLogType;
using tools::TerminalState;

// The messages of the buffer, as shown.
std::vector<std::string> Lines(TerminalLogType only = TerminalLogType::All) {
  std::vector<std::string> out;
  // Passing All switches the filter off. Items come out in buffer order, oldest first, so tests
  // can compare the result with an exact list.
  for (const tools::LogItem& item : Terminal::Buffer->GetLogItems())
    if (only == TerminalLogType::All || item.LogType == only) out.push_back(item.Message);
  return out;
}

// The shell, buffer, history, window state and height step are reached through static members, so
// what one test leaves in them could change the next. SetUp therefore sets the window statics
// before it creates the component, and TearDown hides the log kinds a test may have shown.
class TerminalTest : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    Terminal::TerminalStateType = TerminalState::Close;
    // Short stands for a third of the screen height, and the next SetTerminalHeight call from it
    // goes to Middle. The window test counts on both.
    CommandHepler::FlexibleType = tools::FlexibleType::Short;
    CommandHepler::IsCanFlexible = false;
    terminal = engine::GameObject::Create("Terminal")->AddComponent<Terminal>();
  }
  void TearDown() override {
    // The set of shown kinds is shared by every buffer and outlives the terminal. The remaining
    // kinds are left alone, because the buffer test expects them to be shown from the start.
    for (auto type : {TerminalLogType::Message, TerminalLogType::Warning, TerminalLogType::Error})
      CommandLog::SetShowLogType(false, type);
    ToolsFixture::TearDown();
  }
  // Runs a line through the shell and returns its error (empty when none).
  std::string Run(const std::string& line) {
    // RunCommand reports nothing itself. The error stays in the shell until the next run, so it
    // has to be read straight afterwards.
    Terminal::Shell->RunCommand(line);
    return Terminal::Shell->IssuedErrorMessage().value_or("");
  }
  Terminal* terminal = nullptr;
};

TEST_F(TerminalTest, LinesAreSplitAtSpacesAndNamesMatchInAnyCase) {
  // Splitting keeps the typed case and drops the empty pieces between repeated spaces.
  // Lower-casing happens later, when the name is looked up.
  EXPECT_EQ(tools::CommandShell::SplitWords("  HELP   close  "), (std::vector<std::string>{"HELP", "close"}));
  EXPECT_EQ(Run("  HELP   close  "), "");
  // With a name as its argument, help prints just that command's text, without the name in front.
  // The leading "- " is added by the buffer to every message.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"- 关闭控制台"}));
  Terminal::Buffer->Clear();
  // A blank line has no first word to look up, so it counts as neither an unknown command nor a
  // failure, and nothing is logged.
  EXPECT_EQ(Run(""), "");
  EXPECT_EQ(Run("   "), "");
  EXPECT_TRUE(Lines().empty());
}

TEST_F(TerminalTest, ErrorsStayInTheShellInsteadOfThrowing) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Unknown names are reported in lower case, whatever was typed. A whole number that doesn't fit
  // 32 bits, such as 99999999999 against a limit of 2147483647, gets the same conversion error as
  // 1.5.
  const Case cases[] = {
      {"help nothing", "命令 nothing 没找到"},
      {"Nothing", "命令 nothing 没找到"},
      {"addequip", "此函数至少包含1个非可选参数，请使用help命令检查核对一下"},
      {"openfps yes", "不能将类型 yes 转换为 System.Boolean"},
      {"addequip 1.5", "不能将类型 1.5 转换为 System.Int32"},
      {"addequip 99999999999", "不能将类型 99999999999 转换为 System.Int32"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.line), c.error) << c.line;
  // The next run starts without an error.
  EXPECT_EQ(Run("clear"), "");
}

TEST_F(TerminalTest, ConvertedWordsReachTheCommandAndExtraWordsAreIgnored) {
  // openfps finds the frame-rate display; its text lives on an object of its own.
  engine::GameObject* textObject = engine::GameObject::Create("FpsText");
  auto* text = textObject->AddComponent<engine::ui::Text>();
  auto* hud = engine::GameObject::Create("FpsHud")->AddComponent<tools::FpsHud>();
  // The display is built by hand here, so its text has to be linked before the command runs: the
  // command switches the text's object as well as the component.
  hud->_text = text;
  EXPECT_EQ(Run("openfps  false"), "");
  EXPECT_FALSE(hud->enabled());
  EXPECT_FALSE(textObject->activeSelf());
  // Booleans match in any case. The command declares one parameter, so the second word is dropped
  // without an error.
  EXPECT_EQ(Run("openfps TRUE whatever"), "");
  EXPECT_TRUE(hud->enabled());
  EXPECT_TRUE(textObject->activeSelf());

  // Without a display the command fails inside: the failure goes to the error log, not the shell.
  engine::GameObject::DestroyImmediate(hud->gameObject());
  // The capture has to be in place before the command runs, because the failure is written to the
  // console during the call.
  tools_test::ConsoleCapture console;
  EXPECT_EQ(Run("openfps true"), "");
  EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "可能缺少参数，请确认后重试，错误信息为:"));
}

TEST_F(TerminalTest, TheProgramsCommandsAreListedInOrderWithTheirHelp) {
  Run("help");
  // Help lines have a kind of their own, ShellMessage, which separates them from captured engine
  // messages. Tabs divide the name, the text and the example, and a command without parameters
  // gets no example.
  EXPECT_EQ(Lines(TerminalLogType::ShellMessage),
            (std::vector<std::string>{"- opendebug:\t打开Debug窗口\t例:opendebug Boolean",
                                      "- openfps:\t查看FPS\t例:openfps Boolean",
                                      "- dishab:\t打印用户活跃信息",
                                      "- disrc:\t显示RemoteControl",
                                      "- close:\t关闭控制台",
                                      "- clear:\t清空控制台",
                                      "- help:\t显示命令帮助信息\t例:help （可选参数）String",
                                      "- addequip:\t添加装备，参数为装备ID\t例:addequip Int32"}));
  Run("close");
  // The command leaves the window in Hide, which is a different state from the Close set in SetUp.
  EXPECT_EQ(Terminal::TerminalStateType, TerminalState::Hide);
  Run("clear");
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Terminal::Buffer->LogNumber + Terminal::Buffer->WarnNumber + Terminal::Buffer->ErrorNumber, 0);
}

TEST(CommandShellRegistration, NamesHelpHintsAndFailuresOfDeclaredCommands) {
  using P = tools::CommandParameterType;
  std::vector<std::string> ran;
  // The table covers three ways to get a name. "CommandPing" and "dropCOMMANDtable" lose the word
  // "command" in any case and at any position, giving "ping" and "droptable". The third entry
  // gives its name outright, and "PING" in lower case collides with the first.
  const std::vector<tools::CommandDeclaration> table = {
      {{std::nullopt, "pings", "ping 3"}, "CommandPing", {{"times", P::Int}, {"loud", P::Bool, true, false}},
       [&](const tools::CommandArgs& a) {
         ran.push_back("ping " + std::to_string(std::get<int>(a[0])) + (std::get<bool>(a[1]) ? " loud" : ""));
       }},
      {{std::nullopt, std::nullopt, std::nullopt}, "dropCOMMANDtable", {}, [&](const tools::CommandArgs&) {
         throw std::runtime_error("table is gone");
       }},
      {{"PING", "again", std::nullopt}, "Other", {}, [&](const tools::CommandArgs&) { ran.push_back("second"); }},
  };
  tools::CommandShell shell(table);
  // A duplicate doesn't stop the registration: the error is kept in the shell, the first "ping"
  // stays, and two of the three entries remain, in table order.
  EXPECT_EQ(shell.IssuedErrorMessage().value_or(""), "命令 ping 已经存在了");
  ASSERT_EQ(shell.GetCommandInfos().size(), 2u);
  EXPECT_EQ(shell.GetCommandInfos()[0].first, "ping");
  EXPECT_EQ(shell.GetCommandInfos()[1].first, "droptable");
  const tools::CommandInfo* ping = shell.Find("ping");
  // "loud" is optional with a default of false, so one of the two parameters is required.
  EXPECT_EQ(ping->MinArgCount, 1);
  // The example is built from the parameter types, with the optional mark in front of the type it
  // belongs to. A command declared without help text gets no help at all, not even an example.
  EXPECT_EQ(ping->Help.value_or(""), "pings\t例:ping Int32（可选参数）Boolean");
  EXPECT_FALSE(shell.Find("droptable")->Help.has_value());

  shell.RunCommand("ping");
  // When the declaration has a hint, it follows the error on a second line. The addequip case
  // above shows the same error without one.
  EXPECT_EQ(shell.IssuedErrorMessage().value_or(""),
            "此函数至少包含1个非可选参数，请使用help命令检查核对一下\n    -> 提示:ping 3");
  shell.RunCommand("PING -3");
  shell.RunCommand("ping +7 true");
  // The call without arguments never reached the command. "-3" ran with loud at its default, "+7"
  // lost its sign, and "second" is absent because the duplicate wasn't registered.
  EXPECT_EQ(ran, (std::vector<std::string>{"ping -3", "ping 7 loud"}));

  tools_test::ConsoleCapture console;
  shell.RunCommand("droptable");
  // An exception thrown by the command's own code goes to the engine's error log with its message
  // at the end. The shell's error is kept for lines it couldn't run.
  EXPECT_FALSE(shell.IssuedErrorMessage().has_value());
  EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "可能缺少参数，请确认后重试，错误信息为:table is gone"));
}

TEST(CommandLogBuffer, KeepsItsCapacityCountsByKindAndSharesTheShownKinds) {
  CommandLog log(500);
  for (int i = 0; i < 501; ++i) log.HandleLog("line " + std::to_string(i), TerminalLogType::Message, "");
  EXPECT_EQ(log.GetLogItems().size(), 500u);
  EXPECT_EQ(log.GetLogItems().front().Message, "- line 1");
  // The counters count what has arrived, not what is still held: 501 received, 500 kept.
  EXPECT_EQ(log.LogNumber, 501);

  log.HandleLog("two\nlines\r\n", TerminalLogType::Warning, "stack");
  log.HandleLog("bad", TerminalLogType::Error, "");
  log.HandleLog("assert", TerminalLogType::Assert, "");
  EXPECT_EQ(log.GetLogItems().back().Message, "- assert");
  // The warning is third from the end, since the error and the assert came after it. Line feeds
  // are removed and not replaced by a space, while the carriage return stays.
  EXPECT_EQ(log.GetLogItems()[log.GetLogItems().size() - 3].Message, "- twolines\r");
  EXPECT_EQ(log.WarnNumber, 1);
  // Still 1 after the assert, so an assert is stored but not counted as an error.
  EXPECT_EQ(log.ErrorNumber, 1);
  log.Clear();
  EXPECT_TRUE(log.GetLogItems().empty());
  EXPECT_EQ(log.LogNumber + log.WarnNumber + log.ErrorNumber, 0);

  // The shown kinds start with the terminal's own and are shared by every buffer.
  for (auto type : {TerminalLogType::Assert, TerminalLogType::Exception, TerminalLogType::Input,
                    TerminalLogType::ShellMessage})
    EXPECT_TRUE(CommandLog::Contains(type));
  CommandLog::SetShowLogType(false, TerminalLogType::Warning);  // another test may have shown them
  EXPECT_FALSE(CommandLog::Contains(TerminalLogType::Warning));
  CommandLog::SetShowLogType(true, TerminalLogType::Warning);
  // Showing a kind twice must not store it twice, or the single hide below would leave one entry
  // behind. That hide also restores the shared set for later tests.
  CommandLog::SetShowLogType(true, TerminalLogType::Warning);
  EXPECT_TRUE(CommandLog(5).Contains(TerminalLogType::Warning));
  CommandLog::SetShowLogType(false, TerminalLogType::Warning);
  EXPECT_FALSE(CommandLog::Contains(TerminalLogType::Warning));
}

TEST(CommandHistoryBrowsing, StopsAtTheOldestAndEndsPastTheNewest) {
  tools::CommandHistory history;
  EXPECT_EQ(history.Previous(), "");
  history.Push("a");
  // An empty line isn't stored, which is why Previous goes straight from "b" to "a" below.
  history.Push("");
  history.Push("b");
  EXPECT_EQ(history.Previous(), "b");
  EXPECT_EQ(history.Previous(), "a");
  EXPECT_EQ(history.Previous(), "a");
  EXPECT_EQ(history.Next(), "b");
  EXPECT_EQ(history.Next(), "");
  // A second Next at the end doesn't move the position any further, so one Previous is enough to
  // get back to "b".
  EXPECT_EQ(history.Next(), "");
  EXPECT_EQ(history.Previous(), "b");
}

TEST_F(TerminalTest, EnterEchoesTheLineRunsItAndReportsItsError) {
  terminal->ExecuteCommand("");
  EXPECT_TRUE(Lines().empty());
  terminal->_commandText = "help";
  terminal->ExecuteCommand("help");
  EXPECT_EQ(terminal->_commandText, "");
  const std::vector<tools::LogItem>& items = Terminal::Buffer->GetLogItems();
  // One echoed input line plus one help line for each of the eight commands.
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[0].Message, "- > help");
  EXPECT_EQ(items[0].LogType, TerminalLogType::Input);
  EXPECT_EQ(items[1].LogType, TerminalLogType::ShellMessage);
  EXPECT_EQ(terminal->ScrollY(), 2147483648.0f);

  terminal->ExecuteCommand("bogus 1");
  EXPECT_EQ(Lines(TerminalLogType::Error), (std::vector<std::string>{"- 错误: 命令 bogus 没找到"}));
  // A line goes into the history even when its command fails, so it can be recalled and corrected.
  EXPECT_EQ(Terminal::History->Previous(), "bogus 1");
}

TEST_F(TerminalTest, TheEngineLogIsCapturedWhileTheComponentIsEnabled) {
  engine::Console::Info("hello");
  engine::Console::Warning("careful\nnow");
  engine::Console::Error("broken");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"- hello", "- carefulnow", "- broken"}));
  EXPECT_EQ(Terminal::Buffer->GetLogItems()[1].LogType, TerminalLogType::Warning);
  // The stack trace is stored beside the message, so copying a selected line can include it.
  EXPECT_NE(Terminal::Buffer->GetLogItems()[2].StackTrace, "");
  EXPECT_EQ(Terminal::Buffer->ErrorNumber, 1);
  terminal->setEnabled(false);
  engine::Console::Info("unheard");
  EXPECT_EQ(Lines().size(), 3u);

  // A tapped line is selected and copied without its tags, with its stack trace.
  terminal->SelectLog({TerminalLogType::Warning, "<b>x</b>", "at here"});
  EXPECT_EQ(engine::SystemInfo::Clipboard(), "x\nat here");
  // Unlike the copied text, the label keeps the message's own tags and wraps them in bold and the
  // warning colour. That colour is the one GetLogColor gives: 0.92156863 x 255 = 235 = eb, and
  // 0.015686275 x 255 = 4 = 04.
  EXPECT_EQ(Terminal::SelectedRowLabel(*terminal->SelectedLog()), "<color=#ffeb04ff><b><b>x</b></b></color>");
}

TEST_F(TerminalTest, TheWindowGrowsByItsStepsAndTheHeightButtonCycles) {
  const int third = engine::Screen::height() / 3;
  EXPECT_EQ(terminal->TerminalHeight(), third);
  CommandHepler::SetTerminalHeight();  // the tap code's opening: Middle
  EXPECT_EQ(CommandHepler::FlexibleType, tools::FlexibleType::Middle);
  int frames = 0;
  // SetTerminalHeight starts the movement, and the flag drops once the target height is reached.
  // The limit of 1000 frames keeps a window that never arrives from hanging the test.
  while (CommandHepler::IsCanFlexible && frames < 1000) {
    StepFrames(1);
    ++frames;
  }
  EXPECT_EQ(terminal->TerminalHeight(), 2 * third);
  EXPECT_EQ(terminal->WindowHeight(), 2.0f * third);
  // The height moves 20 pixels a frame and the last step may be shorter, so the count is rounded
  // up: 640 pixels take 32 frames, 650 would take 33.
  EXPECT_EQ(frames, (third + 19) / 20);

  std::vector<tools::FlexibleType> cycle;
  for (int i = 0; i < 3; ++i) {
    CommandHepler::SetTerminalHeight();
    cycle.push_back(CommandHepler::FlexibleType);
  }
  EXPECT_EQ(cycle, (std::vector<tools::FlexibleType>{tools::FlexibleType::Long, tools::FlexibleType::Short,
                                                     tools::FlexibleType::Middle}));

  int start = 95;
  bool moving = true;
  // 95 + 20 would overshoot, so the result stops at 100 and the flag is cleared. In the shrinking
  // case below, 100 - 20 = 80 is still above 40 and the movement goes on.
  EXPECT_EQ(CommandHepler::CalculateHeight(start, 100, 20, moving), 100);
  EXPECT_FALSE(moving);
  start = 100;
  moving = true;
  EXPECT_EQ(CommandHepler::CalculateHeight(start, 40, 20, moving), 80);
  EXPECT_TRUE(moving);
}

TEST(CommandHeplerTexts, SizesColoursTagsAndFormats) {
  struct Size {
    int64_t bytes;
    const char* text;
  };
  // The unit is chosen before rounding: one byte short of 1 MB is 1023.999 KB, which prints as
  // "1024.00 KB". Plain bytes have no decimals. A 64-bit count stays below 8 EB, so no larger unit
  // is needed.
  for (const Size& s : {Size{0, "0 Bytes"}, Size{1023, "1023 Bytes"}, Size{1536, "1.50 KB"},
                        Size{int64_t{3} << 30, "3.00 GB"}, Size{(int64_t{1} << 20) - 1, "1024.00 KB"},
                        Size{int64_t{5} << 60, "5.00 EB"}})
    EXPECT_EQ(CommandHepler::GetByteLengthString(s.bytes), s.text) << s.bytes;

  EXPECT_EQ(CommandHepler::GetLogColor(TerminalLogType::Warning), (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_EQ(CommandHepler::GetLogColor(TerminalLogType::Exception), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(CommandHepler::GetLogColor(TerminalLogType::Input), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(CommandHepler::GetLogColor(TerminalLogType::ShellMessage), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(CommandHepler::GetLogColor(TerminalLogType::Assert), (engine::Color{0, 0, 0, 1}));

  // Shortest runs from a "<" to the next ">": a lone "<" takes the text up to the next tag with it.
  EXPECT_EQ(CommandHepler::RemoveRichText("<color=red>a</color> < b <i>c</i>"), "a c");
  // A tag needs at least one character between its brackets, so "<>" stays. In the line above, "<
  // b <i>" is removed as a single run, which leaves "a c".
  EXPECT_EQ(CommandHepler::RemoveRichText("x <> y"), "x <> y");
  EXPECT_EQ(CommandHepler::Format("{0}-{1}-{2}", 1, "x", 2.5), "1-x-2.5");
  EXPECT_THROW(CommandHepler::Format(nullptr, 1), std::invalid_argument);
  // The cast picks the overload that takes an argument list, where a null list is refused just
  // like a null format.
  EXPECT_THROW(CommandHepler::Format("{0}", static_cast<const framework::FormatArgs*>(nullptr)), std::invalid_argument);
}

TEST_F(TerminalTest, AnObjectMemorySampleCountsEveryLoadedObjectBySize) {
  EXPECT_TRUE(terminal->Records().empty());
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("Thing");
  terminal->InitProfiler();
  ASSERT_FALSE(terminal->Records().empty());
  int count = 0;
  int64_t size = 0;
  // Rows have to be sorted from the largest total size down, and their sums have to match the
  // totals the terminal reports.
  for (size_t i = 0; i < terminal->Records().size(); ++i) {
    const tools::ProfilerItem& row = terminal->Records()[i];
    count += row.Count;
    size += row.Size;
    if (i > 0) {
      EXPECT_GE(terminal->Records()[i - 1].Size, row.Size);
    }
  }
  EXPECT_EQ(count, terminal->SampleCount());
  EXPECT_EQ(size, terminal->SampleSize());
  // A lower bound, because the sample covers every loaded object and the fixture may have some of
  // its own.
  EXPECT_GE(count, 5);  // the three things, the terminal's object and the terminal
}

class TerminalCommandsOnTheGame : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    // The scenes are registered with empty builders, so the game can name them without loading any
    // content.
    for (const char* name : {"InGame", "Home"}) engine().RegisterScene(name, [] {});
    tools::InstallGame(7u);
    engine::GameObject::Create("Terminal")->AddComponent<Terminal>();
  }
  void TearDown() override {
    // A test may end before the game was ever asked for, so its existence is checked first.
    // Clearing the configuration afterwards keeps this game's setup out of later tests.
    if (framework::App::HasInstance()) framework::App::Instance().Dispose();
    framework::App::Configure({});
    ToolsFixture::TearDown();
  }
};

TEST_F(TerminalCommandsOnTheGame, AddEquipAndThePlayHabitReachTheHomeSystems) {
  home::GotEquipController& owned = framework::App::Instance().GetSystem<home::EquipSystem>().GotEquip();
  const int before = owned.Count();
  Terminal::Shell->RunCommand("addequip 301");
  // Compared with the count before, as the player may already own equipment. It has to hold before
  // back() is read below.
  ASSERT_EQ(owned.Count(), before + 1);
  // rfind with position 0 tests for a prefix: the key starts with the equipment id and an
  // underscore, and the rest is left open.
  EXPECT_EQ(owned.EquipItems().back()->Key().rfind("301_", 0), 0u);
  EXPECT_EQ(owned.EquipItems().back()->Level.Value(), 1);

  Terminal::Shell->RunCommand("disrc");
  EXPECT_EQ(Terminal::Buffer->GetLogItems().back().Message,
            "- IsAutoShowShop:TrueInputType:0UseMonsterDataType:True");  // the buffer drops line feeds

  Terminal::Shell->RunCommand("dishab");
  ASSERT_FALSE(Terminal::Buffer->GetLogItems().empty());
  // The figures depend on the recorded activity, so just the labels are checked.
  EXPECT_EQ(Terminal::Buffer->GetLogItems().back().Message.rfind("- ActiveStrin:", 0), 0u);
  EXPECT_NE(Terminal::Buffer->GetLogItems().back().Message.find(" BestActiveHour:"), std::string::npos);
}

}  // namespace

#endif  // GAME_DEV_TOOLS
