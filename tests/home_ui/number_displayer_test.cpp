// Number displayers count up to a larger number in steps whose speed follows the increase (the
// last 3 units always slow), jump to a smaller one, and pulse while counting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "home_ui/number_displayer.h"
#include "support/engine_fixture.h"

namespace {

using home_ui::IntNumberDisplayer;

class NumberDisplayers : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* o = engine::GameObject::Create("Number");
    text = o->AddComponent<engine::ui::Text>();
    pulse = o->AddComponent<home_ui::NumberScaleAnim>();
    displayer = o->AddComponent<IntNumberDisplayer>();
  }
  // Steps frames until the count ends (or a limit), recording each new text.
  // The first step is written at once, so the sequence starts from the value before the change.
  std::vector<int> Run(int from, float seconds = 5) {
    std::vector<int> seen{from};
    if (std::stoi(text->text()) != from) seen.push_back(std::stoi(text->text()));
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      StepFrames(1);
      const int v = std::stoi(text->text());
      if (v != seen.back()) seen.push_back(v);
    }
    return seen;
  }

  engine::ui::Text* text = nullptr;
  home_ui::NumberScaleAnim* pulse = nullptr;
  IntNumberDisplayer* displayer = nullptr;
};

TEST_F(NumberDisplayers, CountsUpBySpeedAndEndsWithTheLastThreeUnitsSlow) {
  const auto& config = home_ui::NumberDisplayerConfig::Instance();
  const int medium1 = config.GetIntSpeedData(home_ui::DisplaySpeedType::Medium1).Step;
  const int medium2 = config.GetIntSpeedData(home_ui::DisplaySpeedType::Medium2).Step;
  struct Case {
    int from, to, step;  // the first part's step (Slow: 1)
  };
  const Case cases[] = {
      {100, 102, 1},        // one slow count
      {100, 140, medium1},  // Medium1 to 137, then slow
      {100, 150, medium2},  // Medium2 to 147, then slow
  };
  for (const Case& c : cases) {
    displayer->ResetNumber(c.from);
    EXPECT_EQ(text->text(), std::to_string(c.from));
    displayer->Number(c.to);
    const std::vector<int> seen = Run(c.from);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1], c.from + c.step) << c.to;
    EXPECT_EQ(seen.back(), c.to);
    // The first part steps by its own step without passing to - 3; the last three units are slow.
    const size_t slow = seen.size() - std::min<size_t>(3, c.to - c.from);
    for (size_t i = 1; i < slow; ++i) {
      EXPECT_EQ(seen[i] - seen[i - 1], c.step) << c.to;
      EXPECT_LE(seen[i], c.to - 3);
    }
    for (size_t i = slow; i < seen.size(); ++i) EXPECT_EQ(seen[i], c.to - static_cast<int>(seen.size() - 1 - i));
  }
}

TEST_F(NumberDisplayers, ACountThatRunsOutOfTimeJumpsToItsEnd) {
  const auto& medium2 = home_ui::NumberDisplayerConfig::Instance().GetIntSpeedData(home_ui::DisplaySpeedType::Medium2);
  const int reachable = 100 + medium2.Step * static_cast<int>(std::ceil(medium2.Duration / medium2.StepDuration));
  displayer->ResetNumber(100);
  displayer->Number(100000);
  const std::vector<int> seen = Run(100, 8);
  EXPECT_EQ(seen.back(), 100000);
  // From where the time ran out straight into the slow last part (its 99997 is overwritten by the
  // slow part's first step within the same frame).
  const auto slow = std::find(seen.begin(), seen.end(), 99998);
  ASSERT_NE(slow, seen.end());
  EXPECT_LE(*(slow - 1), reachable);
}

TEST_F(NumberDisplayers, ASmallerNumberOrADisabledDisplayerJumpsAndTheSameDoesNothing) {
  displayer->ResetNumber(100);
  displayer->Number(150);
  StepFrames(3);
  EXPECT_TRUE(displayer->IsCounting());
  displayer->Number(100);  // down while counting up: at once, and the count is over
  EXPECT_EQ(text->text(), "100");
  EXPECT_FALSE(displayer->IsCounting());
  StepSeconds(2);
  EXPECT_EQ(text->text(), "100");

  displayer->Number(100);
  EXPECT_FALSE(displayer->IsCounting());
  displayer->setEnabled(false);
  displayer->Number(500);
  EXPECT_EQ(text->text(), "500");
  // Enabled again, it shows its number.
  text->setText("x");
  displayer->setEnabled(true);
  EXPECT_EQ(text->text(), "500");
}

TEST_F(NumberDisplayers, TheTextPulsesFromTheSecondStepOn) {
  displayer->ResetNumber(0);
  displayer->Number(100);
  bool pulsed = false;
  for (int i = 0; i < 60 && !pulsed; ++i) {
    StepFrames(1);
    if (pulse->StepCount() < pulse->_funcTimeToScale) {
      EXPECT_FALSE(pulse->IsPlaying());
    }
    pulsed = pulse->IsPlaying();
  }
  EXPECT_TRUE(pulsed);
  StepSeconds(4);
  EXPECT_FALSE(pulse->IsPlaying());
  EXPECT_NEAR(pulse->transform()->localScale.x, 1.0f, 1e-3f);
}

TEST_F(NumberDisplayers, FractionsCountWithTwoDecimalsAndCurrencyDisplayersCountOverTheirTime) {
  engine::GameObject* o = engine::GameObject::Create("Float");
  auto* t = o->AddComponent<engine::ui::Text>();
  auto* f = o->AddComponent<home_ui::FloatNumberDisplayer>();
  f->ResetNumber(1.0f);
  EXPECT_EQ(t->text(), "1.00");
  f->Number(1.5f);
  StepSeconds(4);
  EXPECT_EQ(t->text(), "1.50");

  engine::GameObject* c = engine::GameObject::Create("Currency");
  auto* ct = c->AddComponent<engine::ui::Text>();
  auto* currency = c->AddComponent<home_ui::CurrencyDisplayer>();
  currency->InitData(0, 100);
  int done = 0;
  currency->PlayChangeAnim([&] { ++done; });
  StepSeconds(0.25f);
  const int mid = std::stoi(ct->text());
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 100);
  StepSeconds(0.4f);
  EXPECT_EQ(ct->text(), "100");
  EXPECT_EQ(done, 1);
  // A smaller value is shown at once, never counted down.
  currency->InitData(50, 20);
  currency->PlayChangeAnim([&] { ++done; });
  StepFrames(1);
  EXPECT_EQ(ct->text(), "20");
  EXPECT_EQ(done, 2);
  currency->ResetToData(2.5f);
  EXPECT_EQ(ct->text(), "2.50");
}

}  // namespace
