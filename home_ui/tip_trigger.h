#pragma once
// TipTrigger: a tappable marker over a building. Its action runs only while the PopPage and Fixed
// page layers hold no page. The marker's object carries a collider for the tap test.
#include <functional>

#include "engine/object.h"

namespace home_ui {

class TipTrigger : public engine::Component {
 public:
  // Bound by the map; a marker without one does nothing when tapped.
  std::function<void()> Click;

  void RayClick();
  // Activates the marker with a short punch rotation.
  void ShowAnim();
};

}  // namespace home_ui
