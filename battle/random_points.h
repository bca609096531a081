#pragma once
// Random points of the unit disk and the unit sphere from the engine's shared generator, for
// throws, scatters and placements around a point.
#include "engine/math.h"

namespace battle {

class RandomPoints {
 public:
  // A uniform point inside the unit circle (rejection sampling from the square).
  static engine::Vec2 InsideUnitCircle();
  // The map-plane part (x, y) of a uniform point on the unit sphere.
  static engine::Vec2 OnUnitSphere();
  // InsideUnitCircle scaled to length 1; the zero vector when its length is 0.00001 or less.
  static engine::Vec2 RandomDirection();
};

}  // namespace battle
