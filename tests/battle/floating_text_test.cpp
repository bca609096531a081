// Floating texts: damage numbers, the hero's health changes and dodges, gain tips and their motion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/in_game_tip_text_ui.h"
#include "engine/object.h"
#include "framework/wrapper_data.h"
#include "support/battle_fixture.h"

namespace {

using battle::InGameTipTextUI;
using battle::IFloatingText;
using engine::Color;
using engine::Vec2;
using nlohmann::json;

// Describes a prefab with two components, a WorldText and the tip script. The one argument serves
// as both the object's name and the script's type.
json Tip(const char* type) {
  return {{"name", type}, {"components", {{{"type", "WorldText"}, {"size", 0.4}}, {{"type", type}}}}};
}

// Sets up a tip layer with small pools and a hero it listens to. The pool name and the tip type
// are separate: both "HeartText" and "InfoText" hold TipsText objects.
class FloatingTextTest : public test_support::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    MakePools({{"HeartText", Tip("TipsText"), 4},
               {"InfoText", Tip("TipsText"), 2},
               {"CoinTipsText", Tip("CoinTipsText"), 2},
               {"CrystalTipsText", Tip("CrystalTipsText"), 2},
               {"AttTipsText", Tip("AttTipsText"), 2}});
    ui_ = engine::GameObject::Create("TipTextUI")->AddComponent<InGameTipTextUI>();
    hero_ = engine::GameObject::Create("Hero");
    hero_->transform()->setPosition({2, 3});
    // The layer is handed the addresses of hp_ and dodge_, so a test only has to change the health
    // or raise the event for a text to appear.
    ui_->SetPlayer(hero_->transform(), &hp_, &dodge_);
  }

  // The texts of a pool now on show, in the order they were taken.
  std::vector<IFloatingText*> Shown(const char* pool) {
    std::vector<IFloatingText*> result;
    engine::Transform* root = battle::InGamePoolManager::Instance()->GetRootTransform(pool);
    for (engine::Transform* child : root->children()) {
      // Texts waiting in the pool are inactive children of the same root and are passed over.
      if (child->gameObject()->activeSelf()) result.push_back(child->gameObject()->GetComponent<IFloatingText>());
    }
    return result;
  }

  InGameTipTextUI* ui_ = nullptr;
  engine::GameObject* hero_ = nullptr;
  // Starts at 45, so the first change a test makes is measured from there.
  framework::WrapperData<int> hp_{45};
  framework::Event<> dodge_;
};

TEST_F(FloatingTextTest, DamageNumbersAreWhiteOrYellowForACriticalHit) {
  IFloatingText* crit = ui_->DamageMonsterText({1, 1}, 250, true);
  ASSERT_NE(crit, nullptr);
  EXPECT_EQ(crit->ShownText(), "250");
  // The extra parentheses stop the macro from taking the commas inside the braces as argument
  // separators.
  EXPECT_EQ(crit->ShownColor(), (Color{1, 0.92156863f, 0.015686275f, 1}));
  IFloatingText* normal = ui_->DamageMonsterText({1, 1}, 250, false);
  EXPECT_EQ(normal->ShownColor(), Color::White());
}

TEST_F(FloatingTextTest, TheHerosHealthChangesAndDodgesFloat) {
  // The text shows the size of the change without a sign, 45 - 40 = 5; the colour alone tells a
  // loss in red from a gain in green.
  hp_.Value(40);  // a hit of 5
  auto shown = Shown("HeartText");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->ShownText(), "5");
  EXPECT_EQ(shown[0]->ShownColor(), (Color{1, 0, 0, 1}));
  hp_.Value(45);  // a heal of 5
  shown = Shown("HeartText");
  // No time has passed since the hit, so its text is still on show and the heal comes second.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->ShownText(), "5");
  EXPECT_EQ(shown[1]->ShownColor(), (Color{0, 1, 0, 1}));
  hp_.Value(45);  // no change: nothing
  EXPECT_EQ(Shown("HeartText").size(), 2u);
  dodge_.Invoke();
  shown = Shown("InfoText");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->ShownText(), "Dodge");
  EXPECT_EQ(shown[0]->ShownColor(), Color::White());
  // A disabled tip layer listens to nothing.
  ui_->setEnabled(false);
  // From 45 to 10 would show a third text if the layer were still listening.
  hp_.Value(10);
  EXPECT_EQ(Shown("HeartText").size(), 2u);
}

TEST_F(FloatingTextTest, ATextRisesFadesAndGoesBackAfterItsLifetime) {
  IFloatingText* tip = ui_->DamageMonsterText({1, 1}, 12, false);
  ASSERT_NE(tip, nullptr);
  EXPECT_FLOAT_EQ(tip->TipTransform()->localScale.x, 0.8f);
  // At 0.3 s the text has grown from 0.8 to full size and is still opaque. By 0.75 s it has shrunk
  // back to 0.8 and faded out, but its object stays active until the lifetime ends.
  StepSeconds(0.3f);
  const Vec2 drift = tip->TipTransform()->position() - Vec2{1, 1};
  // The drift may go either way on both axes, so only its size is limited; the extra 1e-4 allows
  // for float error.
  EXPECT_LE(std::fabs(drift.x), 0.3f + 1e-4f);
  EXPECT_LE(std::fabs(drift.y), 0.3f + 1e-4f);
  EXPECT_NEAR(tip->TipTransform()->localScale.x, 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(tip->GroupAlpha(), 1.0f);
  StepSeconds(0.45f);
  EXPECT_NEAR(tip->TipTransform()->localScale.x, 0.8f, 0.01f);
  EXPECT_FLOAT_EQ(tip->GroupAlpha(), 0.0f);
  EXPECT_TRUE(tip->TipTransform()->gameObject()->activeSelf());
  // Brings the total to 0.3 + 0.45 + 0.5 = 1.25 s, just past the lifetime.
  StepSeconds(0.5f);
  EXPECT_FALSE(tip->TipTransform()->gameObject()->activeSelf());  // back in "HeartText" after 1.2 s
}

TEST_F(FloatingTextTest, ARisingTipFinishesWhenTheServiceIsSwitchedOffAndStopsWithItsObject) {
  IFloatingText* tip = ui_->DamageMonsterText({1, 1}, 12, false);
  ASSERT_NE(tip, nullptr);
  StepSeconds(0.3f);
  // Switched off in mid-flight at 0.3 s, the layer must not hold up the text: at 0.75 s it has the
  // same end size and alpha as in the test above.
  ui_->setEnabled(false);
  StepSeconds(0.45f);
  EXPECT_NEAR(tip->TipTransform()->localScale.x, 0.8f, 0.01f);
  EXPECT_FLOAT_EQ(tip->GroupAlpha(), 0.0f);
  ui_->setEnabled(true);

  // A text put away while it rises stays where it stopped, even when it is shown again unanimated.
  IFloatingText* other = ui_->DamageMonsterText({0, 0}, 5, false);
  ASSERT_NE(other, nullptr);
  StepSeconds(0.1f);
  engine::GameObject* object = other->TipTransform()->gameObject();
  // Deactivating the object 0.1 s into the rise ends its motion for good, unlike disabling the
  // layer.
  object->SetActive(false);
  const Vec2 stopped = other->TipTransform()->position();
  StepSeconds(0.1f);
  // Activated directly and not through the layer, so no new motion starts.
  object->SetActive(true);
  StepSeconds(0.2f);
  EXPECT_EQ(other->TipTransform()->position(), stopped);
  // Had the motion gone on, the text would be close to full size after its 0.3 s; staying below 1
  // shows that the scale stopped along with the position.
  EXPECT_LT(other->TipTransform()->localScale.x, 1.0f);
}

TEST_F(FloatingTextTest, GainTipsShowTheirAmountAndTheAttributeTipFollowsTheHero) {
  battle::CoinTipsText* coin = ui_->ShowAddCoinTips({0, 0}, 50);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->ShownText(), "+50");
  battle::CrystalTipsText* crystal = ui_->ShowAddCrystalTips({0, 0}, 3);
  ASSERT_NE(crystal, nullptr);
  EXPECT_EQ(crystal->ShownText(), "+3");
  // Takes an attribute id and an amount but no position, since this tip is placed relative to the
  // hero. Id 1 selects the Max HP icon.
  battle::AttTipsText* att = ui_->ShowAddAttTips(1, 12);
  ASSERT_NE(att, nullptr);
  EXPECT_EQ(att->ShownText(), "+12");
  EXPECT_EQ(att->IconName, "Att/MaxHP");
  StepSeconds(0.35f);
  EXPECT_NEAR(att->transform()->localPosition.x, 1.0f, 1e-4f);
  hero_->transform()->setPosition({7, 3});
  // The local offset of 1 is kept while the hero moves, so the tip goes from x = 3 to 7 + 1 = 8.
  EXPECT_NEAR(att->transform()->position().x, 8.0f, 1e-4f);
  // After 1.35 s in all the tip has been put away.
  StepSeconds(1.0f);
  EXPECT_FALSE(att->gameObject()->activeSelf());
}

}  // namespace
