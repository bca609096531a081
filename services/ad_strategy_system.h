#pragma once
// ADStrategySystem: the pacing of interstitial ads, by runs started and trips home. In the present
// rules no interstitial is ever due.
#include "framework/quil_system.h"

namespace services {

class ADStrategySystem : public framework::QuilSystem {
 public:
  void Init() override {
    _levelTime = 0;
    _backHomeTime = 0;
  }
  void Destroy() override {}

  void PlusLevelTime() { ++_levelTime; }
  void ResetLevelTime() { _levelTime = 0; }
  bool NeedNextLevelShowIntersistal() const { return false; }
  void PlusBackHomeTime() { ++_backHomeTime; }
  void ResetBackHomeTime() { _backHomeTime = 0; }
  bool NeedBackHomeShowIntersistal() const { return false; }

  int LevelTime() const { return _levelTime; }
  int BackHomeTime() const { return _backHomeTime; }

 private:
  int _levelTime = 0;
  int _backHomeTime = 0;
};

}  // namespace services
