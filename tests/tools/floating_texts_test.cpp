// The battle's floating texts in the game's own battle: damage numbers and info texts come from
// the game's pools as TipsText rows, rise, and go back to their pools after their lifetime.
#include <gtest/gtest.h>

#include "battle/in_game_pool_manager.h"
#include "battle/in_game_tip_text_ui.h"
#include "game_battle_fixture.h"

namespace {

class FloatingTexts : public tools_test::GameBattleFixture {};

TEST_F(FloatingTexts, DamageAndInfoTextsArePooledTipsTexts) {
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  battle::InGameTipTextUI* tips = battle::InGameTipTextUI::Instance();
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  ASSERT_NE(tips, nullptr);
  ASSERT_NE(pools, nullptr);
  const struct {
    const char* pool;
    battle::IFloatingText* shown;
    const char* text;
    engine::Color color;
  } cases[] = {
      {"HeartText", tips->DamageMonsterText({1, 1}, 42, true), "42", battle::InGameTipTextUI::CritColor},
      {"InfoText", tips->ShowInfoText({2, 1}, "Dodge", engine::Color::White()), "Dodge", engine::Color::White()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pool);
    auto* text = dynamic_cast<battle::TipsText*>(c.shown);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ShownText(), c.text);
    EXPECT_EQ(text->ShownColor(), c.color);
    EXPECT_EQ(text->transform()->parent(), pools->GetRootTransform(c.pool));
    EXPECT_TRUE(text->gameObject()->activeSelf());
  }
  EXPECT_TRUE(StepUntil([&] {
    for (const auto& c : cases)
      if (dynamic_cast<battle::TipsText*>(c.shown)->gameObject()->activeSelf()) return false;
    return true;
  }, 3)) << "each text goes back to its pool after its lifetime";
}

}  // namespace
