// Music and effects follow the player's stored switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/preference_store.h"
#include "framework/audio_manager.h"
#include "framework/pool_manager.h"
#include "framework/ui_components.h"
#include "engine/scene.h"
#include "framework/analytics_outlet.h"
#include "framework/audio_manager_model.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

class AudioSwitches : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previous = AnalyticsOutlet::SetSink([this](std::string_view e) { events.emplace_back(e); });
  }
  void TearDown() override {
    // Put back before the engine is torn down, so nothing logged from then on reaches the events
    // of a dying fixture.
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
  // Both switches are on already, so these calls must leave the store without keys and the events
  // empty.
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
    // Switching music on again notifies the model's listeners but adds no analytics event.
    EXPECT_EQ(events, (std::vector<std::string>{"MusicOff", "SoundOff"}));
  }
  Restart();
  AudioManagerModel reread;
  EXPECT_TRUE(reread.IsBgmOpen());
  EXPECT_FALSE(reread.IsSoundOpen());
}

using Kind = engine::AudioEvent::Kind;

// Adds playback to the switch fixture: three clips, the shared manager and the engine's audio
// history, which the tests count to tell a real start from a refused one.
class AudioPlayback : public AudioSwitches {
 protected:
  void SetUp() override {
    AudioSwitches::SetUp();
    RegisterFrameworkUIComponents();
    audio = &engine::Audio::Get();
    a = audio->Clip("HomeBGM");
    b = audio->Clip("BattleBGM");
    tap = audio->Clip("ButtonTap");
    manager = AudioManager::Instance();
    // Cleared last, so that the counts start from zero whatever the setup itself caused.
    audio->ClearHistory();
  }
  // Counts events since the last ClearHistory, so a test compares running totals rather than
  // single calls.
  int Count(Kind kind) const {
    int n = 0;
    for (const auto& e : audio->history()) n += e.kind == kind ? 1 : 0;
    return n;
  }
  // A pool manager with the sound-point pool, as a scene declares it.
  PoolManager* MakePools() {
    auto* o = engine::GameObject::Create("Pools");
    return o->AddComponent<PoolManager>(std::vector<ObjectPoolInfo>{
        {"framework::SoundPoint", ObjectTemplate::FromPath("Audio/SoundPoint"), 2}});
  }

  // Counts the points in use by walking the active scene's roots; one that is inactive or
  // disabled, as after its return to the pool, is left out.
  int ActivePoints() {
    int n = 0;
    for (engine::GameObject* root : engine().ActiveScene()->GetRootGameObjects())
      for (SoundPoint* p : root->GetComponentsInChildren<SoundPoint>(false)) n += p->isActiveAndEnabled() ? 1 : 0;
    return n;
  }

  engine::Audio* audio = nullptr;
  engine::AudioClipRef a, b, tap;
  AudioManager* manager = nullptr;
};

TEST_F(AudioPlayback, MusicOffChangesTheClipSilentlyAndMusicOnPlaysIt) {
  manager->PlayBGM(a, 1);
  EXPECT_TRUE(audio->IsMusicPlaying());
  manager->Model->SetIsBgmOpen(false);
  EXPECT_FALSE(audio->IsMusicPlaying());
  // With music off the request is still remembered: the clip becomes b while the source stays
  // disabled and nothing sounds.
  manager->PlayBGM(b, 1);
  EXPECT_EQ(manager->BgmClip(), b);
  EXPECT_FALSE(manager->IsBgmSourceEnabled());
  EXPECT_FALSE(audio->IsMusicPlaying());

  manager->Model->SetIsBgmOpen(true);
  EXPECT_FALSE(audio->IsMusicPlaying());  // switching on plays nothing by itself
  // The clip is b already, but it is not playing, so asking for it again must start it.
  manager->PlayBGM(b, 1);
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_EQ(audio->musicClip(), b);
}

TEST_F(AudioPlayback, TheSameMusicGoesOnWithoutRestarting) {
  manager->PlayBGM(a, 1);
  manager->PlayBGM(a, 1);
  // A null clip is ignored: it neither stops the music nor replaces a, which is why ContinueBGM
  // can bring a back below.
  manager->PlayBGM(nullptr, 1);
  EXPECT_EQ(Count(Kind::MusicPlay), 1);
  manager->StopBGM();
  EXPECT_FALSE(audio->IsMusicPlaying());
  manager->ContinueBGM();
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_EQ(audio->musicClip(), a);
}

TEST_F(AudioPlayback, EffectsLiveOnPooledPointsForTheirLifetime) {
  PoolManager* pools = MakePools();
  manager->PlaySoundEffect(b, 0.5f, 1);  // a long clip, cut when its point goes back
  ASSERT_EQ(Count(Kind::OneShot), 1);
  engine::Transform* holder = pools->GetRootTransform("framework::SoundPoint");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(ActivePoints(), 1);
  // 0.6 seconds is just past the 0.5 second lifetime, so the point has to be back by now.
  StepSeconds(0.6f);
  EXPECT_EQ(Count(Kind::OneShotStop), 1);  // back in its pool, its clip cut
  EXPECT_EQ(ActivePoints(), 0);

  manager->Model->SetIsSoundOpen(false);
  manager->PlaySoundEffect(tap, 0.5f, 1);
  // The count is still the 1 from the first effect, so the refused one never reached the audio.
  EXPECT_EQ(Count(Kind::OneShot), 1);  // refused: no point is taken
}

TEST_F(AudioPlayback, EffectsPlayAndAreCutAlsoWithoutAPool) {
  manager->PlaySoundEffect(b, 0.5f, 1);
  EXPECT_EQ(Count(Kind::OneShot), 1);
  // No pool manager was made in this test, yet the 0.5 second lifetime still ends the clip.
  StepSeconds(0.6f);
  EXPECT_EQ(Count(Kind::OneShotStop), 1);
}

TEST_F(AudioPlayback, TheLoopStartsOncePerClipUntilStopped) {
  manager->PlayLoopSound(tap);
  // The same clip is looping already, so this call adds no LoopPlay; after StopLoopSound the same
  // call does, which gives 2.
  manager->PlayLoopSound(tap);
  EXPECT_EQ(Count(Kind::LoopPlay), 1);
  manager->StopLoopSound();
  manager->PlayLoopSound(tap);
  EXPECT_EQ(Count(Kind::LoopPlay), 2);
  EXPECT_TRUE(audio->IsLoopPlaying());
  manager->Model->SetIsSoundOpen(false);  // playing effects go on, new ones are refused
  EXPECT_TRUE(audio->IsLoopPlaying());
  manager->StopLoopSound();
  // The switch is still off, so once the old loop has been stopped this request cannot start
  // another.
  manager->PlayLoopSound(tap);
  EXPECT_FALSE(audio->IsLoopPlaying());
}

}  // namespace
