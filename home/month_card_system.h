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

 private:
  framework::App& _app;
};

}  // namespace home
