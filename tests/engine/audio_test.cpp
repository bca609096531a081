/*
 * Drives the engine's audio from requests to results: clips are looked up by name, handed to the
 * music, loop and one-shot calls, and checked through the playing state and the history of
 * requests. The fixture takes over the console sink, so an empty line list means that no warning
 * or error was logged. Most playback tests use the silent back end, where time passes only as
 * frames are stepped; one switches to the mixer. The others check the history ring on its own, the
 * clip descriptions, the samples made from them, and that sound state ends with its engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/console.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class AudioTest : public test_support::EngineFixture {
 protected:
  // The driver is named before the base set-up, so that SDL audio opened from then on finds the
  // dummy one. The sink captures this fixture and therefore has to be put back in TearDown.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // as headless runs and CTest have it
    EngineFixture::SetUp();
    previous_ = Console::SetSink([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Info) lines.emplace_back(text);
    });
    audio = &Audio::Get();
  }
  void TearDown() override {
    Console::SetSink(previous_);
    EngineFixture::TearDown();
  }
  std::vector<AudioEvent::Kind> Kinds() const {
    std::vector<AudioEvent::Kind> out;
    for (const auto& e : audio->history()) out.push_back(e.kind);
    return out;
  }

  // Not owned: it points at the current engine's audio, and a test that replaces the engine has to
  // set it again.
  Audio* audio = nullptr;
  std::vector<std::string> lines;
  Console::Sink previous_;
};

using K = AudioEvent::Kind;

TEST_F(AudioTest, HeadlessSoundIsSilentAndRecordsMusicAndLoops) {
  EXPECT_EQ(audio->backend(), AudioBackendKind::Null);
  AudioClipRef bgm = audio->Clip("BattleBGM");
  audio->PlayMusic(bgm, 0.5f);
  EXPECT_TRUE(audio->IsMusicPlaying());
  StepSeconds(60);  // looping music goes on past its end
  EXPECT_TRUE(audio->IsMusicPlaying());
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
  EXPECT_EQ(audio->musicClip(), bgm);  // kept, so the music can be played again
  audio->StopMusic();                  // already stopped: nothing more is recorded

  AudioClipRef steps = audio->Clip("HeroMove");
  audio->PlayLoop(steps);
  EXPECT_TRUE(audio->IsLoopPlaying());
  audio->StopLoop();
  EXPECT_FALSE(audio->IsLoopPlaying());
  EXPECT_EQ(audio->loopClip(), nullptr);
  audio->PlayMusic(nullptr);  // nothing to play: ignored
  audio->PlayLoop(nullptr);

  // The exact list also proves what leaves no entry: the second StopMusic and the two null
  // requests.
  EXPECT_EQ(Kinds(), (std::vector<K>{K::MusicPlay, K::MusicStop, K::LoopPlay, K::LoopStop}));
  EXPECT_EQ(audio->history().front().clip, "BattleBGM");
  EXPECT_FLOAT_EQ(audio->history().front().volume, 0.5f);
  EXPECT_TRUE(lines.empty());
}

TEST_F(AudioTest, OneShotsEndWithTheirClipAndShareAPoolOfChannels) {
  AudioClipRef tap = audio->Clip("ButtonTap");
  SoundHandle first = audio->PlayOneShot(tap);
  ASSERT_TRUE(first);
  EXPECT_TRUE(audio->IsPlaying(first));
  // The extra 0.05 s carries the clock past the clip's end, however the length falls between
  // frames.
  StepSeconds(tap->length() + 0.05f);  // by the real game clock
  EXPECT_FALSE(audio->IsPlaying(first));

  // Every channel busy: the next one-shot cuts the oldest, whose handle goes stale.
  AudioClipRef win = audio->Clip("GameWin");
  std::vector<SoundHandle> handles;
  // No frame is stepped while the channels fill, so none of these sounds ends by itself and the
  // next request has to take a channel from one of them.
  for (int i = 0; i < Audio::kOneShotChannels; ++i) handles.push_back(audio->PlayOneShot(win));
  EXPECT_EQ(audio->PlayingOneShots(), Audio::kOneShotChannels);
  SoundHandle extra = audio->PlayOneShot(win);
  // The new sound has the same channel number as the oldest handle, so the number alone can't tell
  // them apart: the old handle must read as finished while the new one plays.
  EXPECT_EQ(extra.channel, handles[0].channel);
  EXPECT_FALSE(audio->IsPlaying(handles[0]));
  EXPECT_TRUE(audio->IsPlaying(extra));
  audio->StopOneShot(handles[0]);  // stale: must not cut the new sound
  EXPECT_TRUE(audio->IsPlaying(extra));
  audio->StopOneShot(extra);
  EXPECT_FALSE(audio->IsPlaying(extra));
  // Only the extra sound was stopped; those from handles[1] onward still play.
  EXPECT_EQ(audio->PlayingOneShots(), Audio::kOneShotChannels - 1);
  audio->StopAll();
  EXPECT_EQ(audio->PlayingOneShots(), 0);
  EXPECT_EQ(audio->history().back().kind, K::OneShotStop);
  EXPECT_EQ(audio->history().back().clip, "GameWin");
}

// The history keeps the last requests in order as it goes round, and starts afresh when cleared.
TEST(AudioHistoryRing, KeepsTheLastRequestsOldestFirstAsItGoesRound) {
  // Room for four events. Six additions, a to f, push out a and b and leave "cdef".
  AudioHistory h(4);
  auto names = [&h] {
    std::string out;
    for (const AudioEvent& e : h) out += e.clip;
    return out;
  };
  EXPECT_TRUE(h.empty());
  for (const char* clip : {"a", "b", "c"}) h.Add(AudioEvent::Kind::OneShot, clip, 1, 0);
  EXPECT_EQ(names(), "abc");
  for (const char* clip : {"d", "e", "f"}) h.Add(AudioEvent::Kind::OneShot, clip, 1, 0);
  EXPECT_EQ(names(), "cdef");
  EXPECT_EQ(h.front().clip, "c");
  EXPECT_EQ(h.back().clip, "f");
  EXPECT_EQ(h.size(), 4u);
  h.clear();
  EXPECT_TRUE(h.empty());
  for (const char* clip : {"g", "h"}) h.Add(AudioEvent::Kind::MusicPlay, clip, 0.5f, 2);
  EXPECT_EQ(names(), "gh");
  // Five events since the clearing, so only g drops out. The front is then h, added as music at
  // half volume, which shows that kind and volume stay with their clip name.
  for (const char* clip : {"i", "j", "k"}) h.Add(AudioEvent::Kind::OneShot, clip, 1, 0);
  EXPECT_EQ(names(), "hijk");
  EXPECT_EQ(h.front().kind, AudioEvent::Kind::MusicPlay);
  EXPECT_FLOAT_EQ(h.front().volume, 0.5f);
}

TEST_F(AudioTest, TheClipLibraryBuildsEveryClip) {
  ASSERT_TRUE(audio->LoadClipLibrary());
  // The message is built only when the check fails, so front() isn't reached with an empty list.
  EXPECT_TRUE(lines.empty()) << lines.front();
  for (const char* name : {"ButtonTap", "GetCrystal", "PlayerHeart", "GameWin", "HeroMove", "HomeBGM", "BattleBGM"}) {
    AudioClipRef c = audio->Clip(name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), name);
    EXPECT_GT(c->length(), 0.02f) << name;
    EXPECT_EQ(audio->Clip(name), c);  // built once
  }
  EXPECT_GT(audio->Clip("BattleBGM")->length(), 10.0f);
  EXPECT_TRUE(lines.empty());

  // A name nobody described still plays, with one warning however often it is asked for.
  AudioClipRef blip = audio->Clip("NoSuchClip");
  audio->Clip("NoSuchClip");
  ASSERT_NE(blip, nullptr);
  EXPECT_GT(blip->length(), 0.0f);
  // The list was empty just before the two lookups, so the single line is the warning of the first
  // one.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("NoSuchClip"), std::string::npos);
  // FromName is called directly here, past the audio's own lookup, so equal samples come from the
  // name and not from a shared clip.
  EXPECT_EQ(AudioClip::FromName("NoSuchClip")->samples(), blip->samples());  // the same on every run
}

TEST_F(AudioTest, DescriptionsAreCheckedAndBadEntriesReported) {
  struct Case {
    const char* description;
    // A piece of the expected message, not the whole of it.
    const char* reason;  // empty: valid
  };
  const Case cases[] = {
      {R"({"wave": "sine", "frequency": 440, "duration": 0.5})", ""},
      {R"({"notes": "C4 Eb4 F#4:2 -:0.5 B3", "tempo": 240})", ""},
      {R"({"layers": [{"wave": "noise", "duration": 0.1}, {"notes": "A4"}]})", ""},
      {R"({"wave": "organ"})", "unknown wave"},
      {R"({"frequency": "high"})", "must be a number"},
      {R"({"volume": 2})", "'volume' must be between"},
      {R"({"notes": "H4"})", "bad note"},
      {R"({"notes": "C4:x"})", "bad beat count"},
      {R"({"notes": ""})", "no note"},
      {R"({"duration": 100, "repeat": 2})", "longer than"},
      {R"({"layers": []})", "'layers'"},
      {R"([1, 2])", "JSON object"},
  };
  for (const Case& c : cases) {
    std::string error;
    const bool ok = AudioClip::Check(nlohmann::json::parse(c.description), error);
    // An empty reason means the check must pass; otherwise it must fail and the error must contain
    // the reason.
    EXPECT_EQ(ok, std::string(c.reason).empty()) << c.description;
    if (!ok) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << c.description << ": " << error;
    }
  }

  // A library with one bad entry keeps the good ones and names the bad one.
  const auto library = nlohmann::json::parse(R"({"clips": {"Good": {"notes": "A4"}, "Bad": {"wave": "organ"}}})");
  // One bad entry doesn't fail the library as a whole, but a document of the wrong form, such as
  // the array below, does.
  EXPECT_TRUE(audio->AddClipLibrary(library, "test"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("'Bad'"), std::string::npos);
  EXPECT_FALSE(audio->AddClipLibrary(nlohmann::json::parse("[]"), "test"));
}

TEST_F(AudioTest, ToneAndTuneTimingAndPitch) {
  std::string error;
  // One second of A4 (440 Hz): about 880 sign changes.
  AudioClipRef a4 = AudioClip::FromDescription("a", nlohmann::json::parse(R"({"notes": "A4:2", "tempo": 120})"), error);
  ASSERT_NE(a4, nullptr) << error;
  // At tempo 120 a beat lasts 0.5 s, so the two beats of "A4:2" make 1 s.
  EXPECT_NEAR(a4->length(), 1.0f, 1e-3f);
  int changes = 0;
  const auto& s = a4->samples();
  // A sine crosses zero twice a cycle, so 440 cycles give 880 changes. A sample of exactly 0
  // counts as positive, and the tolerance of 4 covers the ends.
  for (size_t i = 1; i < s.size(); ++i) changes += (s[i - 1] < 0) != (s[i] < 0);
  EXPECT_NEAR(changes, 880, 4);
  // A rest is silence; layers last as long as the longest.
  AudioClipRef mix = AudioClip::FromDescription(
      "m", nlohmann::json::parse(R"({"layers": [{"notes": "- A4", "tempo": 60}, {"duration": 0.5}]})"), error);
  ASSERT_NE(mix, nullptr) << error;
  EXPECT_NEAR(mix->length(), 2.0f, 1e-3f);
  // At 0.75 s the plain tone has ended (0.5 s) and the tune is still in its rest, which at tempo
  // 60 lasts until 1 s, so the mix must be exactly 0.
  EXPECT_EQ(mix->samples()[AudioClip::kSampleRate * 3 / 4], 0);

  // The WAVE form: a 44-byte header, then the samples.
  const auto wav = a4->ToWav();
  // Two bytes a sample.
  ASSERT_EQ(wav.size(), 44 + s.size() * 2);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(wav[22], 1);                                   // mono
  // The sample rate is stored low byte first from byte 24. Only its lower two bytes are read, so
  // the expected value is masked to match.
  EXPECT_EQ(wav[24] | (wav[25] << 8), AudioClip::kSampleRate & 0xFFFF);
}

TEST_F(AudioTest, TheMixerBackEndPlaysOnTheDummyDevice) {
  // SDL's dummy driver accepts sound without hardware: the SDL2_mixer path runs for real.
  ASSERT_TRUE(audio->UseBackend(AudioBackendKind::Mixer));
  EXPECT_EQ(audio->backend(), AudioBackendKind::Mixer);
  audio->PlayMusic(audio->Clip("HomeBGM"), 0.3f);
  SoundHandle tap = audio->PlayOneShot(audio->Clip("ButtonTap"));
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_TRUE(tap);
  audio->SetMasterVolume(0.5f);
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
  // Switching back while the sink still collects lets a complaint made on leaving the mixer show
  // up in the check below.
  EXPECT_TRUE(audio->UseBackend(AudioBackendKind::Null));
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AudioTest, SoundBelongsToOneEngineContext) {
  audio->PlayMusic(audio->Clip("HomeBGM"));
  engine_.reset();
  // Current() can answer null, so it is the call to ask while no engine exists.
  EXPECT_EQ(Audio::Current(), nullptr);
  engine_ = std::make_unique<Engine>();
  Audio& fresh = Audio::Get();
  EXPECT_FALSE(fresh.IsMusicPlaying());
  EXPECT_TRUE(fresh.history().empty());
  // The old pointer went stale with the first engine.
  audio = &fresh;
}

}  // namespace
