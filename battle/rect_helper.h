#pragma once
// Rectangles of the spawning: how two rectangles lie to each other, the pieces of a spawn rectangle
// that fall inside the map's move areas, and points on the ring around the hero.
#include <vector>

#include "engine/math.h"

namespace battle {

class RectHelper {
 public:
  // 0 apart (touching edges overlap), 1 `form` reaches strictly beyond `to` on all four sides,
  // 2 the other way round, 3 any other overlap.
  static int GetRectRelation(const engine::Rect& form, const engine::Rect& to);
  // For every move area, in order, that is not apart from the target: their intersection. Empty for
  // a target whose size has a squared length of 0.01 or less.
  static std::vector<engine::Rect> SlipToValidRects(const std::vector<engine::Rect>& allMoveAreas,
                                                    const engine::Rect& target);
};

class MonsterSpawnerHelper {
 public:
  // Draws attempted before the ring search gives up.
  static constexpr int kMaxRingDraws = 64;

  // A point on the circle of `radius` around the hero that lies inside a move area of the map. The
  // search is bounded: after kMaxRingDraws misses the last point drawn is clamped into the nearest
  // move area, and then, when that lands within 1 unit of the hero, moved along the ring's
  // direction away from it (still clamped). Without a map the first point drawn.
  static engine::Vec2 GetRandomCircleLine(engine::Vec2 playerPos, float radius);
};

}  // namespace battle
