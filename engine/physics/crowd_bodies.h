#pragma once
// The crowd: many small circular bodies (the monsters) kept in flat arrays on a uniform grid.
//
// A crowd body moves by its velocity (drag and forces as a dynamic body), then relaxation passes
// push overlapping members apart, each by its share of the inverse masses (a kinematic or static
// member is never pushed). The grid's cell is the largest member's diameter, so every pair that can
// touch lies in the same or an adjacent cell; it is rebuilt by one counting sort whenever positions
// changed, and costs O(members) however the crowd is packed.
//
// This class knows circles only; the physics world adds walls, other bodies and contact callbacks.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collision2d.h"

namespace engine {

// Overlap left between resting neighbours, so that a pair pushed apart still counts as touching and
// its contact does not flicker between Enter and Exit from step to step.
inline constexpr float kCrowdRelaxSlop = 0.005f;

class Collider2D;
class Rigidbody2D;

class CrowdBodies {
 public:
  enum class Motion : uint8_t { Dynamic, Kinematic, Static };

  // One slot per body; slots are reused after Remove (check `alive`).
  std::vector<Vec2> position;  // the body's position (its object's)
  std::vector<Vec2> velocity;
  std::vector<Vec2> force;     // summed until the next step
  std::vector<Vec2> offset;    // circle centre minus position
  std::vector<float> radius;   // 0 while no circle rides the body (it then meets nothing)
  std::vector<float> invMass;  // 0 for kinematic and static bodies
  std::vector<float> drag;
  std::vector<Motion> motion;
  std::vector<uint8_t> layer;
  std::vector<uint8_t> alive;
  std::vector<Rigidbody2D*> body;
  std::vector<Collider2D*> collider;  // the circle, or null
  std::vector<uint64_t> colliderId;   // its instance id (0 without one), read without touching it

  uint32_t Add(Rigidbody2D* rb, Vec2 position, Vec2 velocity);
  void Remove(uint32_t slot);
  int count() const { return count_; }
  size_t slots() const { return alive.size(); }
  Vec2 center(uint32_t i) const { return position[i] + offset[i]; }
  bool hasShape(uint32_t i) const { return alive[i] && radius[i] > 0; }
  bool movable(uint32_t i) const { return motion[i] == Motion::Dynamic; }
  // The layers of the members that have a circle (bit per layer).
  LayerMask layers() const { return layers_; }
  void RefreshLayers();

  // Positions changed outside a step (teleports, new members): the grid is rebuilt before its next use.
  void MarkMoved() { gridDirty_ = true; }
  // Velocity, drag and forces for dt seconds.
  void Integrate(float dt);
  // `passes` sweeps over touching pairs whose layers collide by `matrix` (32 masks).
  void Relax(int passes, const LayerMask* matrix);
  // Relax's passes with other pushes between them: from BeginPasses to EndPasses the members are
  // packed in grid order (the grid as last built), each pass sweeps them there, and the pushes in
  // between move them through packed() and ForEachPackedInBox; EndPasses writes them back.
  struct Packed {
    Vec2* position;
    const Vec2* offset;
    const float* radius;
    const float* invMass;
    const uint8_t* layer;    // masked to 0..31
    const uint8_t* dynamic;  // movable
  };
  void BeginPasses() { Pack(); }
  void PushPass(const LayerMask* matrix);
  // A pass that also reports the pairs of ForEachClosePair, with their distances as the sweep meets
  // them (before it pushes them apart): a step's last pass and its contact search at once.
  template <class Visit>
  void PushPassReporting(const LayerMask* matrix, float margin, Visit&& visit);
  void EndPasses() { Unpack(); }
  Packed packed() {
    return {packedPosition_.data(), packedOffset_.data(),    packedRadius_.data(),
            packedInvMass_.data(),  packedLayer_.data(),     packedDynamic_.data()};
  }
  // As ForEachInBox, by packed index (grid order; the packed data between BeginPasses and EndPasses).
  template <class Visit>
  void ForEachPackedInBox(Vec2 lo, Vec2 hi, Visit&& visit) const;
  void EnsureGrid() {
    if (gridDirty_) BuildGrid();
  }
  void BuildGrid();

  // Members whose circle may overlap the world box [lo, hi] (centres in the cells the box reaches
  // grown by the largest radius). `visit(slot)` returns false to stop.
  template <class Visit>
  void ForEachInBox(Vec2 lo, Vec2 hi, Visit&& visit) const;
  // Every pair of members in the same or adjacent cells once (i and j in grid order).
  template <class Visit>
  void ForEachNearPair(Visit&& visit) const;
  // The pairs of ForEachNearPair, in the same order, whose layers collide by `matrix`, that have a
  // dynamic member and whose circles lie within `margin` of each other: visit(i, j, d2, r) with the
  // squared distance of the centres and the sum of the radii. Reads the members in grid order from
  // packed copies, so a crowd of thousands costs a sweep over a few contiguous arrays.
  template <class Visit>
  void ForEachClosePair(float margin, const LayerMask* matrix, Visit&& visit);

  float maxRadius() const { return maxRadius_; }
  // Added to the grid's cell, so pairs a little apart still lie in adjacent cells.
  float cellPadding = 0;

 private:
  int CellX(float x) const { return CellOf(x - origin_.x, nx_); }
  int CellY(float y) const { return CellOf(y - origin_.y, ny_); }
  int CellOf(float fromOrigin, int cells) const {
    const float f = fromOrigin * invCell_;
    if (!(f > 0)) return 0;  // also NaN
    return f < static_cast<float>(cells) ? static_cast<int>(f) : cells - 1;
  }
  // Copies the members' data into the packed arrays below, in grid order (items_).
  void Pack();
  void Unpack();  // the packed positions back to the members
  // One sweep over the pairs of ForEachNearPacked: pushing overlapping ones apart (Relax),
  // reporting those within `margin` as ForEachClosePair does, or both (the report comes first, with
  // the distance before the push). Kept out of line: inlined into its callers it compiles slower.
  enum class Sweep { Push, PushAndReport, Report };
  template <bool kOffsets, Sweep kSweep, class Visit>
  __attribute__((noinline)) void RelaxSweep(const LayerMask* matrix, float margin, Visit& visit);
  // The pairs of ForEachNearPair on packed indices, in its order, as runs: rows(p, q0, q1) stands
  // for the pairs (p, q0) .. (p, q1 - 1).
  template <class Rows>
  void ForEachNearPacked(Rows&& rows) const;

  int count_ = 0;
  std::vector<uint32_t> free_;
  LayerMask layers_ = 0;
  // Grid: members sorted by cell; cellStart_[c] .. cellStart_[c + 1] index items_.
  bool gridDirty_ = true;
  Vec2 origin_;
  float cell_ = 1, invCell_ = 1;
  int nx_ = 0, ny_ = 0;
  float maxRadius_ = 0;
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> items_;
  std::vector<uint32_t> cellOf_;
  std::vector<uint32_t> cursor_;
  // The members in grid order (index k holds the member items_[k]), filled by Pack.
  std::vector<Vec2> packedPosition_;
  std::vector<Vec2> packedOffset_;
  std::vector<float> packedRadius_;
  std::vector<float> packedInvMass_;
  std::vector<uint8_t> packedLayer_;    // masked to 0..31
  std::vector<uint8_t> packedDynamic_;
  bool offsetsZero_ = true;  // every packed offset is zero
};

template <class Visit>
void CrowdBodies::ForEachInBox(Vec2 lo, Vec2 hi, Visit&& visit) const {
  ForEachPackedInBox(lo, hi, [&](uint32_t k) { return visit(items_[k]); });
}

template <class Visit>
void CrowdBodies::ForEachPackedInBox(Vec2 lo, Vec2 hi, Visit&& visit) const {
  if (nx_ == 0 || !(lo.x <= hi.x) || !(lo.y <= hi.y)) return;
  const int x0 = CellX(lo.x - maxRadius_), x1 = CellX(hi.x + maxRadius_);
  const int y0 = CellY(lo.y - maxRadius_), y1 = CellY(hi.y + maxRadius_);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const uint32_t c = static_cast<uint32_t>(y * nx_ + x);
      for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k)
        if (!visit(k)) return;
    }
}

template <class Visit>
void CrowdBodies::ForEachNearPair(Visit&& visit) const {
  // Each cell with itself and its four forward neighbours (east, north-west, north, north-east).
  static constexpr int kDx[4] = {1, -1, 0, 1};
  static constexpr int kDy[4] = {0, 1, 1, 1};
  for (int y = 0; y < ny_; ++y)
    for (int x = 0; x < nx_; ++x) {
      const uint32_t c = static_cast<uint32_t>(y * nx_ + x);
      const uint32_t b = cellStart_[c], e = cellStart_[c + 1];
      if (b == e) continue;
      for (uint32_t p = b; p < e; ++p)
        for (uint32_t q = p + 1; q < e; ++q) visit(items_[p], items_[q]);
      for (int n = 0; n < 4; ++n) {
        const int ox = x + kDx[n], oy = y + kDy[n];
        if (ox < 0 || ox >= nx_ || oy >= ny_) continue;
        const uint32_t o = static_cast<uint32_t>(oy * nx_ + ox);
        const uint32_t ob = cellStart_[o], oe = cellStart_[o + 1];
        for (uint32_t p = b; p < e; ++p)
          for (uint32_t q = ob; q < oe; ++q) visit(items_[p], items_[q]);
      }
    }
}

template <class Rows>
void CrowdBodies::ForEachNearPacked(Rows&& rows) const {
  static constexpr int kDx[4] = {1, -1, 0, 1};
  static constexpr int kDy[4] = {0, 1, 1, 1};
  const uint32_t* start = cellStart_.data();
  for (int y = 0; y < ny_; ++y)
    for (int x = 0; x < nx_; ++x) {
      const uint32_t c = static_cast<uint32_t>(y * nx_ + x);
      const uint32_t b = start[c], e = start[c + 1];
      if (b == e) continue;
      for (uint32_t p = b; p + 1 < e; ++p) rows(p, p + 1, e);
      for (int n = 0; n < 4; ++n) {
        const int ox = x + kDx[n], oy = y + kDy[n];
        if (ox < 0 || ox >= nx_ || oy >= ny_) continue;
        const uint32_t o = static_cast<uint32_t>(oy * nx_ + ox);
        const uint32_t ob = start[o], oe = start[o + 1];
        if (ob == oe) continue;
        for (uint32_t p = b; p < e; ++p) rows(p, ob, oe);
      }
    }
}

template <class Visit>
void CrowdBodies::ForEachClosePair(float margin, const LayerMask* matrix, Visit&& visit) {
  Pack();
  if (offsetsZero_) RelaxSweep<false, Sweep::Report>(matrix, margin, visit);
  else RelaxSweep<true, Sweep::Report>(matrix, margin, visit);
}

template <class Visit>
void CrowdBodies::PushPassReporting(const LayerMask* matrix, float margin, Visit&& visit) {
  if (offsetsZero_) RelaxSweep<false, Sweep::PushAndReport>(matrix, margin, visit);
  else RelaxSweep<true, Sweep::PushAndReport>(matrix, margin, visit);
}

template <bool kOffsets, CrowdBodies::Sweep kSweep, class Visit>
void CrowdBodies::RelaxSweep(const LayerMask* matrix, float margin, Visit& visit) {
  constexpr bool kReport = kSweep != Sweep::Push;
  Vec2* pos = packedPosition_.data();
  const Vec2* off = packedOffset_.data();
  const float* rad = packedRadius_.data();
  const float* w = packedInvMass_.data();
  const uint8_t* lay = packedLayer_.data();
  const uint8_t* dyn = packedDynamic_.data();
  const uint32_t* slot = items_.data();
  ForEachNearPacked([&](uint32_t p, uint32_t q0, uint32_t q1) __attribute__((always_inline)) {
    // p's data stays in registers over the run (only this loop moves p meanwhile).
    Vec2 pp = pos[p];
    const Vec2 op = kOffsets ? off[p] : Vec2{};
    const float rp = rad[p], wi = w[p];
    const uint32_t lp = lay[p];
    for (uint32_t q = q0; q < q1; ++q) {
      // Most neighbours do not overlap: the distance first, then whether the pair may be pushed.
      const Vec2 d = kOffsets ? (pos[q] + off[q]) - (pp + op) : pos[q] - pp;
      const float r = rp + rad[q];
      const float d2 = d.SqrLength();
      if constexpr (kReport) {
        const float rm = r + margin;
        if (d2 > rm * rm) continue;
        if (((matrix[lp] >> lay[q]) & 1u) == 0) continue;
        if (dyn[p] || dyn[q]) visit(slot[p], slot[q], d2, r);
        if constexpr (kSweep == Sweep::Report) continue;
      }
      if (d2 >= r * r) continue;
      const float wj = w[q];
      if (wi + wj <= 0) continue;
      if constexpr (!kReport)
        if (((matrix[lp] >> lay[q]) & 1u) == 0) continue;
      float dist = std::sqrt(d2);
      Vec2 n = dist > 1e-6f ? d / dist : Vec2{slot[p] < slot[q] ? 1.0f : -1.0f, 0};
      const float push = r - dist - kCrowdRelaxSlop;
      if (push <= 0) continue;
      const float inv = push / (wi + wj);
      pp -= n * (inv * wi);
      pos[q] += n * (inv * wj);
    }
    pos[p] = pp;
  });
}

}  // namespace engine
