/*
 * Looks heroes up by goods id or hero id with a linear scan; the pointer returned refers to the
 * table's own row, not a copy.
 */
#include "home/character_base_data.h"

namespace home {

const CharacterBaseData* CharacterBaseDataConfig::GetDataByGoodsID(int goodsId) const {
  for (const CharacterBaseData& row : All()) {
    if (row.GoodsID == goodsId) return &row;
  }
  return nullptr;
}

const CharacterBaseData* CharacterBaseDataConfig::GetDataByHeroID(int heroId) const {
  for (const CharacterBaseData& row : All()) {
    if (row.HeroID == heroId) return &row;
  }
  return nullptr;
}

}  // namespace home
