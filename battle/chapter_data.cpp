/*
 * Checks chapter rows as their tables load and answers questions about them afterwards.
 * CheckChapterRows repairs monster counts in place, so readers such as GetTotalMonsterNum work
 * with values already within range. Problems in the data are logged and play goes on with a usable
 * value where there is one.
 */
#include "battle/chapter_data.h"

#include "framework/ldebug.h"

namespace battle {

// A uniform pipeline adds the size of one group, however often that group repeats in the wave.
// Uniform rows of 5 and 3 with a heap row of 40 give 48.
int WaveData::GetTotalMonsterNum() const {
  int total = 0;
  for (const ChapterUniformMonster& pipeline : Uniform) total += pipeline.Num;
  for (const ChapterHeapMonster& pipeline : Heap) total += pipeline.Num;
  return total;
}

namespace {

// Clamps one pipeline's Num into [0, kMaxPipelineMonsters], logging the row it came from.
void ClampNum(int& num, std::string_view table, const ChapterData& chapter, size_t wave, std::string_view kind) {
  if (num >= 0 && num <= kMaxPipelineMonsters) return;
  // Only values out of range get here, so the sign alone picks the bound: -4 becomes 0 and 1500
  // becomes 1000.
  const int clamped = num < 0 ? 0 : kMaxPipelineMonsters;
  framework::LDebug::LogError("ChapterDataConfig", std::string(table) + ": chapter " + std::to_string(chapter.IntID) +
                                                       " wave " + std::to_string(wave + 1) + " has a " +
                                                       std::string(kind) + " Num of " + std::to_string(num) +
                                                       "; using " + std::to_string(clamped));
  num = clamped;
}

}  // namespace

void CheckChapterRows(std::string_view table, std::vector<ChapterData>& rows) {
  if (rows.empty()) {
    framework::LDebug::LogWarning("ChapterDataConfig", std::string(table) + " has no chapter rows");
    return;
  }
  for (ChapterData& chapter : rows) {
    // An empty chapter is only reported; it stays in the table, so code that reads Waves must cope
    // with none.
    if (chapter.Waves.empty()) {
      framework::LDebug::LogWarning("ChapterDataConfig", std::string(table) + ": chapter " +
                                                             std::to_string(chapter.IntID) + " has no waves");
    }
    for (size_t w = 0; w < chapter.Waves.size(); ++w) {
      for (ChapterUniformMonster& u : chapter.Waves[w].Uniform) ClampNum(u.Num, table, chapter, w, "uniform");
      for (ChapterHeapMonster& h : chapter.Waves[w].Heap) ClampNum(h.Num, table, chapter, w, "heap");
    }
  }
}

const ChapterData* ChapterDataConfig::GetByPosition(int index) const {
  const auto& rows = All();
  if (rows.empty()) {
    framework::LDebug::LogError("ChapterDataConfig", "The chapter table has no rows");
    return nullptr;
  }
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
    // The empty table has been ruled out above, so size minus one is a valid position. With 12
    // rows, position 15 becomes 11 and -2 becomes 0.
    const int clamped = index < 0 ? 0 : static_cast<int>(rows.size()) - 1;
    framework::LDebug::LogWarning("ChapterDataConfig", "Chapter position " + std::to_string(index) +
                                                           " is outside the table; playing position " +
                                                           std::to_string(clamped));
    index = clamped;
  }
  // The pointer refers to the row inside the table itself, so it is valid only as long as the
  // table keeps its rows in place.
  return &rows[static_cast<size_t>(index)];
}

}  // namespace battle
