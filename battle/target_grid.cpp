/*
 * Sorts the colliders of some layers into square cells and finds the one nearest a point by
 * walking outwards from the point's cell. Build measures the area the objects cover, chooses a
 * cell size and packs the entries cell by cell into one array. FindNearest visits square rings of
 * cells and stops once no farther ring can hold a better hit. The recorded extent and Slack widen
 * its bounds, since cells reflect build-time positions while the tests read live ones.
 */
#include "battle/target_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace battle {
namespace {

bool Usable(const engine::Collider2D* c) { return c && c->isSimulated() && !c->IsDestroying(); }

}  // namespace

// One start offset and no cells: an empty entry list makes FindNearest return before it touches
// the cell counts, which are 0 here.
void TargetGrid::Clear() {
  _entries.clear();
  _cellStart.assign(1, 0);
  _nx = _ny = 0;
}

void TargetGrid::Build(engine::Physics2D& world, engine::LayerMask mask) {
  _mask = mask;
  _scratch.clear();
  for (engine::Collider2D* c : world.colliders())
    if ((mask & (1u << (static_cast<unsigned>(c->layer()) & 31u))) != 0 && Usable(c)) _scratch.push_back(c);
  const size_t n = _scratch.size();
  if (n == 0) {
    Clear();
    return;
  }
  _positions.resize(n);
  engine::Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  engine::Vec2 hi{-lo.x, -lo.y};
  _maxExtent = 0;
  for (size_t i = 0; i < n; ++i) {
    const engine::Vec2 p = _scratch[i]->transform()->position();
    _positions[i] = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    const engine::Rect b = _scratch[i]->bounds();
    // The distance to the farthest corner of the bounds, whichever side it lies on. An object at
    // (0, 0) with bounds from (-1, -1) to (2, 1) has ex 2 and ey 1, so an extent of about 2.24.
    const float ex = std::max(std::fabs(b.x - p.x), std::fabs(b.x + b.width - p.x));
    const float ey = std::max(std::fabs(b.y - p.y), std::fabs(b.y + b.height - p.y));
    _maxExtent = std::max(_maxExtent, std::sqrt(ex * ex + ey * ey));
  }
  const float span = std::max(hi.x - lo.x, hi.y - lo.y);
  // A span of 100 needs only 0.79 per cell and keeps the minimum of 2; a span of 508 gives 508 /
  // 127 = 4, and with the extra cell added below that makes exactly 128.
  _cell = std::max(kCellSize, span / static_cast<float>(kMaxCells - 1));
  _origin = lo;
  _nx = std::min(kMaxCells, static_cast<int>((hi.x - lo.x) / _cell) + 1);
  _ny = std::min(kMaxCells, static_cast<int>((hi.y - lo.y) / _cell) + 1);

  // Counting sort by cell; each cell keeps its entries in the world's order.
  const size_t cells = static_cast<size_t>(_nx) * static_cast<size_t>(_ny);
  // Counts are stored one slot up so that the running sum turns them into start offsets: cells
  // holding 2, 0 and 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5.
  _cellStart.assign(cells + 1, 0);
  _cellOf.resize(n);
  for (size_t i = 0; i < n; ++i) {
    int cx, cy;
    _cellOf[i] = CellIndex(_positions[i], cx, cy);
    ++_cellStart[static_cast<size_t>(_cellOf[i]) + 1];
  }
  for (size_t c = 1; c <= cells; ++c) _cellStart[c] += _cellStart[c - 1];
  // Filling advances a copy of the starts, since searches still need the original offsets.
  _cursor.assign(_cellStart.begin(), _cellStart.end() - 1);
  _entries.resize(n);
  for (size_t i = 0; i < n; ++i) _entries[static_cast<size_t>(_cursor[_cellOf[i]]++)] = {_scratch[i], static_cast<int>(i)};
}

// Points outside the grid are clamped to the nearest border cell, so a search centred beyond the
// edge still has a cell to start from.
int TargetGrid::CellIndex(engine::Vec2 p, int& cx, int& cy) const {
  cx = std::clamp(static_cast<int>(std::floor((p.x - _origin.x) / _cell)), 0, _nx - 1);
  cy = std::clamp(static_cast<int>(std::floor((p.y - _origin.y) / _cell)), 0, _ny - 1);
  return cy * _nx + cx;
}

engine::Collider2D* TargetGrid::FindNearest(engine::Vec2 center, float radius) const {
  // Written as a negation so that a NaN radius is refused along with a negative one.
  if (_entries.empty() || !(radius >= 0) || !std::isfinite(center.x) || !std::isfinite(center.y)) return nullptr;
  int cx, cy;
  CellIndex(center, cx, cy);
  // How far the centre lies outside the grid: every entry stood at least that far away.
  const float outX = std::max(0.0f, std::max(_origin.x - center.x, center.x - (_origin.x + _nx * _cell)));
  const float outY = std::max(0.0f, std::max(_origin.y - center.y, center.y - (_origin.y + _ny * _cell)));
  const float outside = std::sqrt(outX * outX + outY * outY);
  // An entry whose shape overlaps the circle stood within this distance of the centre at build time.
  const float reach = radius + _maxExtent + Slack;
  const float radiusSqr = radius * radius;

  engine::Collider2D* best = nullptr;
  int bestOrder = std::numeric_limits<int>::max();
  float bestSqr = std::numeric_limits<float>::max();
  // The ring number that reaches the farthest grid border from the starting cell; larger rings
  // would hold no cells.
  const int maxRing = std::max(std::max(cx, _nx - 1 - cx), std::max(cy, _ny - 1 - cy));
  auto visitCell = [&](int x, int y) {
    const int c = y * _nx + x;
    for (int k = _cellStart[static_cast<size_t>(c)]; k < _cellStart[static_cast<size_t>(c) + 1]; ++k) {
      const Entry& e = _entries[static_cast<size_t>(k)];
      if (!Usable(e.collider)) continue;
      const float d = (center - e.collider->transform()->position()).SqrLength();
      // Cells are visited by ring, not in the world's order, so equal distances must be settled by
      // the stored order. Testing distance first also spares the shape query for entries that
      // cannot win.
      if (d > bestSqr || (d == bestSqr && e.order > bestOrder)) continue;
      if ((e.collider->ClosestPoint(center) - center).SqrLength() > radiusSqr) continue;
      best = e.collider;
      bestSqr = d;
      bestOrder = e.order;
    }
  };
  for (int ring = 0; ring <= maxRing; ++ring) {
    // Every entry of this ring stood at least `lower` from the centre when the grid was built.
    const float lower = std::max(outside, static_cast<float>(ring - 1) * _cell);
    if (lower > reach) break;
    const float live = lower - Slack;
    // Entries may have moved up to Slack nearer since the build. With cells of 2, ring 3 has a
    // lower bound of 4 and a live bound of 3, so the search ends if the best hit is nearer than 3.
    // The sign check matters because squaring a negative bound would make it look like a real
    // distance.
    if (best && live > 0 && live * live > bestSqr) break;
    const int x0 = cx - ring, x1 = cx + ring, y0 = cy - ring, y1 = cy + ring;
    for (int y = std::max(0, y0); y <= std::min(_ny - 1, y1); ++y) {
      // Top and bottom rows of the ring are walked in full, the rows between only at their two
      // ends, so no cell is visited twice.
      if (y == y0 || y == y1) {
        for (int x = std::max(0, x0); x <= std::min(_nx - 1, x1); ++x) visitCell(x, y);
      } else {
        if (x0 >= 0) visitCell(x0, y);
        if (x1 < _nx && x1 != x0) visitCell(x1, y);
      }
    }
  }
  return best;
}

}  // namespace battle
