/*
 * Keeps round bodies in parallel arrays indexed by slot, moves them by velocity, and sorts them
 * into a uniform grid so that overlapping neighbours can be found and pushed apart. A step
 * integrates first, then builds the grid, because the passes rely on its order: Pack copies
 * members into arrays sorted by cell, each pass moves the copies, and Unpack stores the positions
 * back. Integrate, Add, Remove and Unpack only mark the grid stale.
 */
#include "engine/physics/crowd_bodies.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_record.h"
namespace engine {
namespace {

// The grid never holds more cells than this many per member (a spread-out crowd gets larger cells).
constexpr int kCellsPerMember = 4;
constexpr int kMinCells = 1024;

}  // namespace

// Takes the most recently freed slot, or grows every array by one so that a slot number is valid
// in all of them. The radius starts at 0, so the body meets nothing until a circle is set.
uint32_t CrowdBodies::Add(Rigidbody2D* rb, Vec2 p, Vec2 v) {
  uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<uint32_t>(alive.size());
    position.emplace_back();
    velocity.emplace_back();
    force.emplace_back();
    offset.emplace_back();
    radius.push_back(0);
    invMass.push_back(1);
    drag.push_back(0);
    motion.push_back(Motion::Dynamic);
    layer.push_back(0);
    alive.push_back(0);
    body.push_back(nullptr);
    collider.push_back(nullptr);
    colliderId.push_back(0);
  }
  position[i] = p;
  velocity[i] = v;
  force[i] = {};
  offset[i] = {};
  radius[i] = 0;
  invMass[i] = 1;
  drag[i] = 0;
  motion[i] = Motion::Dynamic;
  layer[i] = 0;
  alive[i] = 1;
  body[i] = rb;
  collider[i] = nullptr;
  colliderId[i] = 0;
  ++count_;
  gridDirty_ = true;
  return i;
}

void CrowdBodies::Remove(uint32_t i) {
  // A second call for the same slot must do nothing: listing it twice in free_ would hand one slot
  // to two bodies.
  if (i >= alive.size() || !alive[i]) return;
  alive[i] = 0;
  body[i] = nullptr;
  collider[i] = nullptr;
  colliderId[i] = 0;
  radius[i] = 0;
  free_.push_back(i);
  --count_;
  gridDirty_ = true;
}

void CrowdBodies::RefreshLayers() {
  LayerMask m = 0;
  for (size_t i = 0; i < alive.size(); ++i)
    if (hasShape(static_cast<uint32_t>(i))) m |= 1u << (layer[i] & 31u);
  layers_ = m;
}

void CrowdBodies::Integrate(float dt) {
  const size_t n = alive.size();
  for (size_t i = 0; i < n; ++i) {
    if (!alive[i]) continue;
    if (motion[i] == Motion::Static) {
      // Dropped, or it would pile up and act all at once should the body turn dynamic.
      force[i] = {};
      continue;
    }
    Vec2 v = velocity[i];
    if (motion[i] == Motion::Dynamic) {
      // Velocity changes before position, so this step already moves with the new one. With drag 2
      // and dt 0.02, a speed of 10 becomes 10 / 1.04, about 9.6.
      v += force[i] * (invMass[i] * dt);
      // As Box2D damps: v / (1 + dt * drag).
      if (drag[i] > 0) v *= 1.0f / (1.0f + dt * drag[i]);
      velocity[i] = v;
    }
    force[i] = {};
    position[i] += v * dt;
  }
  gridDirty_ = true;
}

void CrowdBodies::BuildGrid() {
  ++ThisFrameRecord().gridRebuilds;
  gridDirty_ = false;
  const size_t n = alive.size();
  Vec2 lo{0, 0}, hi{0, 0};
  bool any = false;
  float maxR = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!hasShape(static_cast<uint32_t>(i))) continue;
    const Vec2 c = center(static_cast<uint32_t>(i));
    // One NaN or infinite centre would spoil the bounds for all. The counting loop below repeats
    // this test, so such a member keeps UINT32_MAX as its cell and stays out of items_.
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
    if (!any) {
      lo = hi = c;
      any = true;
    }
    lo.x = std::min(lo.x, c.x);
    lo.y = std::min(lo.y, c.y);
    hi.x = std::max(hi.x, c.x);
    hi.y = std::max(hi.y, c.y);
    maxR = std::max(maxR, radius[i]);
  }
  items_.clear();
  cellOf_.assign(n, UINT32_MAX);
  if (!any) {
    nx_ = ny_ = 0;
    maxRadius_ = 0;
    cellStart_.assign(1, 0);
    return;
  }
  maxRadius_ = maxR;
  // With a largest radius of 0.5 and padding of 0.02 the cell is 1.02 wide.
  cell_ = std::max(2 * maxR + cellPadding, 0.01f);
  const float w = hi.x - lo.x, h = hi.y - lo.y;
  const double cap = std::max(kMinCells, kCellsPerMember * count_);
  double cells = (std::floor(w / cell_) + 1) * (std::floor(h / cell_) + 1);
  if (cells > cap) cell_ *= static_cast<float>(std::sqrt(cells / cap)) * 1.01f;
  invCell_ = 1.0f / cell_;
  origin_ = lo;
  nx_ = static_cast<int>(w * invCell_) + 1;
  ny_ = static_cast<int>(h * invCell_) + 1;
  const size_t total = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
  // Room for the most cells the cap allows (and the rounding at the edges), taken at once: the
  // grid does not reallocate each time the crowd spreads a little wider.
  if (const size_t room = static_cast<size_t>(cap * 1.25) + 64; cellStart_.capacity() < std::max(room, total + 1)) {
    cellStart_.reserve(std::max(room, total + 1));
    cursor_.reserve(std::max(room, total + 1));
  }
  cellStart_.assign(total + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!hasShape(static_cast<uint32_t>(i))) continue;
    const Vec2 c = center(static_cast<uint32_t>(i));
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
    const uint32_t cell = static_cast<uint32_t>(CellY(c.y) * nx_ + CellX(c.x));
    cellOf_[i] = cell;
    // Counted one place ahead, so the running sum turns counts into starts: cells holding 2, 0 and
    // 3 members give 0, 2, 2, 5.
    ++cellStart_[cell + 1];
  }
  for (size_t c = 0; c < total; ++c) cellStart_[c + 1] += cellStart_[c];
  items_.resize(cellStart_[total]);
  // Filling advances a copy, as lookups need the starts in cellStart_ unchanged.
  cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < n; ++i)
    if (cellOf_[i] != UINT32_MAX) items_[cursor_[cellOf_[i]]++] = static_cast<uint32_t>(i);
}

void CrowdBodies::Pack() {
  const size_t m = items_.size();
  packedPosition_.resize(m);
  packedOffset_.resize(m);
  packedRadius_.resize(m);
  packedInvMass_.resize(m);
  packedLayer_.resize(m);
  packedDynamic_.resize(m);
  offsetsZero_ = true;
  for (size_t k = 0; k < m; ++k) {
    const uint32_t i = items_[k];
    packedPosition_[k] = position[i];
    packedOffset_[k] = offset[i];
    offsetsZero_ = offsetsZero_ && offset[i].x == 0 && offset[i].y == 0;
    packedRadius_[k] = radius[i];
    packedInvMass_[k] = invMass[i];
    packedLayer_[k] = static_cast<uint8_t>(layer[i] & 31u);
    packedDynamic_[k] = motion[i] == Motion::Dynamic;
  }
}

// Works on the grid as it stands: the caller builds it first, and members keep their cells through
// all passes even as they move.
void CrowdBodies::Relax(int passes, const LayerMask* matrix) {
  BeginPasses();
  for (int pass = 0; pass < passes; ++pass) PushPass(matrix);
  EndPasses();
}

void CrowdBodies::PushPass(const LayerMask* matrix) {
  auto none = [](uint32_t, uint32_t, float, float) {};
  // Circles centred on their bodies (the usual case) skip adding the offsets in the sweep.
  if (offsetsZero_) RelaxSweep<false, Sweep::Push>(matrix, 0, none);
  else RelaxSweep<true, Sweep::Push>(matrix, 0, none);
}

void CrowdBodies::Unpack() {
  // Positions are the one packed array a sweep changes; members outside the grid keep theirs.
  for (size_t k = 0; k < items_.size(); ++k) position[items_[k]] = packedPosition_[k];
  gridDirty_ = true;
}

}  // namespace engine
