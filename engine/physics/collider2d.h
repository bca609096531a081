#pragma once
// 2D colliders: circles and boxes, solid or triggers.
//
// A collider takes part in physics while it is enabled and its object is active; it rides the rigid
// body on its own object or nearest ancestor, or a static body of its own when there is none (which
// follows the object when game code moves it). Its layer is its object's layer. Sizes are in the
// object's local units: the shape follows the object's scale (a circle takes the larger axis), and
// changes of size, offset, trigger flag, scale or layer apply at once or by the next step, keeping the
// contacts that still hold.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/contact_handler_cache.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

class alignas(64) Collider2D : public Component {  // (aligned: its hot fields fill one line)
 public:
  enum class Kind { Circle, Box };
  ~Collider2D() override;

  Kind kind() const { return kind_; }
  // Centre of the shape in the object's local space.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  // A trigger reports contacts but does not push or stop anything.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float friction);
  // 0: no bounce, 1: full bounce.
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // The rigid body carrying this collider, or null (not in physics, or on a static body of its own).
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // True while the collider takes part in physics (enabled, active, not being destroyed).
  bool isSimulated() const { return fixture_ != nullptr || crowdMember_; }
  // Marks a solid circle as a crowd member: the rigid body on its own object then moves in the
  // physics world's crowd (flat arrays on a grid, see crowd_bodies.h) instead of as a Box2D body.
  // Contacts, layers, callbacks and queries behave as for any other collider.
  bool crowd() const { return crowd_; }
  void setCrowd(bool crowd);
  // True while the collider is a crowd member in physics.
  bool inCrowd() const { return crowdMember_; }
  int layer() const;

  // World-space centre of the shape (the object's position plus the scaled, rotated offset).
  Vec2 worldCenter() const;
  // Smallest world rectangle around the shape.
  Rect bounds() const;
  // The point of the shape nearest to `point`; the point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;
  bool OverlapPoint(Vec2 point) const;

  // Template fields: "offset" [x, y], "isTrigger", "friction", "bounciness", "crowd", and the shape's own.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  explicit Collider2D(Kind kind) : kind_(kind) {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyAsked() override;
  // The shape changed: rebuild it when in physics.
  void ShapeChanged();
  // Half extents of the shape for an object of this scale, before rotation (radius, radius for a circle).
  virtual Vec2 HalfExtents(Vec2 scale) const = 0;

 private:
  friend class Physics2D;

  // What the world's per-step passes read lies first, in the line after the component's own.
  bool isTrigger_ = false;
  bool crowd_ = false;
  bool crowdMember_ = false;  // rides a crowd body as its circle
  Kind kind_;
  // Owned by the physics world while the collider is in physics.
  Physics2D* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  size_t worldIndex_ = 0;
  // What the shape was built from, to notice changes before each step.
  const Transform* parentSeen_ = nullptr;
  int layerSeen_ = 0;
  Vec2 scaleSeen_{1, 1};

  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  b2Body* ownBody_ = nullptr;  // a static body of its own when no rigid body carries it
  Vec2 relPosition_;        // this object's pose in the carrying body's frame (other object only)
  float relRotation_ = 0;
  Vec2 syncedPosition_;     // own static body: the object's pose when the body last took it
  float syncedRotation_ = 0;
  ContactHandlerCache handlers_;
  std::vector<uint32_t> crowdRecords_;  // the world's records of its crowd contacts now
 public:
  // Room a collider's crowd contact list takes at once (a packed crowd member's neighbours): a
  // template's collider takes it when it is made, so that a pooled copy's first touches in the
  // middle of a battle allocate nothing.
  static constexpr size_t kCrowdRecordRoom = 32;
  // The room a collider without a rigid body (a wall) takes once a crowd outgrows the first.
  static constexpr size_t kStillCrowdRecordRoom = 2048;

 private:
  uint64_t stayStep_ = 0;     // the step stayWanted_ was read for
  uint8_t stayWanted_ = 0;    // bit 0: collision Stay, bit 1: trigger Stay (here or on its body's object)
  uint64_t exitStep_ = 0;     // the same for Exit, read when the crowd's touches end in a step
  uint8_t exitWanted_ = 0;
  uint64_t enterStep_ = 0;    // the same for a solid contact's Enter, read when the crowd's touches begin
  bool enterWanted_ = false;
};

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Kind::Circle) {}
  // In the object's local units; 0.5 by default.
  float radius() const { return radius_; }
  void setRadius(float radius);
  // Also reads "radius".
  void Deserialize(const nlohmann::json& data) override;

 protected:
  Vec2 HalfExtents(Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Kind::Box) {}
  // Full width and height in the object's local units; 1 x 1 by default.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  // Also reads "size" [w, h].
  void Deserialize(const nlohmann::json& data) override;

 protected:
  Vec2 HalfExtents(Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
