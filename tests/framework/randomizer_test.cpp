/*
 * Checks how a randomizer turns weights into draws, that it leaves the shared random generator
 * alone when there is nothing to choose, and that unusable weights end in a logged error. The
 * generator is global state, so tests that depend on its sequence seed it first.
 */
#include "framework/randomizer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/random.h"
#include "log_capture.h"

namespace {

using namespace framework;

TEST(Randomizer, WeightedChoiceFollowsTheWeights) {
  engine::Random::InitState(7);
  Randomizer<int> r;
  r.ResetElements({10, 20, 30}, std::vector<int>{1, 0, 3});
  EXPECT_FALSE(r.IsEven());
  EXPECT_FLOAT_EQ(r.Probabilities()[0], 0.25f);
  // The values are running sums: weights 1, 0, 3 add up to 4, giving 0.25, 0.25 + 0 and 0.25 +
  // 0.75 = 1. The zero weight adds no width, so 20 cannot be drawn.
  EXPECT_FLOAT_EQ(r.Probabilities()[1], 0.25f);
  EXPECT_EQ(r.Probabilities()[2], 1.0f);
  std::map<int, int> counts;
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) ++counts[r.Get()];
  EXPECT_EQ(counts.count(20), 0u);
  EXPECT_NEAR(counts[10], kDraws / 4, kDraws / 40);
  EXPECT_NEAR(counts[30], kDraws * 3 / 4, kDraws / 40);

  r.ResetElements({1, 2, 3, 4});  // uniform again
  EXPECT_TRUE(r.IsEven());
  EXPECT_TRUE(r.Probabilities().empty());
  counts.clear();
  for (int i = 0; i < kDraws; ++i) ++counts[r.Get()];
  for (int v = 1; v <= 4; ++v) EXPECT_NEAR(counts[v], kDraws / 4, kDraws / 40) << v;
}

TEST(Randomizer, OneOrNoCandidateDrawsNothing) {
  engine::Random::InitState(42);
  const float first = engine::Random::Value();
  engine::Random::InitState(42);
  Randomizer<std::string> one({"only"}, {5.0f});
  EXPECT_EQ(one.Get(), "only");
  Randomizer<int> none;
  EXPECT_EQ(none.Get(), 0);
  EXPECT_EQ(engine::Random::Value(), first);  // the generator was not touched
}

TEST(Randomizer, BadWeightsAreLoggedAndHarmless) {
  LogCapture log;
  Randomizer<int> r;
  r.ResetElements({1, 2});
  // Three elements against two weights: the call is refused whole and the earlier {1, 2} stays.
  r.ResetElements({7, 8, 9}, std::vector<float>{1.0f, 2.0f});
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Count of probabilities should be equal to count of elements"), 1);
  EXPECT_EQ(r.Elements(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(r.IsEven());

  r.ResetElements({7, 8}, std::vector<int>{0, 0});
  // A weight sum of zero selects nobody, so Get falls back to int's zero.
  EXPECT_EQ(r.Get(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Code should never run here"), 1);
}

}  // namespace
