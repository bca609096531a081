// The hero's effects in the whole game: the level badge, the level-up and entry effects, the move
// arrow and the trails come from the hero's templates and follow the run.
#include <gtest/gtest.h>

#include "battle/in_game_tip_text_ui.h"
#include "combat/main_player.h"
#include "combat/player_views.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game_battle_fixture.h"

namespace {

class HeroEffects : public tools_test::GameBattleFixture {
 protected:
  engine::GameObject* Part(const char* path) {
    engine::Transform* t = hero()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
};

TEST_F(HeroEffects, TheBadgeTheEntryAndLevelUpEffectsAndTheTrailsShow) {
  ASSERT_NE(EnterNormal(), nullptr);
  ASSERT_NE(Part("MoveArrow/Arrow"), nullptr);
  EXPECT_NE(Part("MoveArrow/Arrow")->GetComponent<engine::SpriteRenderer>(), nullptr) << "the arrow is drawn";
  engine::GameObject* badge = Part("Effects/Level");
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->GetComponent<battle::WorldText>(), nullptr);
  EXPECT_EQ(badge->GetComponent<battle::WorldText>()->Text, "lv.1");
  ASSERT_NE(Part("Effects/TrailMove"), nullptr);
  EXPECT_TRUE(Part("Effects/TrailMove")->activeSelf());
  ASSERT_NE(Part("Effects/TrailAlchemist"), nullptr);
  EXPECT_FALSE(Part("Effects/TrailAlchemist")->activeSelf()) << "only the poison-fog hero leaves it";

  StartPlaying();  // the normal mode plays the entry effect after the weapon pick
  engine::GameObject* display = Part("Effects/Display");
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->activeSelf());
  EXPECT_NE(display->GetComponent<engine::ParticleEmitter>(), nullptr);
  StepSeconds(1.1f);
  EXPECT_FALSE(display->activeSelf());

  hero()->DataModel->Level.Value(2);
  EXPECT_EQ(badge->GetComponent<battle::WorldText>()->Text, "lv.2");
  engine::GameObject* levelUp = Part("Effects/LevelUp");
  ASSERT_NE(levelUp, nullptr);
  EXPECT_TRUE(levelUp->activeSelf());
  StepSeconds(1.6f);
  EXPECT_FALSE(levelUp->activeSelf());
}

}  // namespace
