#pragma once
// Copies of a colour with another opacity.
#include "engine/math.h"

namespace framework {

class ColorExtend {
 public:
  static constexpr engine::Color Alpha0(engine::Color c) { return SetAlpha(c, 0); }
  static constexpr engine::Color Alpha1(engine::Color c) { return SetAlpha(c, 1); }
  static constexpr engine::Color SetAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};

}  // namespace framework
