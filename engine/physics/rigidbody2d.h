#pragma once
// A 2D rigid body: moves its object by velocity and carries the colliders on its object and on the
// descendants that have no rigid body of their own.
//
// Before each physics step the body takes its object's position and rotation when game code has
// moved the object since the last step (a teleport, keeping the velocity); after the step the object
// takes the body's. The world has no gravity unless one is set (the game is top-down).
//
// A body whose object carries a crowd circle (Collider2D::crowd) is a crowd body: it moves in the
// world's crowd arrays, with the same velocity, force, mass, drag, type and teleport calls.
//
// Box2D rule to keep in mind: a contact needs at least one dynamic body. Kinematic and static bodies
// never touch each other, triggers included, so moving triggers (bullets) should be dynamic.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/contact_handler_cache.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D {
  Dynamic,    // moved by velocity and pushed by contacts
  Kinematic,  // moved by velocity or by its transform; pushes dynamic bodies, is never pushed
  Static,     // does not move by itself
};

class alignas(64) Rigidbody2D : public Component {  // (aligned: its hot fields fill one line)
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  // Kinematic when true, dynamic when false.
  void setIsKinematic(bool kinematic) { setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  // World units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // Kilograms; 1 by default, whatever the colliders' sizes.
  float mass() const { return mass_; }
  void setMass(float mass);
  // Velocity lost per second as a fraction (0: none).
  float drag() const { return linearDrag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  // Multiplies the world's gravity (which is zero unless set).
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // Contacts do not turn the body.
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);

  // The body's position and rotation (degrees) as the physics world holds them.
  Vec2 position() const;
  float rotation() const;
  // Moves the body and its object at once (a teleport; the velocity stays).
  void setPosition(Vec2 world);
  void setRotation(float degrees);
  // Pushes the body: a force (newtons, acts over the next step) or an impulse (changes velocity now).
  void AddForce(Vec2 force, bool impulse = false);

  // The colliders this body carries now.
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  // Template fields: "bodyType" ("Dynamic", "Kinematic", "Static"), "mass", "drag", "angularDrag",
  // "gravityScale", "freezeRotation", "velocity" [x, y].
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyAsked() override;

 private:
  friend class Physics2D;

  // What a crowd body's velocity and the world's per-step passes over the bodies read lies first,
  // in the line of the component's own fields.
  Physics2D* world_ = nullptr;  // while the body exists
  int crowdSlot_ = -1;   // a crowd body: its slot in the world's crowd (no Box2D body then)
  Vec2 syncedPosition_;  // the object's pose when the body last took it or gave it (not a crowd body's)
  float syncedRotation_ = 0;
  Vec2 velocity_;  // kept while there is neither a Box2D body nor a crowd slot
  bool freezeRotation_ = false;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  // Owned by the physics world while the body exists.
  b2Body* body_ = nullptr;
  size_t worldIndex_ = 0;

  float angularVelocity_ = 0;  // degrees per second
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  std::vector<Collider2D*> colliders_;
  ContactHandlerCache handlers_;
};

}  // namespace engine
