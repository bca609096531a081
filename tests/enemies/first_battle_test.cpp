// The first whole battle: chapter 1 played headless by the scripted player, from the weapon pick to
// a win or a defeat; its result granted once; the same seed giving the same run.
#include <gtest/gtest.h>

#include <cstdio>

#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "support/first_battle.h"

namespace {

using test_support::FirstBattleFixture;

class FirstBattle : public FirstBattleFixture {};

TEST_F(FirstBattle, ChapterOneIsPlayedToWinOrDefeatAndItsResultGrantedOnce) {
  const Outcome outcome = PlayChapter();
  std::printf("first battle: %s; %d purchases, %d level-ups, %d box props\n", outcome.Describe().c_str(),
              player()->Purchases, player()->Upgrades, player()->BoxProps);
  ASSERT_TRUE(outcome.state == battle::InGameState::Win || outcome.state == battle::InGameState::Failed)
      << outcome.Describe();
  EXPECT_EQ(player()->Shown.front(), "WeaponSelected");
  if (outcome.state == battle::InGameState::Win) {
    EXPECT_EQ(bridge().WinRewards, 1);
    EXPECT_EQ(bridge().FailedRewards, 0);
    EXPECT_EQ(outcome.waveIndex + 1, outcome.waveCount);
  } else {
    EXPECT_EQ(bridge().FailedRewards, 1);
    EXPECT_EQ(bridge().WinRewards, 0);
    EXPECT_EQ(outcome.heroHp, 0);
  }
  // The balance the first chapter is made for: a bot that only circles and takes the first offers
  // gets to the late waves.
  EXPECT_GE(outcome.waveIndex + 1, outcome.waveCount - 3) << outcome.Describe();
  EXPECT_GT(outcome.kills, 100);
  EXPECT_GT(outcome.pickups, 100);
  EXPECT_GT(player()->Upgrades, 3);
  EXPECT_GT(player()->Purchases, 2);
}

TEST_F(FirstBattle, OneSeedGivesOneRun) {
  const Outcome first = PlayChapter();
  NewGame();
  const Outcome second = PlayChapter();
  EXPECT_EQ(first.Hash(), second.Hash()) << first.Describe() << "\n" << second.Describe();
}

}  // namespace
