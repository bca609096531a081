/*
 * Ties a collider to the physics world and answers geometry questions about it. The collider joins
 * the world when enabled and leaves it when disabled or destroyed. In between, setters check a
 * value, store it and pass the change on through `ShapeChanged`. World-space queries keep no
 * cached result: they combine the transform with the half extents that the circle or box supplies.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/physics/physics2d.h"

namespace engine {
namespace {

Vec2 Abs(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

// False when the member is missing or is not [x, y] of finite numbers (the latter logged): a bad
// member costs that member, and the collider's other fields are still read.
bool ReadVec2(const nlohmann::json& data, const char* key, Vec2& out) {
  auto it = data.find(key);
  if (it == data.end()) return false;
  // The finite test is on the float, so 1e39, a valid JSON number, is refused too. `out` is
  // written only on success.
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      !std::isfinite((*it)[0].get<float>()) || !std::isfinite((*it)[1].get<float>())) {
    Console::Error(JsonValueScope::Describe() + ": \"" + key + "\" must be [x, y], not " + JsonPreview(*it));
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

}  // namespace

// ---- Collider2D ----

Collider2D::~Collider2D() {
  // The circle or box part is already gone here, so a virtual call on this collider no longer
  // reaches its `HalfExtents`.
  if (world_) world_->RemoveCollider(this);
}

void Collider2D::OnEnable() { Physics2D::Get().AddCollider(this); }

void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(this);
}

void Collider2D::OnDestroyAsked() {
  if (world_) world_->CircleLeaving(this);
}

void Collider2D::ShapeChanged() {
  // Without a world and a fixture the new value just stays in its field.
  if (world_ && fixture_) world_->ColliderChanged(this);
}

void Collider2D::setOffset(Vec2 offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
    Console::Error("Collider2D.setOffset: the offset is not finite on " + gameObject()->name() + "; ignored");
    return;
  }
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::setFriction(float friction) {
  // A negative value becomes 0; NaN or infinity keeps the old one.
  friction_ = std::isfinite(friction) ? std::max(friction, 0.0f) : friction_;
  ShapeChanged();
}

void Collider2D::setBounciness(float bounciness) {
  bounciness_ = std::isfinite(bounciness) ? std::clamp(bounciness, 0.0f, 1.0f) : bounciness_;
  ShapeChanged();
}

void Collider2D::setCrowd(bool crowd) {
  if (crowd_ == crowd) return;
  crowd_ = crowd;
  // Needs no fixture, unlike `ShapeChanged`.
  if (world_) world_->CrowdFlagChanged(this);
}

int Collider2D::layer() const { return gameObject()->layer(); }

Vec2 Collider2D::worldCenter() const { return transform()->TransformPoint(offset_); }

Rect Collider2D::bounds() const {
  const Vec2 c = worldCenter();
  const Vec2 h = HalfExtents(transform()->lossyScale());
  Vec2 e = h;
  // A turned box needs the upright rectangle around it: half extents (2, 1) at 90 degrees give ax
  // (0, 2) and ay (-1, 0), so e is (1, 2). A circle is the same at any angle.
  if (kind_ == Kind::Box) {
    const Vec2 ax = Vec2{h.x, 0}.Rotated(transform()->rotation());
    const Vec2 ay = Vec2{0, h.y}.Rotated(transform()->rotation());
    e = {std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y)};
  }
  return {c.x - e.x, c.y - e.y, 2 * e.x, 2 * e.y};
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
  const Vec2 c = worldCenter();
  const Vec2 h = HalfExtents(transform()->lossyScale());
  if (kind_ == Kind::Circle) {
    const Vec2 d = point - c;
    if (d.SqrLength() <= h.x * h.x) return point;
    // The point is outside, so d is not zero and has a direction. Radius 2 at the origin and point
    // (5, 0) give (2, 0).
    return c + d.Normalized() * h.x;
  }
  const float rot = transform()->rotation();
  const Vec2 local = (point - c).Rotated(-rot);
  // Clamping in the box's own axes leaves an inside point as it is. `std::clamp` needs half
  // extents that are not negative, which the size checks and `Abs` provide.
  const Vec2 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y)};
  return c + clamped.Rotated(rot);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  const Vec2 q = ClosestPoint(point);
  // A squared distance, so a gap of up to 1e-6 counts as touching: a box's point is rotated there
  // and back, and rounding may shift it.
  return (q - point).SqrLength() <= 1e-12f;
}

void Collider2D::Deserialize(const nlohmann::json& data) {
  Vec2 v;
  // Offset, trigger and crowd go straight into their fields without telling the world; friction
  // and bounciness use their setters for the limits.
  if (ReadVec2(data, "offset", v)) offset_ = v;
  isTrigger_ = engine::JsonValue(data, "isTrigger", isTrigger_);
  crowd_ = engine::JsonValue(data, "crowd", crowd_);
  if (data.contains("friction")) setFriction(engine::JsonValue(data, "friction", friction_));
  if (data.contains("bounciness")) setBounciness(engine::JsonValue(data, "bounciness", bounciness_));
  crowdRecords_.reserve(kCrowdRecordRoom);
}

// ---- CircleCollider2D ----

void CircleCollider2D::setRadius(float radius) {
  if (!std::isfinite(radius) || radius < 0) {
    Console::Error("CircleCollider2D.setRadius: bad radius " + std::to_string(radius) + " on " +
                   gameObject()->name() + "; ignored");
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

Vec2 CircleCollider2D::HalfExtents(Vec2 scale) const {
  const Vec2 s = Abs(scale);
  // The larger scale wins, so the shape stays a circle: radius 1 at scale (-3, 2) gives 3 both
  // ways. `ClosestPoint` relies on this when it reads only h.x.
  const float r = radius_ * std::max(s.x, s.y);
  return {r, r};
}

void CircleCollider2D::Deserialize(const nlohmann::json& data) {
  Collider2D::Deserialize(data);
  if (data.contains("radius")) {
    const float r = engine::JsonValue(data, "radius", radius_);
    if (r >= 0) radius_ = r;
    else Console::Error(JsonValueScope::Describe() + ": \"radius\" must be 0 or more, not " + JsonPreview(data["radius"]));
  }
}

// ---- BoxCollider2D ----

void BoxCollider2D::setSize(Vec2 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0 || size.y < 0) {
    Console::Error("BoxCollider2D.setSize: bad size on " + gameObject()->name() + "; ignored");
    return;
  }
  size_ = size;
  ShapeChanged();
}

Vec2 BoxCollider2D::HalfExtents(Vec2 scale) const {
  const Vec2 s = Abs(scale);
  // Size is the full width and height: (2, 4) at scale (-3, 0.5) gives (3, 1).
  return {size_.x * 0.5f * s.x, size_.y * 0.5f * s.y};
}

void BoxCollider2D::Deserialize(const nlohmann::json& data) {
  Collider2D::Deserialize(data);
  Vec2 v;
  if (ReadVec2(data, "size", v)) {
    // A negative side rejects the whole pair and the earlier size stays.
    if (v.x >= 0 && v.y >= 0) size_ = v;
    else Console::Error(JsonValueScope::Describe() + ": \"size\" must not be negative, not " + JsonPreview(data["size"]));
  }
}

}  // namespace engine
