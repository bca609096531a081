/*
 * Draws points by rejection from the square and by height and angle on the sphere; RandomDirection
 * normalises the first kind.
 */
#include "battle/random_points.h"

#include <cmath>

#include "engine/random.h"

namespace battle {

engine::Vec2 RandomPoints::InsideUnitCircle() {
  for (int tries = 0; tries < 64; ++tries) {
    const engine::Vec2 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
  return {};
}

engine::Vec2 RandomPoints::OnUnitSphere() {
  const float z = engine::Random::Range(-1.0f, 1.0f);
  const float angle = engine::Random::Range(0.0f, 6.2831853f);
  // Uniform z gives bands of equal height an equal area, so points spread evenly; max keeps
  // rounding from taking sqrt's input below 0.
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle)};
}

engine::Vec2 RandomPoints::RandomDirection() {
  const engine::Vec2 p = InsideUnitCircle();
  const float length = std::sqrt(p.x * p.x + p.y * p.y);
  if (length <= 0.00001f) return {};
  return {p.x / length, p.y / length};
}

}  // namespace battle
