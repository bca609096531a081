#pragma once
// MonthCardSystem: the month cards. Made with the application object, which it keeps.
#include "framework/quil_system.h"

namespace framework {
class App;
}

namespace home {

class MonthCardSystem : public framework::QuilSystem {
 public:
  explicit MonthCardSystem(framework::App& app) : _app(app) {}
  void Init() override {}
  void Destroy() override {}

  // The day clock's steps (the month cards' timed work comes with the cards).
  void CountDown() {}
  void Online(int passTime) { (void)passTime; }
  void CrossDayHandle() {}

 private:
  framework::App& _app;
};

}  // namespace home
