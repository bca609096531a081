/*
 * Flattens the per-chapter boxes into one sorted chain on first use and serves lookups by chain
 * position or by chapter.
 */
#include "home/chapter_box_data.h"

#include <algorithm>

namespace home {

const std::vector<ChapterBox>& ChapterBoxDataConfig::ChapterBoxes() const {
  // A flag is used instead of testing for an empty chain, so an empty table is not scanned again
  // on each call.
  if (!_chainBuilt) {
    _chainBuilt = true;
    for (const ChapterBoxData& row : All())
      _chain.insert(_chain.end(), row.ChapterBoxes.begin(), row.ChapterBoxes.end());
    std::stable_sort(_chain.begin(), _chain.end(),
                     [](const ChapterBox& a, const ChapterBox& b) { return a.Progress < b.Progress; });
  }
  return _chain;
}

const ChapterBox* ChapterBoxDataConfig::GetRewardBoxByProgress(int progress) const {
  const std::vector<ChapterBox>& chain = ChapterBoxes();
  // The position is an index, not a Progress value: 0 gives the first box, and a chain of 5 ends
  // at 4.
  if (progress < 0 || progress >= static_cast<int>(chain.size())) return nullptr;
  return &chain[progress];
}

std::vector<int> ChapterBoxDataConfig::GetDataByChapter(int chapter) const {
  std::vector<int> waves;
  if (const ChapterBoxData* row = GetConfigByID(chapter)) {
    for (const ChapterBox& box : row->ChapterBoxes) waves.push_back(box.MonsterWave);
  }
  return waves;
}

}  // namespace home
