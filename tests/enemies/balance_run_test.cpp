// The balance runs: the progression model over the game's tables, one run of a chapter row
// through the game's own composition with the scripted player, and the two ends of the difficulty
// curve (a first battle a new player wins, a late chapter that a player who never spends loses).
#include <gtest/gtest.h>

#include <string>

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
  if (out.won) {
    EXPECT_EQ(out.wavesReached, out.waveCount);
  }
  EXPECT_GT(out.kills, 0);
  EXPECT_GT(out.peakMonsters, 0);
  EXPECT_GT(out.gameSeconds, 20);
  EXPECT_LT(out.gameSeconds, 3600);  // it ended before the cut
  EXPECT_EQ(static_cast<int>(out.crystalsPerWave.size()), out.wavesReached);
  int crystals = 0;
  for (int n : out.crystalsPerWave) crystals += n;
  EXPECT_GT(crystals, 0);
  EXPECT_GT(out.upgrades, 0);
}

// The casual style (it never heads for a crystal and holds each direction 0.3 s) picks up only what
// it walks over: far fewer crystals than the player who goes for them, in the same battle.
TEST(BalanceRun, ThePlayerWhoNeverHeadsForCrystalsPicksUpFewer) {
  test_support::TempDir data;
  auto earlyCrystals = [](const test_support::BalanceOutcome& out) {
    int n = 0;
    for (size_t w = 0; w < out.crystalsPerWave.size() && w < 3; ++w) n += out.crystalsPerWave[w];
    return n;
  };
  const test_support::BalanceOutcome seeking =
      test_support::PlayBalanceRun(test_support::BarePlayer(1), 1000u, data.str() + "/run", 100);
  const test_support::BalanceOutcome casual =
      test_support::PlayBalanceRun(test_support::BarePlayer(1), 1000u, data.str() + "/run", 100, {false, 18});
  ASSERT_GE(seeking.crystalsPerWave.size(), 3u);
  ASSERT_GE(casual.crystalsPerWave.size(), 3u);
  EXPECT_GT(earlyCrystals(seeking), 2 * earlyCrystals(casual));
}

// The first battle is the new player's: hero 1 at level 1 with nothing worn. The scripted player
// (circling, collecting, taking the first offers) wins it nearly always; a content change that
// makes it a wall fails here.
TEST(DifficultyCurve, TheFirstBattleIsWonByTheScriptedPlayer) {
  test_support::TempDir data;
  int wins = 0;
  std::string runs;
  for (uint32_t seed = 1000; seed < 1005; ++seed) {
    const test_support::BalanceOutcome out = test_support::PlayBalanceRun(1, seed, 1.0, data.str() + "/run");
    wins += out.won ? 1 : 0;
    runs += " seed " + std::to_string(seed) + (out.won ? ": won" : ": lost in wave " + std::to_string(out.wavesReached)) + ";";
  }
  EXPECT_GE(wins, 4) << runs;
}

// Progress at home counts: a late chapter is lost by a player who never spent a coin.
TEST(DifficultyCurve, ALateChapterIsLostByAPlayerWhoNeverSpends) {
  test_support::TempDir data;
  constexpr float kCut = 1200;
  const test_support::BalanceOutcome out =
      test_support::PlayBalanceRun(test_support::BarePlayer(30), 1000u, data.str() + "/run", kCut);
  EXPECT_FALSE(out.won);
  EXPECT_LT(out.gameSeconds, kCut) << "the run was cut, not lost";
  EXPECT_LT(out.wavesReached, out.waveCount);
}

}  // namespace
