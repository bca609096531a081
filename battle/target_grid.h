#pragma once
// TargetGrid: a uniform grid over the colliders of some layers, rebuilt from the physics world on
// demand, for nearest-of-many searches: the collider whose object's position is nearest a point,
// among those whose shape overlaps a circle around it.
//
// Entries are binned by where their objects stood at the last Build; a search reads the live
// positions and shapes, and skips colliders that have left physics since (a dead monster's collider
// is switched off at once). An object that moves more than `Slack` world units between two builds
// may be missed by a search, never reported wrongly. Building and searching allocate nothing once
// the buffers have grown to the number of colliders.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collision2d.h"

namespace engine {
class Collider2D;
class Physics2D;
}  // namespace engine

namespace battle {

class TargetGrid {
 public:
  // Smallest cell edge, world units; grids wider than kMaxCells cells per axis use larger cells.
  static constexpr float kCellSize = 2.0f;
  static constexpr int kMaxCells = 128;
  // World units an entry may move between builds and still be found.
  static constexpr float Slack = 1.0f;

  // Rebinds every collider on the mask's layers (their order is the physics world's).
  void Build(engine::Physics2D& world, engine::LayerMask mask);
  void Clear();

  // The nearest, as above; ties keep the collider that came first from the world. Null when none.
  engine::Collider2D* FindNearest(engine::Vec2 center, float radius) const;

  int Count() const { return static_cast<int>(_entries.size()); }
  engine::LayerMask Mask() const { return _mask; }

 private:
  struct Entry {
    engine::Collider2D* collider;
    int order;  // position in the world's order
  };

  int CellIndex(engine::Vec2 p, int& cx, int& cy) const;

  engine::LayerMask _mask = 0;
  std::vector<engine::Collider2D*> _scratch;
  std::vector<engine::Vec2> _positions;  // per scratch entry, at build time
  std::vector<int> _cellOf;              // per scratch entry
  std::vector<int> _cursor;              // per cell, while filling
  std::vector<Entry> _entries;           // grouped by cell
  std::vector<int> _cellStart;           // _cellStart[c] .. _cellStart[c + 1] - 1 are cell c's entries
  engine::Vec2 _origin;                  // lower-left corner of cell (0, 0)
  float _cell = kCellSize;
  int _nx = 0, _ny = 0;
  float _maxExtent = 0;  // largest distance from an object's position to its shape's far edge
};

}  // namespace battle
