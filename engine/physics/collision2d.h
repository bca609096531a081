#pragma once
// What a 2D contact tells the components of the objects involved, and the interfaces that receive it.
//
// Contacts found during a physics step are queued and handed out after the step, in the order they
// began or ended, to every active and enabled component on each collider's object (and on the object
// of the rigid body that carries the collider, when that is another object) that implements
// ICollisionHandler2D (two solid colliders) or ITriggerHandler2D (at least one trigger):
//   Enter  on the step the two colliders start to touch;
//   Stay   on every later step while they keep touching;
//   Exit   on the step they stop touching, or when one of them is disabled, deactivated or destroyed.
// A contact whose collider has been disabled or destroyed meanwhile is dropped, never delivered with
// a dangling collider.
#include <cstdint>

#include "engine/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// Bit n set for layer n (layers 0 to 31).
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

struct ContactPoint2D {
  Vec2 point;          // world position of the contact
  Vec2 normal;         // unit normal pointing from the other collider towards this one
  float separation = 0;  // negative when the shapes overlap
};

// One side's view of a contact between two solid colliders.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this object's collider that touched it
  Rigidbody2D* rigidbody = nullptr;     // the rigid body carrying the other collider, or null
  GameObject* gameObject = nullptr;     // the other collider's object
  int contactCount = 0;                 // 0 on Exit
  ContactPoint2D contacts[2];

  const ContactPoint2D& GetContact(int index) const { return contacts[index < 0 ? 0 : (index > 1 ? 1 : index)]; }
};

// Implemented by components that want contacts between solid colliders.
class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  // False for handlers that leave OnCollisionStay2D empty: a crowd of monsters has thousands of
  // continuing contacts, and pairs nobody listens to are then skipped. Read when the object's
  // component list changes, so the answer must not change.
  virtual bool WantsCollisionStay2D() const { return true; }
  // False for handlers that leave OnCollisionExit2D empty: the crowd's touches that end then queue
  // nothing for them. Read like WantsCollisionStay2D.
  virtual bool WantsCollisionExit2D() const { return true; }
  // False while OnCollisionEnter2D would do nothing: asked before each Enter (the answer may change
  // from one to the next), and when no handler of a side wants it its Collision2D is not even made.
  virtual bool WantsCollisionEnter2D() const { return true; }
  // True for a handler that announces every change of its WantsCollisionEnter2D answer
  // (Physics2D::EnterWantsChanged): a crowd member's answer is then kept between the changes
  // instead of asked again in each step that member begins a touch.
  virtual bool AnnouncesEnterWants() const { return false; }
};

// Implemented by components that want contacts in which a trigger takes part; `other` is the other
// collider (never null).
class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  // As WantsCollisionStay2D, for OnTriggerStay2D.
  virtual bool WantsTriggerStay2D() const { return true; }
  // As WantsCollisionExit2D, for OnTriggerExit2D.
  virtual bool WantsTriggerExit2D() const { return true; }
};

// A ray's first hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;            // where the ray meets the shape's edge
  Vec2 normal;           // the edge's outward normal there
  float distance = 0;    // from the ray's origin
  float fraction = 0;    // distance / the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
