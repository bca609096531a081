// The log console's pages, filter and selection, its opener, the export file and the log mail.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/input.h"
#include "engine/sdk/data_folder.h"
#include "tools/dev_settings.h"
#include "tools/dev_tools.h"
#include "tools/log_console.h"
#include "tools/log_email_sender.h"
#include "tools_fixture.h"

namespace {

using tools::LogInfo;
using tools::LogType;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogConsoleTest : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    console = tools::InstallLogConsole(nullptr);
    StepFrames(1);  // the opener starts and switches the console off
  }
  void TearDown() override {
    tools::LogSetting::FreeInstance();
    ToolsFixture::TearDown();
  }
  tools::LogConsoleModel& model() { return console->Model(); }
  tools::LogConsoleControl& control() { return console->Control(); }
  void Add(int n, const std::string& prefix = "line ") {
    for (int i = 0; i < n; ++i) control().LogMessageReceived(prefix + std::to_string(i), "", LogType::Log);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const LogInfo& l : console->Model().DisplayLogInfoList) out.push_back(l.Content);
    return out;
  }
  tools::LogConsole* console = nullptr;
};

TEST_F(LogConsoleTest, OpeningShowsTheLastPageAndAViewerOnTheLastPageFollowsNewLines) {
  Add(201);
  control().SwitchConsole();
  ASSERT_TRUE(model().IsOpenConsole);
  EXPECT_EQ(model().CurrentDisplayPageIndex, 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"line 200"}));
  control().PrePage();
  EXPECT_EQ(model().CurrentDisplayPageIndex, 1);
  ASSERT_EQ(Shown().size(), 100u);
  EXPECT_EQ(Shown().front(), "line 100");
  EXPECT_EQ(Shown().back(), "line 199");
  control().NextPage();
  control().NextPage();  // already on the last page
  EXPECT_EQ(model().CurrentDisplayPageIndex, 2);

  // Exactly two full pages and the view on the second: the next line opens a third page.
  control().ClearAllLog();
  Add(200);
  control().SetToLastPage();
  EXPECT_EQ(model().CurrentDisplayPageIndex, 1);
  control().LogMessageReceived("newest", "", LogType::Warning);
  EXPECT_EQ(model().CurrentDisplayPageIndex, 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"newest"}));

  // A viewer on an earlier page is not moved.
  control().PrePage();
  control().LogMessageReceived("later", "", LogType::Log);
  EXPECT_EQ(model().CurrentDisplayPageIndex, 1);
  EXPECT_EQ(model().LogInfoList.back().Content, "later");
}

TEST_F(LogConsoleTest, AFilterShowsItsFirstPageAndHiddenLinesAreKept) {
  Add(3, "apple ");
  Add(2, "Pear ");
  control().SwitchConsole();
  control().EnterFilterString("PEAR");
  control().ApplyUpdate();
  EXPECT_EQ(model().FilterString(), "PEAR");
  EXPECT_EQ(model().CurrentDisplayPageIndex, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Pear 0", "Pear 1"}));
  control().LogMessageReceived("apple 9", "", LogType::Log);
  EXPECT_EQ(Shown().size(), 2u);
  control().EnterFilterString("");
  control().ApplyUpdate();
  EXPECT_EQ(Shown().size(), 6u);
  EXPECT_EQ(Shown().back(), "apple 9");
}

TEST_F(LogConsoleTest, PressingTheSelectedLineAgainClearsTheSelection) {
  console->setEnabled(true);  // open: the lines it hears keep their call stacks
  Add(2);
  const LogInfo first = model().LogInfoList[0];
  console->View().PressLine(first);
  control().ApplyUpdate();
  ASSERT_TRUE(model().SelectedLogInfo.has_value());
  EXPECT_EQ(*model().SelectedLogInfo, first);
  console->View().PressLine(first);
  control().ApplyUpdate();
  EXPECT_FALSE(model().SelectedLogInfo.has_value());

  // Lines are told apart by their identifiers, and each keeps the call stack of its arrival.
  EXPECT_NE(model().LogInfoList[0], model().LogInfoList[1]);
  EXPECT_FALSE(first.StackTrace.empty());
  EXPECT_EQ(tools::LogConsoleView::TrimStackTrace("1\n2\n3\n4\n5\n6\n7\n8", 6), "7\n8");
  EXPECT_EQ(tools::LogConsoleView::TrimStackTrace("no feed"), "no feed");
  EXPECT_EQ(tools::LogConsoleView::TrimStackTrace(""), "");
}

TEST_F(LogConsoleTest, TheOpenerFlipsTheConsoleWithTapsAndAHoldOrAltDown) {
  auto* opener = console->GetComponent<tools::OpenChanker>();
  ASSERT_NE(opener, nullptr);
  EXPECT_FALSE(console->enabled());
  const engine::Vec2 p{300, 300};
  for (int i = 0; i < 4; ++i) {
    engine::Input::InjectPointerDown(0, p);
    StepFrames(2);
    engine::Input::InjectPointerUp(0, p);
    StepFrames(1);
  }
  engine::Input::InjectPointerDown(0, p);
  StepSeconds(3.2f);
  EXPECT_TRUE(console->enabled());
  EXPECT_TRUE(opener->IsOpen());
  engine::Input::InjectPointerUp(0, p);
  StepFrames(1);

  // The console captures the engine's log while it is on.
  engine::Console::Warning("captured");
  ASSERT_FALSE(model().LogInfoList.empty());
  EXPECT_EQ(model().LogInfoList.back().Content, "captured");
  EXPECT_EQ(model().LogInfoList.back().Type, LogType::Warning);

  engine::Input::InjectKey(engine::Key::LeftAlt, true);
  StepFrames(1);
  engine::Input::InjectKey(engine::Key::Down, true);
  StepFrames(1);
  EXPECT_FALSE(console->enabled());
  engine::Input::InjectKey(engine::Key::Down, false);
  engine::Input::InjectKey(engine::Key::LeftAlt, false);
  StepFrames(1);
  // Closed, it still hears the log: an export made later holds the whole session.
  engine::Console::Warning("captured while closed");
  ASSERT_FALSE(model().LogInfoList.empty());
  EXPECT_EQ(model().LogInfoList.back().Content, "captured while closed");
}

TEST_F(LogConsoleTest, ExportWritesEveryLineWhateverTheFilter) {
  tools_test::ConsoleCapture lines;
  Add(2, "é ");
  control().EnterFilterString("nothing");
  control().ApplyUpdate();
  ASSERT_TRUE(control().ExportLog());
  const std::string path = tools::LogSetting::Instance().FullExportFileSavePath();
  EXPECT_EQ(path, engine::sdk::DataFolder::Path() + "/log.txt");
  // Every line it heard, closed or open, its own report of the export among them.
  EXPECT_EQ(ReadAll(path).rfind("é 0\né 1\n", 0), 0u);
  EXPECT_NE(ReadAll(path).find("export to :" + path), std::string::npos);
  EXPECT_TRUE(lines.Contains(engine::LogLevel::Info, "export to :" + path));

  // An export path that would leave the data folder is refused.
  tools::LogSetting::Instance().ExportFileSavePath = "../elsewhere.txt";
  EXPECT_EQ(tools::LogSetting::Instance().FullExportFileSavePath(), "");
  EXPECT_FALSE(control().ExportLog());
}

TEST_F(LogConsoleTest, TheLogMailCarriesTheExportAndASecondSendCancelsThePendingOne) {
  tools_test::ConsoleCapture lines;
  setenv("GAME_MAIL_SENDER_PASSWORD", "s3cret-pass", 1);
  Add(3);
  control().ExportLog();
  tools::LogEmailSender::SendEmail();
  EXPECT_FALSE(tools::LogEmailSender::MailSent());
  tools::LogEmailSender::SendEmail();  // the first is still pending: it is cancelled
  EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "[Log message] Send canceled."));
  EXPECT_TRUE(lines.Contains(engine::LogLevel::Info, "add attachment " + tools::LogSetting::Instance().FullExportFileSavePath()));
  EXPECT_TRUE(lines.Contains(engine::LogLevel::Info, "Log mail: sending to 1 recipient..."));
  StepFrames(1);
  EXPECT_TRUE(tools::LogEmailSender::MailSent());
  EXPECT_TRUE(lines.Contains(engine::LogLevel::Info, "Log mail sent, userState:Log message"));
  // The accounts are settings, never logged.
  for (const auto& line : lines.lines) {
    EXPECT_EQ(line.text.find("devlog@example.com"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("devteam@example.com"), std::string::npos) << line.text;
  }

  const std::string mail = ReadAll(tools::LogEmailSender::Client()->LastMailPath());
  EXPECT_NE(mail.find("Subject: Rkd Log Mail"), std::string::npos);
  EXPECT_NE(mail.find("Attachment:  Please login Mail to downland \n[devteam@example.com](https://mail.example.com/login)"),
            std::string::npos);
  EXPECT_NE(mail.find("filename=\"log.txt\""), std::string::npos);
  EXPECT_EQ(mail.find("s3cret-pass"), std::string::npos);
  for (const auto& line : lines.lines) EXPECT_EQ(line.text.find("s3cret-pass"), std::string::npos);

  // Cancelling after the completion does nothing.
  const size_t before = lines.lines.size();
  tools::LogEmailSender::CancelSend();
  EXPECT_EQ(lines.lines.size(), before);

  // Without a recipient nothing is sent.
  setenv("GAME_MAIL_TO_ACCOUNTS", " ", 1);
  tools::LogEmailSender::SendEmail();
  EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "no recipient"));
  unsetenv("GAME_MAIL_TO_ACCOUNTS");
  unsetenv("GAME_MAIL_SENDER_PASSWORD");
}

TEST(LogConsoleIds, EveryLineGetsANewIdentifier) {
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = tools::NewGuidText();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 1000u);
}

}  // namespace

#endif  // GAME_DEV_TOOLS
