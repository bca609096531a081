#pragma once
// DailyChallengeSystem: the daily challenges. The chapter chosen on the daily challenge page is
// the next challenge run's chapter (not stored; 1 after Init).
#include "framework/quil_system.h"
#include "framework/wrapper_data.h"

namespace home {

class DailyChallengeSystem : public framework::QuilSystem {
 public:
  void Init() override { EnterChapterID.ResetValue(1); }
  void Destroy() override {}

  // The day clock's day change (the daily challenge's reset comes with its table).
  void CrossDayHandle() {}

  framework::WrapperData<int> EnterChapterID{1};
};

}  // namespace home
