// The first run ever opens with the first-entry animation: the battle music stops while it plays
// and goes on when it ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "framework/app.h"
#include "framework/audio_manager.h"
#include "game_battle_fixture.h"

namespace {

class FirstEntryAnim : public tools_test::GameBattleFixture {};

TEST_F(FirstEntryAnim, TheMusicStopsForTheAnimationAndGoesOnWhenItEnds) {
  framework::App::Instance().GameStatic().PlayTime.Value(0);  // this run is the first ever
  ASSERT_NE(EnterNormal(), nullptr);
  engine::GameObject* anim = nullptr;
  for (engine::Transform* c : game()->transform()->children())
    if (c->gameObject()->name() == "FirstEnterAnim") anim = c->gameObject();
  ASSERT_NE(anim, nullptr) << "the animation stands under the battle element";
  auto* audio = framework::AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->IsBgmPlaying()) << "silent while it plays";
  StepSeconds(2.7f);
  EXPECT_TRUE(audio->IsBgmPlaying()) << "the battle music goes on";
  ASSERT_NE(audio->BgmClip(), nullptr);
  EXPECT_EQ(audio->BgmClip()->name(), "BattleBGM");
}

}  // namespace
