#pragma once
// DailyChallengeSystem: the daily challenges. The chapter chosen on the daily challenge page is
// the next challenge run's chapter (not stored; 1 after Init).
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "framework/wrapper_data.h"

namespace home {

class DailyChallengeSystem : public framework::QuilSystem {
 public:
  void Init() override {
    EnterChapterID.ResetValue(1);
    MaxChallengeTimes = std::make_unique<framework::PersistenceData<int>>("DailyChallengeSystem_ChallengeTimes", 2);
  }
  void Destroy() override {}

  // The day clock's day change (the daily challenge's reset comes with its table).
  void CrossDayHandle() {}

  framework::WrapperData<int> EnterChapterID{1};
  // Tries a day per challenge kind ("DailyChallengeSystem_ChallengeTimes", 2; the VIP month card
  // adds one). Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> MaxChallengeTimes;
};

}  // namespace home
