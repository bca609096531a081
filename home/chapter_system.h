#pragma once
// ChapterSystem: progress through the chapters of the main game. SelectChapterNumber and
// UnlockChapterNumber count from 0 (0 is the first battle, played straight from the loading scene
// on a new installation); the highest unlocked chapter equals the number of chapters passed. The
// chapter numbers given to the box and wave operations are the battle's chapter numbers (the
// chapter-box and best-wave tables' ids).
//
// Stored ints (default 0): "ChapterSystem_UnlockChapterNumber", "ChapterSystem_SelectChapterNumber",
// "ChapterSystem_RewardPickUpProgress" (chapter boxes claimed), "ChapterSystem_RewardUnlockProgress"
// (the highest Progress of any box unlocked), "ChapterSystem_IsCurrentChapterWin" (the last run:
// 1 won, 2 lost or left). Int lists: "ChapterSystem_ChapterBagBuyState" (35 gift-bag flags) and
// "ChapterSystem_ChapterPassMonsterWave" (50 best waves, by chapter number).
#include <memory>
#include <vector>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "home/chapter_box_data.h"

namespace home {

class ChapterSystem : public framework::QuilSystem {
 public:
  static constexpr const char* ChapterBagBuyState = "ChapterSystem_ChapterBagBuyState";
  static constexpr const char* ChapterPassMonsterWave = "ChapterSystem_ChapterPassMonsterWave";
  static constexpr int kChapterBagCount = 35;
  static constexpr int kChapterWaveCount = 50;

  void Init() override;
  void Destroy() override {}

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> UnlockChapterNumber;
  std::unique_ptr<framework::PersistenceData<int>> SelectChapterNumber;
  std::unique_ptr<framework::PersistenceData<int>> RewardPickUpProgress;
  std::unique_ptr<framework::PersistenceData<int>> RewardUnlockProgress;
  std::unique_ptr<framework::PersistenceData<int>> IsCurrentChapterWin;
  // The chapter number of the last finished run.
  int PassChapter = 1;

  // A normal run was won: the selection moves on by one, and the unlocked chapter follows it when
  // it was below.
  void PassLevel();
  // A normal run ended (won, failed or left) in currentChapter, reaching monsterWave (all waves + 1
  // on a win): the result and the best wave are kept, the first three chapters' wins advance their
  // main-line tasks, and every box of the chapter up to that wave is unlocked.
  void SetChapterBoxProgress(int currentChapter, int monsterWave, bool isWin);
  // The best wave of a chapter number only rises; stored when it changed. Numbers outside 0 to 49
  // are refused (logged) / read 0.
  void SetPassMonsterWaveByChapter(int chapter, int wave);
  int GetPassMonsterWaveByChapter(int chapter) const;
  // The red-dot path "ChapterBox": 1 while unlocked boxes wait to be claimed, else 0.
  void SetRedPoint();
  // Claims the next chapter box: RewardPickUpProgress + 1 and the red dot refreshed. Returns the
  // box, whose rewards the caller hands to the reward page; null when no unlocked box waits.
  const ChapterBox* ClaimChapterBox();
  // A chapter gift bag was claimed (its rewards are granted by the caller); chapter from 1.
  void SetChapterBagState(int chapter);
  // Whether the bag at index (from 0) was claimed.
  bool GetChapterBagState(int index) const;
  // The gift bags still on offer: the unclaimed bags 0 .. limit, where limit is UnlockChapterNumber,
  // or giftBagRowCount - 1 when that is smaller (the shop's gift-bag table bounds it).
  int GetChapterNumber(int giftBagRowCount) const;

 private:
  std::vector<int> _chapterBagBuyState;
  std::vector<int> _chapterPassMonsterWave;
};

}  // namespace home
