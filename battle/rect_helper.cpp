/*
 * Classifies how two rectangles overlap, cuts a target rectangle into its parts within the move
 * areas, and picks a point on a ring around a position. The cutting uses the classification to
 * drop areas that lie apart. The ring search uses the current map's range both to accept a draw
 * and to clamp the last one when the draws run out.
 */
#include "battle/rect_helper.h"

#include <algorithm>

#include "battle/game_map.h"
#include "engine/random.h"

namespace battle {
namespace {

engine::Vec2 RandomDirection() {
  for (;;) {
    const engine::Vec2 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    // Points outside the circle are redrawn, since keeping the square's corners would favour the
    // diagonals.
    if (p.SqrLength() > 1) continue;
    const float len = p.Length();
    return len > 0.00001f ? p / len : engine::Vec2{};
  }
}

}  // namespace

int RectHelper::GetRectRelation(const engine::Rect& f, const engine::Rect& t) {
  const float fl = f.x, fr = f.x + f.width, fb = f.y, ft = f.y + f.height;
  const float tl = t.x, tr = t.x + t.width, tb = t.y, tt = t.y + t.height;
  // Strict tests: x spans 0 to 10 and 10 to 20 are not apart, and equal rectangles fall through
  // all three tests to 3.
  if (fr < tl || fl > tr || ft < tb || fb > tt) return 0;
  if (fl < tl && fr > tr && fb < tb && ft > tt) return 1;
  if (tl < fl && tr > fr && tb < fb && tt > ft) return 2;
  return 3;
}

std::vector<engine::Rect> RectHelper::SlipToValidRects(const std::vector<engine::Rect>& allMoveAreas,
                                                       const engine::Rect& target) {
  std::vector<engine::Rect> out;
  if (target.width * target.width + target.height * target.height <= 0.01f) return out;
  for (const engine::Rect& area : allMoveAreas) {
    if (GetRectRelation(area, target) == 0) continue;
    const float x0 = std::max(area.x, target.x), x1 = std::min(area.x + area.width, target.x + target.width);
    const float y0 = std::max(area.y, target.y), y1 = std::min(area.y + area.height, target.y + target.height);
    out.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  return out;
}

engine::Vec2 MonsterSpawnerHelper::GetRandomCircleLine(engine::Vec2 playerPos, float radius) {
  const GameMap* map = GameMap::Current();
  const MapRange* range = map ? map->Range : nullptr;
  engine::Vec2 direction, candidate;
  for (int i = 0; i < kMaxRingDraws; ++i) {
    direction = RandomDirection();
    candidate = playerPos + direction * radius;
    // Without a range the first draw returns, so the code after the loop can use range unchecked.
    if (!range || range->IsInMoveArea(candidate)) return candidate;
  }
  // No point of the ring lies in a move area (a map smaller than the ring around the hero).
  engine::Vec2 clamped = range->ClampInRange(candidate);
  if ((clamped - playerPos).SqrLength() < 1) {
    const engine::Vec2 away = direction.SqrLength() > 0 ? direction : engine::Vec2{1, 0};
    // The step is held within 1.5 to 3: radius 10 gives 3, radius 1 gives 1.5.
    clamped = range->ClampInRange(playerPos + away * std::max(1.5f, std::min(radius, 3.0f)));
  }
  return clamped;
}

}  // namespace battle
