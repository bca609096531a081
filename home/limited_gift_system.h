#pragma once
// LimitedGiftSystem: the limited-time offers. A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home {

class LimitedGiftSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}

  // The day clock's steps (the offers' timers come with the offers).
  void CountDown() {}
  void Online(int passTime) { (void)passTime; }
};

}  // namespace home
