/*
 * Scatters points by cutting the rectangle into a k by k grid and drawing one random point in each
 * of pointNum randomly picked cells, which spreads them more evenly than independent draws.
 */
#include "framework/place_randomizer.h"

#include "engine/random.h"

namespace framework {

std::vector<engine::Vec2> PlaceRandomizer::GetRandomInSquare(const engine::Rect& rect, int pointNum) {
  std::vector<engine::Vec2> points;
  if (pointNum <= 0) return points;
  // Smallest k whose square holds pointNum, so the cells cannot run out: 5 points give k = 3 and
  // leave 4 of 9 cells empty.
  int k = 1;
  while (k * k < pointNum) ++k;
  const float w = rect.width / static_cast<float>(k), h = rect.height / static_cast<float>(k);
  std::vector<engine::Rect> cells;
  cells.reserve(static_cast<size_t>(k * k));
  for (int x = 0; x < k; ++x)  // column by column
    for (int y = 0; y < k; ++y) cells.push_back({rect.x + w * x, rect.y + h * y, w, h});
  points.reserve(static_cast<size_t>(pointNum));
  while (static_cast<int>(points.size()) < pointNum) {
    const int index = engine::Random::Range(0, static_cast<int>(cells.size()));
    const engine::Rect cell = cells[static_cast<size_t>(index)];
    cells.erase(cells.begin() + index);
    const float px = engine::Random::Range(cell.x, cell.x + cell.width);
    const float py = engine::Random::Range(cell.y, cell.y + cell.height);
    points.push_back({px, py});
  }
  return points;
}

}  // namespace framework
