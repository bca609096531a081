#pragma once
// CharacterBaseDataConfig: one row per hero: its goods id, fixed base attributes, whether it is
// unlocked from the first start, and the fragments that unlock it by merging. Only the B asset is
// used: assets/config/CharacterBaseDataConfig_B.json.
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/config_group.h"
#include "framework/reward_data.h"

namespace home {

struct CharacterBaseData : framework::IConfig {
  int HeroID = 0;   // CharacterName value
  int GoodsID = 0;  // the goods row of kind Character that grants this hero (row key)
  std::string Name;
  std::vector<framework::AttEffectData> FixedAtt;  // installed as the base values of a run
  int UnlcokChapter = 0;  // 1: unlocked from the first start
  int QualityLevel = 0;   // carried
  framework::RewardData Piece;  // fragments needed to merge the hero: goods id and count
  int MergeId = 0;              // carried
  std::string PieceIcon;

  int ID() const override { return GoodsID; }
  CONFIG_FIELDS(HeroID, GoodsID, Name, FixedAtt, UnlcokChapter, QualityLevel, Piece, MergeId, PieceIcon)
};

class CharacterBaseDataConfig : public framework::ScriptableABConfigGroup<CharacterBaseData, CharacterBaseDataConfig> {
 public:
  static const CharacterBaseDataConfig& Instance() { return GetInstance(true); }

  // The first row, in table order, of that goods id / hero id; null when none.
  const CharacterBaseData* GetDataByGoodsID(int goodsId) const;
  const CharacterBaseData* GetDataByHeroID(int heroId) const;
};

}  // namespace home
