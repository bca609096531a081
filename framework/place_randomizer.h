#pragma once
// Points scattered over a rectangle, at most one per cell of a k x k grid (k x k >= the count), so
// that they spread over the whole area.
#include <vector>

#include "engine/math.h"

namespace framework {

class PlaceRandomizer {
 public:
  // pointNum points in the order drawn; none for pointNum <= 0.
  static std::vector<engine::Vec2> GetRandomInSquare(const engine::Rect& rect, int pointNum);
};

}  // namespace framework
