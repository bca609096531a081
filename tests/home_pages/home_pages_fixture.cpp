#include "home_pages_fixture.h"

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/floating_window.h"
#include "framework/persistence_data.h"
#include "framework/screen_size_fitter.h"
#include "tools/game_composition.h"

namespace home_pages_test {

using framework::App;

void HomePagesFixture::SetUp() {
  EngineFixture::SetUp();
  engine().RegisterScene("Home", &tools::BuildHomeScene);
  engine().RegisterScene("InGame", [] {});
  tools::InstallGame(7u);
  App::Instance();
  previousSink_ = framework::AnalyticsOutlet::SetSink([this](std::string_view e) { events.emplace_back(e); });
  previousConsole_ = engine::Console::SetSink([this](engine::LogLevel, std::string_view text) {
    constexpr std::string_view kOpened = "OpenURL (no display): ";
    if (text.substr(0, kOpened.size()) == kOpened) opened.emplace_back(text.substr(kOpened.size()));
  });
}

void HomePagesFixture::TearDown() {
  framework::AnalyticsOutlet::SetSink(previousSink_);
  engine::Console::SetSink(previousConsole_);
  engine().LoadSceneImmediate("InGame");
  if (App::HasInstance()) App::Instance().Dispose();
  App::Configure({});
  EngineFixture::TearDown();
  engine::Screen::Reset();
  framework::ScreenSizeFitter::Reset();
}

void HomePagesFixture::EnterHome() {
  framework::PersistenceData<bool>("HomeGuide_IsFirstBackHome", true).Value(false);
  ASSERT_TRUE(engine().LoadSceneImmediate("Home"));
  StepFrames(3);
}

int HomePagesFixture::Count(const std::string& event) const {
  int n = 0;
  for (const auto& e : events) n += e == event;
  return n;
}

std::string HomePagesFixture::ToastText() const {
  framework::FloatingWindow* toast = framework::FloatingWindow::Instance();
  return toast && toast->_text ? toast->_text->text() : std::string();
}

}  // namespace home_pages_test
