/*
 * Tracks chapter progress, best waves, box claims and gift bag purchases, each kept in storage. A
 * finished run goes through SetChapterBoxProgress, which raises the unlocked box position;
 * ClaimChapterBox then moves the picked-up position toward it one box at a time. The gap between
 * the two positions drives the "ChapterBox" dot. Init must come first, as it creates the counters
 * and lists the other methods use.
 */
#include "home/chapter_system.h"

#include <algorithm>
#include <string>

#include "framework/app.h"
#include "framework/chapter_number.h"
#include "framework/ldebug.h"
#include "framework/math_helpers.h"
#include "home/chapter_box_data.h"
#include "home/mainline_task_system.h"
#include "home/red_dot_manager.h"
#include "home/stored_list.h"

namespace home {

void ChapterSystem::Init() {
  using framework::PersistenceData;
  UnlockChapterNumber = std::make_unique<PersistenceData<int>>("ChapterSystem_UnlockChapterNumber", 0);
  SelectChapterNumber = std::make_unique<PersistenceData<int>>("ChapterSystem_SelectChapterNumber", 0);
  RewardPickUpProgress = std::make_unique<PersistenceData<int>>("ChapterSystem_RewardPickUpProgress", 0);
  RewardUnlockProgress = std::make_unique<PersistenceData<int>>("ChapterSystem_RewardUnlockProgress", 0);
  IsCurrentChapterWin = std::make_unique<PersistenceData<int>>("ChapterSystem_IsCurrentChapterWin", 0);
  _chapterBagBuyState = ReadFixedList(ChapterBagBuyState, kChapterBagCount);
  _chapterPassMonsterWave = ReadFixedList(ChapterPassMonsterWave, kChapterWaveCount);
}

void ChapterSystem::PassLevel() {
  // Adding in 64 bits keeps the sum from overflowing before it is limited to the int range.
  SelectChapterNumber->Value(framework::MathHelpers::SaturateToInt(SelectChapterNumber->Value() + 1LL));
  // The unlocked chapter only rises. With 5 unlocked and 2 selected, the selection becomes 3 and 5
  // stays; with both at 5, both become 6.
  if (UnlockChapterNumber->Value() < SelectChapterNumber->Value())
    UnlockChapterNumber->Value(SelectChapterNumber->Value());
}

void ChapterSystem::SetChapterBoxProgress(int currentChapter, int monsterWave, bool isWin) {
  // A result is stored as 1 or 2, which leaves the initial 0 for the time before a first result.
  IsCurrentChapterWin->Value(isWin ? 1 : 2);
  PassChapter = currentChapter;
  // The main-line tasks of chapters 1 to 3 as the chapter list numbers them.
  const int listedChapter = framework::ChapterNumber::OfTableID(currentChapter);
  if (isWin && listedChapter >= 1 && listedChapter <= 3) {
    static constexpr int kWinTasks[] = {6, 11, 20};
    framework::App::Instance().GetSystem<MainlineTaskSystem>().DoTask(kWinTasks[listedChapter - 1], 1, true);
  }
  // This comes before the table lookup, so the best wave is kept even for a chapter that has no
  // box row.
  SetPassMonsterWaveByChapter(currentChapter, monsterWave);
  const ChapterBoxData* row = ChapterBoxDataConfig::Instance().GetConfigByID(currentChapter);
  if (!row) return;
  for (const ChapterBox& box : row->ChapterBoxes) {
    // The highest reached Progress wins, whether or not the run was won. With 3 unlocked and boxes
    // 4, 5 and 6 at waves 10, 20 and 30, reaching wave 20 sets the position to 5. A weaker later
    // run cannot lower it.
    if (box.MonsterWave <= monsterWave && RewardUnlockProgress->Value() < box.Progress)
      RewardUnlockProgress->Value(box.Progress);
  }
}

void ChapterSystem::SetPassMonsterWaveByChapter(int chapter, int wave) {
  if (chapter < 0 || chapter >= static_cast<int>(_chapterPassMonsterWave.size())) {
    framework::LDebug::LogError("ChapterSystem", "No best-wave entry for chapter " + std::to_string(chapter));
    return;
  }
  int& best = _chapterPassMonsterWave[chapter];
  // Equal or lower waves return here, so the list is written only for a new best.
  if (wave <= best) return;
  best = wave;
  WriteList(ChapterPassMonsterWave, _chapterPassMonsterWave);
}

int ChapterSystem::GetPassMonsterWaveByChapter(int chapter) const {
  if (chapter < 0 || chapter >= static_cast<int>(_chapterPassMonsterWave.size())) return 0;
  return _chapterPassMonsterWave[chapter];
}

void ChapterSystem::SetRedPoint() {
  RedDotManager* redDots = RedDotManager::Instance();
  if (!redDots) return;
  redDots->ChangeValue("ChapterBox", RewardPickUpProgress->Value() < RewardUnlockProgress->Value() ? 1 : 0);
}

// With 2 picked up and 4 unlocked, this returns the chain's element 2, the third box, and sets the
// position to 3, so the dot stays lit for the fourth. The box is looked up before the counter
// moves; afterwards the same call would give the next one. A missing box leaves the counter
// unchanged.
const ChapterBox* ChapterSystem::ClaimChapterBox() {
  if (RewardPickUpProgress->Value() >= RewardUnlockProgress->Value()) return nullptr;
  const ChapterBox* box = ChapterBoxDataConfig::Instance().GetRewardBoxByProgress(RewardPickUpProgress->Value());
  if (!box) {
    framework::LDebug::LogError("ChapterSystem", "The chapter-box chain has no box " +
                                                     std::to_string(RewardPickUpProgress->Value() + 1LL));
    return nullptr;
  }
  RewardPickUpProgress->Value(framework::MathHelpers::SaturateToInt(RewardPickUpProgress->Value() + 1LL));
  SetRedPoint();
  return box;
}

void ChapterSystem::SetChapterBagState(int chapter) {
  // Chapters count from 1 here, while GetChapterBagState takes the 0-based index: a bag marked
  // with chapter 3 is read back with index 2.
  const int index = chapter - 1;
  if (index < 0 || index >= static_cast<int>(_chapterBagBuyState.size())) {
    framework::LDebug::LogError("ChapterSystem", "No gift bag for chapter " + std::to_string(chapter));
    return;
  }
  _chapterBagBuyState[index] = 1;
  WriteList(ChapterBagBuyState, _chapterBagBuyState);
}

bool ChapterSystem::GetChapterBagState(int index) const {
  return index >= 0 && index < static_cast<int>(_chapterBagBuyState.size()) && _chapterBagBuyState[index] == 1;
}

// Counts the bags not yet bought among the unlocked chapters.
int ChapterSystem::GetChapterNumber(int giftBagRowCount) const {
  // The limit is the last index included. With chapter 4 unlocked and 10 rows it is 4, so five
  // bags are looked at, and two bought ones leave 3. With chapter 12 unlocked it is 9. Without
  // rows it is -1 and the result is 0.
  const int limit = UnlockChapterNumber->Value() < giftBagRowCount ? UnlockChapterNumber->Value() : giftBagRowCount - 1;
  int open = 0;
  for (int i = 0; i < static_cast<int>(_chapterBagBuyState.size()) && i <= limit; ++i) {
    if (_chapterBagBuyState[i] == 0) ++open;
  }
  return open;
}

}  // namespace home
