// The hero's damage entry in the whole game: a hit that is not dodged plays the medium haptic
// (when the settings' vibration switch is on) and the hit sound, also when the reductions take it
// to nothing; only a hit that keeps some damage lowers the hero's health.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/att_group.h"
#include "battle_ui/screens_bridge.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "engine/audio/audio.h"
#include "engine/sdk/device_services.h"
#include "game_battle_fixture.h"

namespace {

class HeroHit : public tools_test::GameBattleFixture {
 protected:
  // One hit of `damage` once the last hit's invincibility is over: (haptics, hit sounds, health lost).
  struct Outcome {
    int haptics, sounds, lost;
    bool operator==(const Outcome&) const = default;
  };
  Outcome Hit(int damage) {
    StepUntil([&] { return !hero()->Model->IsInDamageInvincible; }, 5);
    const int haptics = engine::sdk::Haptics::PlayedCount();
    const int hp = hero()->DataModel->CurrentHp.Value();
    engine::Audio::Get().ClearHistory();
    hero()->GetController<combat::PlayerColliderControl>()->DoMonsterHeart(damage);
    const auto& h = engine::Audio::Get().history();
    return {engine::sdk::Haptics::PlayedCount() - haptics,
            static_cast<int>(std::count_if(h.begin(), h.end(), [](const auto& e) { return e.clip == "PlayerHeart"; })),
            hp - hero()->DataModel->CurrentHp.Value()};
  }
};

TEST_F(HeroHit, AHitPlaysTheHapticByTheSettingsSwitchAndTheSoundEvenWhenReducedToNothing) {
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  auto& settings = battle_ui::ScreensBridge::Current();
  settings.SetVibrationOpen(true);
  EXPECT_EQ(Hit(5), (Outcome{1, 1, 5}));
  settings.SetVibrationOpen(false);
  EXPECT_EQ(Hit(5), (Outcome{0, 1, 5})) << "vibration switched off";
  settings.SetVibrationOpen(true);
  battle::AttGroup::Instance()->AllReduction.Base(100);
  EXPECT_EQ(Hit(5), (Outcome{1, 1, 0})) << "a hit reduced below nothing neither hurts nor heals";
  EXPECT_EQ(Hit(0), (Outcome{0, 0, 0})) << "no hit at all";
}

}  // namespace
