#pragma once
// The chapter gift bags (asset ChapterGiftBagDataConfig): one real-money bag per chapter, InitID the
// 1-based position, Chapter the 0-based chapter it belongs to. The chapter system keeps which bags
// were bought; the row count bounds ChapterSystem.GetChapterNumber.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"

namespace home {

struct ChapterGiftBagData : framework::IConfig {
  int InitID = 0;
  std::string Name;
  std::string Name_Tag;
  std::string Tip;  // shown on the offer
  std::vector<framework::RewardData> Goods;
  int Chapter = 0;
  float OriginPrice = 0;
  float CurrentPrice = 0;
  std::string StoreID;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Name, Name_Tag, Tip, Goods, Chapter, OriginPrice, CurrentPrice, StoreID)
};

class ChapterGiftBagDataConfig
    : public framework::ScriptableConfigGroup<ChapterGiftBagData, ChapterGiftBagDataConfig> {};

}  // namespace home
