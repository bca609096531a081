// Chapter progress: a won run moves the selection and the unlocked chapter on, a finished run
// unlocks the chapter's boxes up to the reached wave and keeps the best wave, and the map table
// computes the run's reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_bridge.h"
#include "framework/player_data_storage.h"
#include "home/chapter_box_data.h"
#include "home/chapter_system.h"
#include "home/equip_data.h"
#include "home/mainline_task_system.h"
#include "home/map_data.h"
#include "home/red_dot_manager.h"
#include "home_fixture.h"

namespace {

class Chapters : public home_test::HomeFixture {
 protected:
  // Looked up at each call, so a test that restarts the game does not go on with a reference from
  // before.
  home::ChapterSystem& chapters() { return System<home::ChapterSystem>(); }
};

TEST_F(Chapters, WinningMovesTheSelectionAndUnlocksTheNextChapter) {
  struct Case {
    int select, unlock, selectAfter, unlockAfter;
  };
  // The middle case replays an old chapter: the selection moves from 0 to 1, but the unlocked
  // chapter stays at 3. The others win the newest chapter and move both.
  for (const Case& c : {Case{0, 0, 1, 1}, Case{0, 3, 1, 3}, Case{3, 3, 4, 4}}) {
    chapters().SelectChapterNumber->Value(c.select);
    chapters().UnlockChapterNumber->Value(c.unlock);
    chapters().PassLevel();
    EXPECT_EQ(chapters().SelectChapterNumber->Value(), c.selectAfter) << c.select << "/" << c.unlock;
    EXPECT_EQ(chapters().UnlockChapterNumber->Value(), c.unlockAfter) << c.select << "/" << c.unlock;
  }
}

TEST_F(Chapters, TheBattleEndOfAWonRunReachesTheChapterSystem) {
  // What the normal game mode calls when a run of chapter 1 is won and left.
  battle::BattleBridge& bridge = battle::BattleBridge::Current();
  // Called before the box progress, in the order of a won run; this call moves both chapter
  // numbers from 0 to 1.
  bridge.PassLevel();
  bridge.SetChapterBoxProgress(1, 10 + 1, true);
  EXPECT_EQ(chapters().UnlockChapterNumber->Value(), 1);
  EXPECT_EQ(chapters().SelectChapterNumber->Value(), 1);
  // Holds the number of the chapter just played, not a yes or no.
  EXPECT_EQ(chapters().IsCurrentChapterWin->Value(), 1);
  EXPECT_EQ(chapters().PassChapter, 1);
  // The wave is stored as passed in, 10 + 1 = 11.
  EXPECT_EQ(chapters().GetPassMonsterWaveByChapter(1), 11);
  EXPECT_EQ(chapters().RewardUnlockProgress->Value(), 3) << "all three boxes of chapter 1";
  EXPECT_EQ(System<home::MainlineTaskSystem>().GetTaskProgressByID(6), 0)
      << "row 1 is the first battle, chapter 0 of the chapter list";

  const battle::GameFinishRewardData reward = bridge.GetWinReward(1, false);
  // Expected amounts are read from the table row, so new balancing numbers do not break the test.
  const home::MapData* row = home::MapDataConfig::Instance().GetConfigByID(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(reward.Coin, row->ChapterGold.Count);
  EXPECT_EQ(reward.Exp, row->ChapterExp.Count);
  EXPECT_EQ(reward.DrawingID, row->ChapterDrwaing);
  EXPECT_EQ(static_cast<int>(reward.RewardEquipments.size()), row->ChapterEquipNumber);

  bridge.SetChapterBoxProgress(2, 10 + 1, true);
  EXPECT_EQ(System<home::MainlineTaskSystem>().GetTaskProgressByID(6), 1) << "winning chapter 1 (row 2) advances task 6";
}

TEST_F(Chapters, BoxesUnlockUpToTheReachedWaveAndTheBestWaveOnlyRises) {
  // Chapter 2's boxes need waves 3, 6 and 10 (chain positions 4, 5 and 6).
  chapters().SetChapterBoxProgress(2, 7, false);
  // The chapter number is set for a lost run too, as the third argument is false here.
  EXPECT_EQ(chapters().IsCurrentChapterWin->Value(), 2);
  // Wave 7 covers the boxes at 3 and 6 but not the one at 10, so the chain is open up to position
  // 5.
  EXPECT_EQ(chapters().RewardUnlockProgress->Value(), 5);
  chapters().SetChapterBoxProgress(1, 4, false);
  EXPECT_EQ(chapters().RewardUnlockProgress->Value(), 5) << "an earlier chapter never lowers it";
  // Wave 2 is below the stored best of 7 and must not replace it.
  chapters().SetChapterBoxProgress(2, 2, false);
  EXPECT_EQ(chapters().GetPassMonsterWaveByChapter(2), 7);
  EXPECT_EQ(System<home::MainlineTaskSystem>().GetTaskProgressByID(11), 0) << "a loss advances no task";

  // From here on the values can only come from storage.
  RestartGame();
  EXPECT_EQ(chapters().GetPassMonsterWaveByChapter(2), 7) << "kept across a restart";
  // Each chapter keeps its own best wave; the later run of chapter 2 did not touch this one.
  EXPECT_EQ(chapters().GetPassMonsterWaveByChapter(1), 4);
  EXPECT_EQ(chapters().RewardUnlockProgress->Value(), 5);
}

TEST_F(Chapters, ChapterBoxesAreClaimedInChainOrderAndLightTheirDot) {
  home::RedDotManager& redDots = *home::RedDotManager::Instance();
  chapters().SetRedPoint();
  // A dot of 0 means nothing to claim.
  EXPECT_EQ(redDots.GetValue("ChapterBox"), 0);
  EXPECT_EQ(chapters().ClaimChapterBox(), nullptr) << "nothing unlocked yet";

  chapters().SetChapterBoxProgress(1, 6, false);  // boxes 1 and 2
  // Recording progress is followed by an explicit refresh of the dot here, whereas the claims
  // below update it themselves.
  chapters().SetRedPoint();
  EXPECT_EQ(redDots.GetValue("ChapterBox"), 1);
  const home::ChapterBox* first = chapters().ClaimChapterBox();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Progress, 1);
  // One of the two unlocked boxes is still waiting, so the dot stays lit.
  EXPECT_EQ(redDots.GetValue("ChapterBox"), 1);
  const home::ChapterBox* second = chapters().ClaimChapterBox();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Progress, 2);
  EXPECT_EQ(chapters().RewardPickUpProgress->Value(), 2);
  EXPECT_EQ(redDots.GetValue("ChapterBox"), 0) << "two claimed of two unlocked";
  // The third box of the chapter is still locked, so the claim returns null and hands out nothing.
  EXPECT_EQ(chapters().ClaimChapterBox(), nullptr);
}

TEST_F(Chapters, ALostRunEarnsTwoThirdsOfTheWaveShare) {
  const home::MapDataConfig& maps = home::MapDataConfig::Instance();
  EXPECT_EQ(maps.GetFailedReward(1, 3, 20), home::MapRewardData{}) << "nothing up to wave 3";
  // Wave 10 of 20 is half, and two thirds of a half is 1/3: 300 coins give 100.
  const home::MapRewardData half = maps.GetFailedReward(1, 10, 20);  // share 1/3 of 300 coins, 1 piece
  EXPECT_EQ(half.Coin, 100);
  EXPECT_EQ(half.DrawingID, 107);
  EXPECT_TRUE(half.RewardEquipments.empty()) << "a third of one piece is none";
  // A total of 0 waves must not end in a division by zero.
  EXPECT_EQ(maps.GetFailedReward(1, 10, 0), home::MapRewardData{}) << "a run without waves earns nothing";

  const home::MapData* row = maps.GetConfigByID(10);
  ASSERT_NE(row, nullptr);
  // Repeated because a single reward could match the allowed qualities by luck if the pieces vary
  // between calls.
  for (int i = 0; i < 20; ++i) {
    for (int id : maps.GetWinReward(10, true).RewardEquipments) {
      const home::EquipData* piece = home::EquipDataConfig::Instance().GetConfigByID(id);
      ASSERT_NE(piece, nullptr) << id;
      EXPECT_NE(std::find(row->ChapterEquipQuality.begin(), row->ChapterEquipQuality.end(), piece->QualityLevel),
                row->ChapterEquipQuality.end());
    }
  }
}

TEST_F(Chapters, GiftBagsOnOfferCountTheUnclaimedUpToTheUnlockedChapter) {
  chapters().SetChapterBagState(1);
  chapters().SetChapterBagState(3);
  chapters().UnlockChapterNumber->Value(3);
  // True means the bag is still unclaimed; chapter 1 was marked above and so gives false.
  EXPECT_TRUE(chapters().GetChapterBagState(0));
  EXPECT_FALSE(chapters().GetChapterBagState(1));
  // Chapters 0 to 3 are unlocked and 1 and 3 are claimed, which leaves 0 and 2.
  EXPECT_EQ(chapters().GetChapterNumber(10), 2);
  // With a table of 2 only chapters 0 and 1 are looked at, and of these only 0 is unclaimed.
  EXPECT_EQ(chapters().GetChapterNumber(2), 1) << "bounded by the gift-bag table";

  home_test::ConsoleLines console;
  chapters().SetChapterBagState(99);
  chapters().SetPassMonsterWaveByChapter(50, 3);
  // One line for each call: 99 is no bag, and 50 is the first index past a wave list of 50
  // entries.
  EXPECT_EQ(console.Count("ChapterSystem"), 2) << "numbers outside the lists are refused";
}

TEST_F(Chapters, ShortStoredListsAreReplacedByFullLengthOnes) {
  framework::PlayerDataStorage::SetListState(home::ChapterSystem::ChapterPassMonsterWave, {5, 6});
  RestartGame();
  // The stored 5 is gone: a list of the wrong length is replaced by zeros, not padded.
  EXPECT_EQ(chapters().GetPassMonsterWaveByChapter(0), 0);
  // 49 is the last valid index, so this write works only if the list has its full length.
  chapters().SetPassMonsterWaveByChapter(49, 2);
  EXPECT_EQ(framework::PlayerDataStorage::GetListState(home::ChapterSystem::ChapterPassMonsterWave).size(), 50u);
}

}  // namespace
