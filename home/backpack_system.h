#pragma once
// BackpackSystem: the bag's entries (currencies, keys, hero fragments). Made with the application
// object, which it keeps; registered after the shop and the heroes, whose counts it lists.
#include "framework/quil_system.h"

namespace framework {
class App;
}

namespace home {

class BackpackSystem : public framework::QuilSystem {
 public:
  explicit BackpackSystem(framework::App& app) : _app(app) {}
  void Init() override {}
  void Destroy() override {}

 private:
  framework::App& _app;
};

}  // namespace home
