#include "battle/monster_data.h"

namespace battle {

std::vector<const MonsterData*> MonsterDataConfig::GetDataByChapter(int chapter) const {
  std::vector<const MonsterData*> out;
  for (const MonsterData& row : All())
    if (row.Chapter == chapter) out.push_back(&row);
  return out;
}

const MonsterData* MonsterDataConfig::GetChapterMonster(int chapter, int subId) const {
  for (const MonsterData& row : All())
    if (row.Chapter == chapter && row.ChapterSubID == subId) return &row;
  return nullptr;
}

}  // namespace battle
