/*
 * Installs the whole game with a fixed seed and opens its home scene for page tests. EnterHome
 * writes the saved state first (buildings, pop-ups, first visit) and loads the scene afterwards,
 * because the home starts from that state. TearDown works backwards: the analytics sink, the
 * scene, the application, then the engine and the static screen settings.
 */
#include "support/home_page_fixture.h"

#include <cstdlib>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "framework/app.h"
#include "framework/persistence_data.h"
#include "framework/scene_element_manager.h"
#include "framework/screen_size_fitter.h"
#include "home/activity_system.h"
#include "home/map_system.h"
#include "home/player_system.h"
#include "engine/render/screen.h"
#include "home_ui/home.h"
#include "tools/game_composition.h"

namespace test_support {

using framework::App;

void HomePageFixture::SetUp() {
  // The last argument 0 keeps a driver already chosen in the environment. The variable has to be
  // set before the engine is made.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // pages play sounds: the silent back-end, never a device
  EngineFixture::SetUp();
  engine().RegisterScene("Home", &tools::BuildHomeScene);
  engine().RegisterScene("InGame", [] {});
  tools::InstallGame(7u);
  App::Instance();
}

void HomePageFixture::TearDown() {
  // Restores the game's sink first, since the recording one holds this fixture's pointer. The
  // exchange also empties previousSink_, so that a later RecordAnalytics would install a recorder
  // again.
  if (previousSink_) framework::AnalyticsOutlet::SetSink(*std::exchange(previousSink_, std::nullopt));
  engine().LoadSceneImmediate("InGame");  // the home's pages let go of the systems while they exist
  if (App::HasInstance()) App::Instance().Dispose();
  App::Configure({});
  EngineFixture::TearDown();
  engine::Screen::Reset();
  framework::ScreenSizeFitter::Reset();
}

void HomePageFixture::SkipEntryPopUps() {
  App::Instance().GetSystem<home::PlayerSystem>().IsDailyFirstLogin->Value(false);
  App::Instance().GetSystem<home::ActivitySystem>().BackHomePopPageID->Value(3);
}

void HomePageFixture::EnterHome(int buildings, bool firstVisit, bool entryPopUps) {
  App::Instance().GetSystem<home::MapSystem>().BuildUnlockLabel->Value(buildings);
  if (!entryPopUps) SkipEntryPopUps();
  framework::PersistenceData<bool>("HomeGuide_IsFirstBackHome", true).Value(firstVisit);
  // A failed ASSERT returns from EnterHome only. The calling test carries on, with home still null
  // if this was its first visit.
  ASSERT_TRUE(engine().LoadSceneImmediate("Home"));
  StepFrames(3);
  home = framework::SceneElementManager::Instance().Resolve<home_ui::Home>();
  ASSERT_NE(home, nullptr);
}

void HomePageFixture::Click(engine::ui::Button* button) {
  if (button) button->Press();
}

std::vector<std::string> HomePageFixture::OneShots() const {
  std::vector<std::string> out;
  if (engine::Audio* audio = engine::Audio::Current())
    for (const engine::AudioEvent& e : audio->history())
      if (e.kind == engine::AudioEvent::Kind::OneShot) out.push_back(e.clip);
  return out;
}

void HomePageFixture::RecordAnalytics() {
  // A second call would save the recorder itself as the previous sink, and the game's own could no
  // longer be put back.
  if (previousSink_) return;
  previousSink_ = framework::AnalyticsOutlet::SetSink([this](std::string_view e) { events.emplace_back(e); });
}

int HomePageFixture::Count(const std::string& event) const {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise; names have to match in full.
  for (const auto& e : events) n += e == event;
  return n;
}

}  // namespace test_support
