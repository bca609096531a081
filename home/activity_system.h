#pragma once
// ActivitySystem: the home's recurring activities. So far: the end of the new-player period
// ("ActivitySystem_NewHandOverTime", seconds since 1970-01-01) and the states of the five
// accumulated-purchase tiers (int list "AddUpRewardGetState": 0 locked, 1 claimable, 2 claimed).
#include <memory>
#include <vector>

#include "framework/data_formater.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class ActivitySystem : public framework::QuilSystem {
 public:
  static constexpr const char* AddUpRewardGetStateKey = "AddUpRewardGetState";
  static constexpr int kAddUpTiers = 5;

  void Init() override;
  void Destroy() override {}

  // The day clock's steps (the activities' timed work comes with their pages).
  void CountDown() {}
  void CrossDayHandle() {}

  // The new-player period ends 7 days after `time`.
  void CalculateNewHandOverTime(framework::DateTime time);
  int NewHandOverTime() const { return _newHandOverTime->Value(); }

  // Tier `index` (0 to 4); another index reads 0 and is not stored.
  int GetAddUpRewardGetState(int index) const;
  void SetAddUpRewardGetState(int index, int state);

 private:
  std::unique_ptr<framework::PersistenceData<int>> _newHandOverTime;
  std::vector<int> _addUpRewardState;
};

}  // namespace home
