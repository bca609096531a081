/*
 * Loads the home scene for page tests and, through a console sink held from SetUp to TearDown,
 * turns the log lines of opened addresses into a list.
 */
#include "home_pages_fixture.h"

#include "engine/ui/text.h"
#include "framework/floating_window.h"
#include "framework/persistence_data.h"

namespace home_pages_test {


void HomePagesFixture::SetUp() {
  HomePageFixture::SetUp();
  RecordAnalytics();
  previousConsole_ = engine::Console::SetSink([this](engine::LogLevel, std::string_view text) {
    constexpr std::string_view kOpened = "OpenURL (no display): ";
    if (text.substr(0, kOpened.size()) == kOpened) opened.emplace_back(text.substr(kOpened.size()));
  });
}

void HomePagesFixture::TearDown() {
  // The sink captures this fixture, so it has to go before the fixture does.
  engine::Console::SetSink(previousConsole_);
  HomePageFixture::TearDown();
}

void HomePagesFixture::EnterHome() {
  // Stored before the load, so the scene finds the first visit already spent.
  framework::PersistenceData<bool>("HomeGuide_IsFirstBackHome", true).Value(false);
  ASSERT_TRUE(engine().LoadSceneImmediate("Home"));
  StepFrames(3);
}

std::string HomePagesFixture::ToastText() const {
  framework::FloatingWindow* toast = framework::FloatingWindow::Instance();
  return toast && toast->_text ? toast->_text->text() : std::string();
}

}  // namespace home_pages_test
