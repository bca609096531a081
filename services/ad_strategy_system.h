#pragma once
// ADStrategySystem: decides when an interstitial ad is due. The battle start and the return home
// count themselves here and ask before they request one; the ad facade resets the interstitial time
// after every ad. In the present rules no interstitial is ever due, so the counters change nothing
// the player sees. Nothing is stored.
#include "framework/quil_system.h"

namespace services {

class ADStrategySystem : public framework::QuilSystem {
 public:
  int AccIntersistalTime = 0;

  void Init() override {
    _accPlayLevel = 0;
    _accBackHome = 0;
  }
  void Destroy() override {}

  bool NeedNextLevelShowIntersistal() const { return false; }
  bool NeedBackHomeShowIntersistal() const { return false; }
  bool NeedShowSubLevelIntersistal() const { return false; }
  void PlusLevelTime() { ++_accPlayLevel; }
  void ResetLevelTime() { _accPlayLevel = 0; }
  void PlusBackHomeTime() { ++_accBackHome; }
  void ResetBackHomeTime() { _accBackHome = 0; }
  void PluseIntersistalTime(int value) { AccIntersistalTime += value; }
  void ResetIntersistalTime() { AccIntersistalTime = 0; }

  int LevelTime() const { return _accPlayLevel; }
  int BackHomeTime() const { return _accBackHome; }

 private:
  int _accPlayLevel = 0;
  int _accBackHome = 0;
};

}  // namespace services
