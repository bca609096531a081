#pragma once
// The feature table: one row per lockable home feature (SystemName), with the unlocked chapter and
// the account level it needs. Rows whose two thresholds are both 1 or less are unlocked at the
// first home entry without a tip. Asset: assets/config/FunctionOpenDataConfig.json.
#include <string>

#include "framework/config_group.h"

namespace home {

struct FunctionOpenData : framework::IConfig {
  int InitID = 0;  // the feature (SystemName value)
  std::string FunctionName;
  std::string NameTag;  // localization tag of the feature's name
  int OpenChapter = 0;
  int OpenPlayerLevel = 0;
  std::string FunctionIcon;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, FunctionName, NameTag, OpenChapter, OpenPlayerLevel, FunctionIcon)
};

class FunctionOpenDataConfig : public framework::ScriptableConfigGroup<FunctionOpenData, FunctionOpenDataConfig> {};

}  // namespace home
