// The balance runs: the progression model over the game's tables, and one run of a chapter row
// through the game's own composition with the scripted player.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/play/balance_run.h"

namespace {

using test_support::ModelPlayer;
using test_support::ProgressionModel;

class ProgressionModelTest : public test_support::EngineFixture {};

TEST_F(ProgressionModelTest, ALaterRowOrMoreCoinsNeverMakeAWeakerPlayer) {
  const ModelPlayer first = ProgressionModel(1, 1.0);
  EXPECT_EQ(first.CoinsEarned, 0);  // nothing won yet: the new player's hero, bare
  EXPECT_EQ(first.HeroLevel, 1);
  EXPECT_TRUE(first.Worn.empty());

  int coins = 0, level = 1;
  for (int row = 2; row <= 34; row += 4) {
    const ModelPlayer p = ProgressionModel(row, 1.0);
    EXPECT_GT(p.CoinsEarned, coins) << p.Describe();
    EXPECT_GE(p.HeroLevel, level) << p.Describe();
    EXPECT_GE(p.CoinsLeft, 0);
    EXPECT_LE(p.Worn.size(), 6u);
    coins = p.CoinsEarned;
    level = p.HeroLevel;
  }
  const ModelPlayer late = ProgressionModel(20, 1.0);
  EXPECT_GT(late.HeroLevel, 1) << late.Describe();
  EXPECT_FALSE(late.Worn.empty()) << late.Describe();

  const ModelPlayer weaker = ProgressionModel(20, 0.75), stronger = ProgressionModel(20, 1.25);
  EXPECT_LT(weaker.CoinsEarned, late.CoinsEarned);
  EXPECT_GT(stronger.CoinsEarned, late.CoinsEarned);
  EXPECT_LE(weaker.HeroLevel, late.HeroLevel);
  EXPECT_GE(stronger.HeroLevel, late.HeroLevel);
}

TEST(BalanceRun, APlayedRowEndsInAWinOrALossWithItsFigures) {
  test_support::TempDir data;
  const test_support::BalanceOutcome out = test_support::PlayBalanceRun(2, 7u, 1.0, data.str() + "/run");
  EXPECT_GT(out.waveCount, 0);
  EXPECT_GE(out.wavesReached, 1);
  EXPECT_LE(out.wavesReached, out.waveCount);
  if (out.won) EXPECT_EQ(out.wavesReached, out.waveCount);
  EXPECT_GT(out.kills, 0);
  EXPECT_GT(out.peakMonsters, 0);
  EXPECT_GT(out.gameSeconds, 20);
  EXPECT_LT(out.gameSeconds, 3600);  // it ended before the cut
}

}  // namespace
