#include "battle/chapter_data.h"

#include "framework/ldebug.h"

namespace battle {

int WaveData::GetTotalMonsterNum() const {
  int total = 0;
  for (const ChapterUniformMonster& pipeline : Uniform) total += pipeline.Num;
  for (const ChapterHeapMonster& pipeline : Heap) total += pipeline.Num;
  return total;
}

const ChapterData* ChapterDataConfig::GetByPosition(int index) const {
  const auto& rows = All();
  if (rows.empty()) {
    framework::LDebug::LogError("ChapterDataConfig", "The chapter table has no rows");
    return nullptr;
  }
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
    const int clamped = index < 0 ? 0 : static_cast<int>(rows.size()) - 1;
    framework::LDebug::LogWarning("ChapterDataConfig", "Chapter position " + std::to_string(index) +
                                                           " is outside the table; playing position " +
                                                           std::to_string(clamped));
    index = clamped;
  }
  return &rows[static_cast<size_t>(index)];
}

}  // namespace battle
