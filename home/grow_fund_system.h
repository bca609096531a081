#pragma once
// GrowFundSystem: the growth fund, a ladder of rewards by player level in three tracks: free (0),
// and the first (1) and second (2) funds, which open when their offer is claimed. The growth fund
// page grants a step's reward and then marks it here.
//
// Stored: "GrowFundSystem_IsBuyFirstGrowFund", "GrowFundSystem_IsBuySecondGrowFund" (false); int
// lists "GrowFundFreeGotStateKey", "GrowFundFirstGotStateKey", "GrowFundSecondGotStateKey" (11
// entries, 1 = the step's reward taken). Table: GrowFundDataConfig (at most 11 steps).
#include <memory>
#include <vector>

#include "framework/config_group.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "framework/reward_data.h"

namespace home {

struct GrowFundData : framework::IConfig {
  int InitID = 0;
  int Level = 0;  // the player level that reaches the step
  framework::RewardData FreeReward;
  framework::RewardData FirstBuyReward;
  framework::RewardData SecondBuyReward;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Level, FreeReward, FirstBuyReward, SecondBuyReward)
};

class GrowFundDataConfig : public framework::ScriptableConfigGroup<GrowFundData, GrowFundDataConfig> {};

class GrowFundSystem : public framework::QuilSystem {
 public:
  static constexpr const char* FreeGotStateKey = "GrowFundFreeGotStateKey";
  static constexpr const char* FirstGotStateKey = "GrowFundFirstGotStateKey";
  static constexpr const char* SecondGotStateKey = "GrowFundSecondGotStateKey";
  static constexpr int kSteps = 11;

  void Init() override;
  void Destroy() override {}

  // Whether step `index` of track `label` (0 free, 1 first, 2 second) is taken; false for another
  // track or step.
  bool GetGrowFundRewardState(int label, int index) const;
  // Marks the step taken and stores the track, only while the growth-fund feature is unlocked;
  // another track or step is ignored.
  void SetGrowFundRewardState(int label, int index);

  // Made by Init: set when the fund's offer is claimed.
  std::unique_ptr<framework::PersistenceData<bool>> IsBuyFirstGrowFund;
  std::unique_ptr<framework::PersistenceData<bool>> IsBuySecondGrowFund;

 private:
  std::vector<int>* Track(int label);
  static const char* TrackKey(int label);

  std::vector<int> _freeGotState;
  std::vector<int> _firstGotState;
  std::vector<int> _secondGotState;
};

}  // namespace home
