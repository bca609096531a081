// The battle's sound cues reach the audio layer (the silent back-end keeps what was asked).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/in_game_audio.h"
#include "engine/audio/audio.h"
#include "framework/audio_manager.h"
#include "support/battle_fixture.h"

namespace {

using battle::InGameAudio;

// Each test gets a fresh InGameAudio on its own object. The history is cleared last, so any sound
// asked for while the battle fixture and that object are set up cannot be counted as a cue.
class BattleSoundTest : public test_support::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    manager_ = framework::AudioManager::Instance();
    cues_ = engine::GameObject::Create("Audio")->AddComponent<InGameAudio>();
    engine::Audio::Get().ClearHistory();
  }
  framework::AudioManager* manager_ = nullptr;
  InGameAudio* cues_ = nullptr;
};

TEST_F(BattleSoundTest, EveryCuePlaysItsClipOnce) {
  struct Case {
    std::function<void(InGameAudio&)> play;
    const char* clip;
    float volume;
  };
  // Melee has two rows because its flag picks the clip: true plays "BeWave", false plays "BeStub".
  // GetCrystal is the one cue that is not at full volume; it is expected at 0.3.
  const Case cases[] = {
      {[](InGameAudio& a) { a.PlayBeMeleeAttack(true); }, "BeWave", 1},
      {[](InGameAudio& a) { a.PlayBeMeleeAttack(false); }, "BeStub", 1},
      {[](InGameAudio& a) { a.PlayBeShoot(); }, "BeShoot", 1},
      {[](InGameAudio& a) { a.PlayGetCrystal(); }, "GetCrystal", 0.3f},
      {[](InGameAudio& a) { a.PlayLevelUp(); }, "LevelUp", 1},
      {[](InGameAudio& a) { a.PlayPickUpReward(); }, "PickUpReward", 1},
      {[](InGameAudio& a) { a.PlayAbsorbStone(); }, "AbsorbStone", 1},
      {[](InGameAudio& a) { a.PlayOpenBox(); }, "OpenBox", 1},
      {[](InGameAudio& a) { a.PlayGetBox(); }, "GetBox", 1},
      {[](InGameAudio& a) { a.PlayPickUpSupplyStone(); }, "PickUpSupplyStone", 1},
      {[](InGameAudio& a) { a.PlayPlayerHeart(); }, "PlayerHeart", 1},
      {[](InGameAudio& a) { a.PlayWeaponMerge(); }, "WeaponMerge", 1},
      {[](InGameAudio& a) { a.PlayGameWin(); }, "GameWin", 1},
      {[](InGameAudio& a) { a.PlayGameFailed(); }, "GameFailed", 1},
      {[](InGameAudio& a) { a.PlayLockShopItem(); }, "LockShopItem", 1},
  };
  for (const Case& c : cases) {
    // The history adds up across cues, so without this clear the second row would find two events
    // and the size check would fail.
    engine::Audio::Get().ClearHistory();
    c.play(*cues_);
    const auto& history = engine::Audio::Get().history();
    // This has to be an ASSERT: back() on an empty history is undefined, so the test must stop
    // here when a cue played nothing.
    ASSERT_EQ(history.size(), 1u) << c.clip;
    EXPECT_EQ(history.back().kind, engine::AudioEvent::Kind::OneShot);
    EXPECT_EQ(history.back().clip, c.clip);
    EXPECT_FLOAT_EQ(history.back().volume, c.volume) << c.clip;
  }
}

TEST_F(BattleSoundTest, WithSoundSwitchedOffNoCuePlays) {
  // The switch sits on the audio manager's model, not on the cue component, so the cues must obey
  // it without being told themselves.
  manager_->Model->SetIsSoundOpen(false);
  cues_->PlayGameWin();
  cues_->PlayGetCrystal();
  EXPECT_TRUE(engine::Audio::Get().history().empty());
}

}  // namespace
