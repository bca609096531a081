#pragma once
// RatingSystem: the rating prompt and its stored answers. A registered system of the application object; its stored state and
// operations come with the home game.
#include "framework/quil_system.h"

namespace home_pages {

class RatingSystem : public framework::QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};

}  // namespace home_pages
