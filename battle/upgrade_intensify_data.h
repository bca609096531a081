#pragma once
// The level-up options: each row is one option of a kind (all rows of a kind change the same
// attribute) at one quality. A kind's rows are listed by rising quality: its first row is its
// quality-1 option, its second its quality-2 option, and so on up to four.
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

struct UpgradeIntensifyData : framework::IConfig {
  int IntID = 0;
  int Kind = 0;     // 1 to SumKindNum
  int Quality = 1;  // 1 to 4, the card's frame colour
  std::string Name;    // authoring columns, not shown
  std::string NameCn;
  std::string NameTag;  // localised option name
  std::string TypeString;
  framework::AttEffectData Att;  // applied when the option is chosen
  std::string AttDes;
  std::string AttDesCn;
  std::string AttDesTag;  // localised effect text, "Name +N" with the "+" starting the amount
  std::string Icon;

  int ID() const override { return IntID; }

  std::string GetName() const;
  // The effect text split at its first "+": the part before it, a line break, then the part from
  // the "+" on in the gain colour. A text without "+" is shown whole in the gain colour.
  std::string GetAttDes() const;
  static std::string FormatAttDes(const std::string& text);

  CONFIG_FIELDS(IntID, Kind, Quality, Name, NameCn, NameTag, TypeString, Att, AttDes, AttDesCn, AttDesTag, Icon)
};

class UpgradeIntensifyDataConfig
    : public framework::ScriptableConfigGroup<UpgradeIntensifyData, UpgradeIntensifyDataConfig> {
 public:
  static constexpr int DefaultSumKindNum = 18;

  // The number of option kinds.
  int SumKindNum = DefaultSumKindNum;

  // count different rows drawn uniformly (all of them, shuffled, when the table has fewer); the
  // option card's rolling animation shows their icons as decoys.
  std::vector<const UpgradeIntensifyData*> RandomGet(int count) const;
};

}  // namespace battle
