#pragma once
// The goods table: one row per goods id that any reward, cost, shop offer or chest names. The kind
// (Type) decides how a reward of the goods is granted. Asset: assets/config/GoodsConfig.json.
//
//   if (const GoodsData* coin = GoodsConfig::Instance().GetConfigByID(1)) coin->NameTag ...
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/good_type.h"

namespace framework {

struct GoodsData : IConfig {
  std::string Name;     // display name (table text)
  std::string NameTag;  // localisation tag of the name
  int IntID = 0;        // the goods id
  GoodType Type{};
  framework::EquipType EquipType{};  // the slot, for equipment goods
  std::string Icon;                  // the icon's sprite name
  std::string Remark;                // designer's note
  std::string Intro;                 // description text
  std::string IntroTag;              // localisation tag of the description
  std::string EnIntro;               // English description
  GoodsQuality Quality{};
  int ConnectID = 0;    // related id: the hero (CharacterName) of hero goods and hero fragments
  int LimitTime = -1;   // time limit in minutes; -1: none
  bool IsDefaultUnlock = false;
  bool IsShow = false;

  int ID() const override { return IntID; }
  // LimitTime in seconds (-60 for goods without a limit).
  int GetLimitTimeSecond() const { return LimitTime * 60; }

  CONFIG_FIELDS(Name, NameTag, IntID, Type, EquipType, Icon, Remark, Intro, IntroTag, EnIntro, Quality, ConnectID,
                LimitTime, IsDefaultUnlock, IsShow)
};

class GoodsConfig : public ScriptableConfigGroup<GoodsData, GoodsConfig> {
 public:
  // The rows of that kind, in table order.
  std::vector<const GoodsData*> GetGoodsByType(GoodType type) const;
};

class GoodsExtension {
 public:
  // RemoveAD: 1 when owned, else 0; Coin: the coins; -1 for every other kind.
  static int GetGoodsNum(const GoodsData& goods);
};

}  // namespace framework
