#pragma once
// The reward tables of the sign-in and add-up activities (ActivitySystem):
// - NewHandDataConfig: the seven new-player days, InitID = day 1 to 7.
// - DailySignDataConfig: the seven days of the daily cycle, InitID 8 to 14 (day = InitID - 7).
// - AddUpDataConfig: the five add-up steps in table order. The reward of the first claimed offer
//   (FirstTopOnReward) belongs with it; it is kept in the settings asset AddUpFirstTopOn.
// Assets: assets/config/<table>.json.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"
#include "framework/scriptable_singleton.h"

namespace home {

struct NewHandData : framework::IConfig {
  int InitID = 0;  // the day, 1 to 7
  std::string Name;
  std::string NameEn;
  std::vector<framework::RewardData> RewardDatas;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Name, NameEn, RewardDatas)
};

class NewHandDataConfig : public framework::ScriptableConfigGroup<NewHandData, NewHandDataConfig> {};

struct DailySignData : framework::IConfig {
  int InitID = 0;  // 8 to 14: day InitID - 7 of the cycle
  std::string Name;
  std::vector<framework::RewardData> RewardDatas;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Name, RewardDatas)
};

class DailySignDataConfig : public framework::ScriptableConfigGroup<DailySignData, DailySignDataConfig> {};

struct AddUpData : framework::IConfig {
  int InitID = 0;
  std::vector<framework::RewardData> RewardDatas;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, RewardDatas)
};

// The reward of the first claimed offer.
struct FirstTopOnData {
  int InitID = 0;
  std::vector<framework::RewardData> RewardDatas;
  CONFIG_FIELDS(InitID, RewardDatas)
};

class AddUpFirstTopOn : public framework::ScriptableSingleton<AddUpFirstTopOn> {
 public:
  std::vector<framework::RewardData> FirstTopOnReward;
  CONFIG_FIELDS(FirstTopOnReward)
};

class AddUpDataConfig : public framework::ScriptableConfigGroup<AddUpData, AddUpDataConfig> {
 public:
  const std::vector<framework::RewardData>& FirstTopOnReward() const {
    return AddUpFirstTopOn::Instance().FirstTopOnReward;
  }
};

}  // namespace home
