// The stored music and sound switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preference_store.h"
#include "framework/analytics_outlet.h"
#include "framework/audio_manager_model.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

class AudioSwitches : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The sink captures this fixture, so the one it replaces is kept for TearDown to put back
    // before the fixture goes away.
    previous = AnalyticsOutlet::SetSink([this](std::string_view e) { events.emplace_back(e); });
  }
  void TearDown() override {
    AnalyticsOutlet::SetSink(previous);
    EngineFixture::TearDown();
  }
  engine::PreferenceStore& Store() { return *engine().Preferences(); }

  std::vector<std::string> events;
  AnalyticsOutlet::Sink previous;
};

TEST_F(AudioSwitches, FirstStartHasBothOnAndStoresNothing) {
  AudioManagerModel model;
  EXPECT_TRUE(model.IsBgmOpen());
  EXPECT_TRUE(model.IsSoundOpen());
  // Setting the state already in force is no change: no key is written and no event goes out.
  model.SetIsSoundOpen(true);
  model.SetIsBgmOpen(true);
  EXPECT_FALSE(Store().HasKey("SoundOpenKey"));
  EXPECT_FALSE(Store().HasKey("BGMOpenKey"));
  EXPECT_TRUE(events.empty());
}

TEST_F(AudioSwitches, ChangesAreStoredReportedAndSurviveARestart) {
  {
    AudioManagerModel model;
    std::vector<bool> switches;
    model.OnBGMSwitch.Add([&](bool on) { switches.push_back(on); });
    model.SetIsBgmOpen(false);
    model.SetIsSoundOpen(false);
    model.SetIsBgmOpen(true);
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
    // Only switching off is reported: off, off, on gives two events, while the music listener
    // hears both of its own changes.
    EXPECT_EQ(events, (std::vector<std::string>{"MusicOff", "SoundOff"}));
  }
  // The first model is gone by now, so what the new one reads can only come from the store.
  Restart();
  AudioManagerModel reread;
  EXPECT_TRUE(reread.IsBgmOpen());
  EXPECT_FALSE(reread.IsSoundOpen());
}

}  // namespace
