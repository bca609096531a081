#pragma once
// The prop table: the props the wave shop, boxes and ad boxes offer. A prop's effects are
// attribute changes (ids 1 to 52) and special actions (ids 1000 and above).
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

struct GamePropsData : framework::IConfig {
  int IntID = 0;
  int Quality = 1;   // 1 to 4: the shop pool and frame colour
  std::string Kind;  // type text shown on the box screen
  std::string NameCN;  // authoring columns, not shown
  std::string Name;
  std::string NameTag;  // localised name
  std::vector<framework::AttEffectData> EffectDatas;
  std::string EffectDesCN;  // authoring columns, not shown
  std::string EffectDesEN;
  std::string EffectDesTag;  // localised effect text with one argument
  int ShopPrice = 0;         // base price in crystals
  int LimitGet = -1;         // purchases allowed in a run; below 0: no limit
  bool IsInShop = true;      // offered by the shop and boxes
  int UnlockChapter = 0;     // the chapter number from which the prop is available
  std::string Icon;
  bool IsAdGet = false;      // may be offered by the ad box

  int ID() const override { return IntID; }

  std::string GetName() const;
  // The effect text with GetEffectDesFormatString() as its argument.
  std::string GetEffectDes() const;
  // The format value of the first effect that yields one (a special action's damage figure), or "".
  std::string GetEffectDesFormatString() const;
  // Crystals for recycling the prop from a box: truncate((waveIndex + 1) / 10 x ShopPrice), and 5
  // whenever that is 5 or less.
  int GetRecyclePrice(int waveIndex) const;

  CONFIG_FIELDS(IntID, Quality, Kind, NameCN, Name, NameTag, EffectDatas, EffectDesCN, EffectDesEN, EffectDesTag,
                ShopPrice, LimitGet, IsInShop, UnlockChapter, Icon, IsAdGet)
};

class GamePropsDataConfig : public framework::ScriptableConfigGroup<GamePropsData, GamePropsDataConfig> {
 public:
  using Rows = std::vector<const GamePropsData*>;

  // The rows, in table order, with UnlockChapter <= chapterNum whose effects are all open then.
  Rows GetDatasByChapterNum(int chapterNum) const;
  // Every effect is a special action or an attribute opened at chapterNum.
  static bool IsAllPropsDataAttOpened(const GamePropsData& row, const std::vector<int>& openedAttIds);
};

}  // namespace battle
