#pragma once
// The screen as the UI sees it: its size and safe area in pixels (origin at the lower left).
// Read from engine::Screen's device profile.
#include "engine/math.h"

namespace engine::ui {

class UIScreen {
 public:
  static Vec2 Size();
  static Rect SafeArea();
};

}  // namespace engine::ui
