#include "engine/physics/physics2d.h"

#include "engine/math.h"

// Index of this file:
// [SECTION] context and set-up
// [SECTION] bodies and colliders
// [SECTION] shapes
// [SECTION] the step: sync, simulate, write back
// [SECTION] the crowd
// [SECTION] contacts: queue and dispatch
// [SECTION] layers
// [SECTION] queries

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include <box2d/box2d.h>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefetch.h"
#include "engine/small_sort.h"
#include "engine/templates.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr float kMinExtent = 0.0005f;    // Box2D cannot take shapes without area
constexpr float kNearestStart = 1.0f;    // first radius FindNearest tries, world units
// A crowd contact begins when the shapes touch and goes on until they are this far apart: neighbours
// in a moving crowd graze each other all the time, and would otherwise end and begin every step.
// Kept small: monster skills react to every new touch (a wider margin makes fewer of them and plays
// differently from the Box2D bodies the monsters were).
constexpr float kCrowdPairMargin = 0.02f;     // two crowd bodies
constexpr float kCrowdContactMargin = 0.02f;  // a crowd body and another collider
// The sync and write-back passes over the crowd ask for an object this many slots ahead: each slot
// costs a few nanoseconds, a miss to memory a hundred.
constexpr size_t kCrowdAhead = 16;

ContextSlot<Physics2D>& PhysicsSlot() {
  static ContextSlot<Physics2D> slot;
  return slot;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
LayerMask BitOf(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }

Collider2D* ColliderOf(const b2Fixture* f) { return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

// The live collider with this id, or null. Ids are never reused, so a found id is the same collider.
Collider2D* FindCollider(InstanceId id) { return static_cast<Collider2D*>(Object::Find(id)); }

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The query shape against a fixture's shape where the world holds it.
bool ShapesOverlap(const b2Shape& query, const b2Transform& xq, const b2Fixture* f) {
  const b2Shape* s = f->GetShape();
  const b2Transform& xf = f->GetBody()->GetTransform();
  if (query.GetType() == b2Shape::e_circle && s->GetType() == b2Shape::e_circle) {
    const auto& a = static_cast<const b2CircleShape&>(query);
    const auto* b = static_cast<const b2CircleShape*>(s);
    const b2Vec2 d = b2Mul(xf, b->m_p) - b2Mul(xq, a.m_p);
    const float r = a.m_radius + b->m_radius;
    return d.LengthSquared() <= r * r;
  }
  return b2TestOverlap(&query, 0, s, 0, xq, xf);
}

// Registers the physics components for templates whenever the physics code is linked in.
const bool g_registered = (RegisterPhysicsComponents(), true);

}  // namespace

// ---- [SECTION] context and set-up ----

// Box2D calls these during the step, while its world is locked (and when fixtures are destroyed
// outside it): they only record.
class Physics2D::Listener final : public b2ContactListener {
 public:
  explicit Listener(Physics2D& owner) : owner_(owner) {}
  void BeginContact(b2Contact* contact) override { owner_.OnBegin(contact); }
  void EndContact(b2Contact* contact) override { owner_.OnEnd(contact); }

 private:
  Physics2D& owner_;
};

class Physics2D::Filter final : public b2ContactFilter {
 public:
  explicit Filter(const Physics2D& owner) : owner_(owner) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return owner_.CanCollide(ColliderOf(a), ColliderOf(b)); }

 private:
  const Physics2D& owner_;
};

// Where two solid shapes touch, as Box2D reports it (normal from A towards B).
struct Physics2D::ContactData {
  int count = 0;
  Vec2 points[2];
  float separations[2] = {0, 0};
  Vec2 normal;

  void Read(b2Contact* contact) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    count = std::min(contact->GetManifold()->pointCount, 2);
    normal = FromB2(wm.normal);
    for (int i = 0; i < count; ++i) {
      points[i] = FromB2(wm.points[i]);
      separations[i] = wm.separations[i];
    }
  }
};

struct Physics2D::ContactEvent {
  bool begin = true;
  bool trigger = false;
  InstanceId a = 0, b = 0;  // colliders of fixture A and B
  uint32_t slot = 0;        // begin: the touching record
  uint64_t serial = 0;
  bool enteredA = false, enteredB = false;  // end: which sides saw the Enter
  ContactData data;         // begin, solid pairs
};

// A pair touching now. While the record lives both colliders exist: removing a collider destroys
// its fixture first, which ends the contact and frees the record.
struct Physics2D::Touching {
  b2Contact* contact = nullptr;
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  uint64_t serial = 0;  // 0: a free slot
  bool trigger = false;
  bool fresh = true;    // began in the step being dispatched
  bool enteredA = false, enteredB = false;
  bool crowd = false;   // found by the crowd's grid (no Box2D contact)
  uint32_t atA = 0, atB = 0;  // crowd: where the record sits in a's and b's crowdRecords_
  // Crowd: which sides want Stay (bit 0: a, bit 1: b), as read at the engine's contact handlers epoch
  // stayEpoch; while no contact handler came or went since, the colliders need not be read again.
  uint64_t stayEpoch = 0;
  uint8_t staySides = 0;
};

// A collider outside the crowd whose layer meets a crowd layer, with its world box this step.
struct Physics2D::Obstacle {
  Collider2D* collider = nullptr;
  b2Fixture* fixture = nullptr;
  Vec2 lo, hi;
  bool dynamic = false;  // on a dynamic Box2D body
  float invMass = 0;     // that body's, when solid and dynamic
  Vec2 shove;            // its share of the crowd's pushes this step
};

// A crowd contact found this step: owner is the crowd slot that holds it (for two crowd bodies, the
// one whose collider has the lower id), otherId the collider it touches. Sixteen bytes, as a crowd
// finds thousands each step and sorts them.
struct Physics2D::CrowdPair {
  static constexpr uint32_t kObstacle = 0x80000000u;  // the other is obstacles_[index()]
  static constexpr uint32_t kApart = 0x40000000u;     // only within the margin (goes on, never begins)
  static constexpr uint32_t kIndex = 0x3fffffffu;
  InstanceId otherId = 0;
  uint32_t owner = 0;
  uint32_t ref = 0;  // the other crowd body's slot, or kObstacle with an obstacle's index; and kApart
  bool obstacle() const { return (ref & kObstacle) != 0; }
  bool touching() const { return (ref & kApart) == 0; }
  uint32_t index() const { return ref & kIndex; }
};

// A crowd body's contact: the record's slot and serial, or for a quiet touch (see
// MergeCrowdContacts) kQuietEntry with the other member's slot, and in serial that slot's
// generation (low half) and the step it began in (high half).
struct Physics2D::CrowdEntry {
  InstanceId otherId = 0;
  uint32_t slot = 0;
  uint64_t serial = 0;
};

// What a member listens for, as last read (QuietSlot).
struct Physics2D::SlotWants {
  static constexpr int kAskers = 2;
  InstanceId collider = 0;  // the member's collider the answers are for (ids are never reused)
  ICollisionHandler2D* askers[kAskers] = {};  // its collision handlers (and its body's)
  int enterAskers = 0;                        // how many there are (more than kAskers: ask the collider)
  uint64_t listensEpoch = 0;  // the contact handlers epoch listensLater was read at
  uint64_t enterStep = 0;     // the step listensEnter was read in
  bool listensLater = false;  // Stay or Exit
  bool listensEnter = false;
  bool askersAnnounce = false;    // every asker announces its changes: listensEnter is kept
  uint64_t enterWantsEpoch = 0;   // the epoch of EnterWantsChanged listensEnter was read at
};

// The collider's shape in the frame of the body that carries it.
struct Physics2D::ShapeGeometry {
  Vec2 center;
  float angle = 0;  // radians
  Vec2 half;        // half extents (radius, radius for circles)
  float extent = 0; // distance from the object's position to the shape's centre
};

void Physics2D::EnterWantsChanged(const Collider2D* collider) {
  Physics2D* physics = Current();
  if (!physics) return;
  const bool member = collider && collider->world_ == physics && collider->crowdMember_;
  const Rigidbody2D* rb = member ? collider->rigidbody_ : nullptr;
  if (!rb || rb->crowdSlot_ < 0) {
    ++physics->enterWantsEpoch_;
    return;
  }
  // Kept answers are those read at the current epoch: this one is read again at its next touch.
  const size_t slot = static_cast<size_t>(rb->crowdSlot_);
  if (slot < physics->slotWants_.size()) physics->slotWants_[slot].enterWantsEpoch = 0;
  if (slot < physics->quietAnswer_.size()) physics->quietAnswer_[slot] = 0;
}

Physics2D& Physics2D::Get() {
  return PhysicsSlot().Require([](Engine& engine) { return std::make_unique<Physics2D>(engine); });
}

Physics2D* Physics2D::Current() { return PhysicsSlot().Find(); }

Physics2D::Physics2D(Engine& engine)
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
  for (auto& m : matrix_) m = kAllLayers;
  crowd_.cellPadding = kCrowdPairMargin;
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(filter_.get());
  // A contact between a sleeping body and a static one is not updated, so a pickup placed under a
  // resting hero would never be found: nothing sleeps.
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(false);
  engine.AddFixedStepHook([this] {
    if (autoSimulation_) Simulate(Time::fixedDeltaTime());
  });
}

Physics2D::~Physics2D() {
  world_->SetContactListener(nullptr);
  for (Rigidbody2D* rb : bodies_) {
    rb->world_ = nullptr;
    rb->body_ = nullptr;
    rb->crowdSlot_ = -1;
    rb->colliders_.clear();
  }
  for (Collider2D* c : colliders_) {
    c->crowdMember_ = false;
    c->crowdRecords_.clear();
    c->world_ = nullptr;
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->rigidbody_ = nullptr;
  }
}

bool Physics2D::RenewEmptyWorld() {
  if (stepping_ || dispatching_ || world_->GetBodyCount() != 0 || !touchingIndex_.empty()) return false;
  auto fresh = std::make_unique<b2World>(world_->GetGravity());
  fresh->SetContactListener(listener_.get());
  fresh->SetContactFilter(filter_.get());
  fresh->SetAllowSleeping(world_->GetAllowSleeping());
  fresh->SetContinuousPhysics(world_->GetContinuousPhysics());
  world_->SetContactListener(nullptr);
  world_ = std::move(fresh);
  return true;
}

Vec2 Physics2D::gravity() const { return FromB2(world_->GetGravity()); }

void Physics2D::setGravity(Vec2 gravity) {
  if (!IsFinite(gravity)) {
    Console::Error("Physics2D.setGravity: the gravity is not a finite vector; ignored");
    return;
  }
  world_->SetGravity(ToB2(gravity));
}

bool Physics2D::continuousPhysics() const { return world_->GetContinuousPhysics(); }
void Physics2D::setContinuousPhysics(bool on) { world_->SetContinuousPhysics(on); }

int Physics2D::touchingCount() const {
  int quiet = 0;
  for (size_t i = 0; i < std::min(prevCount_.size(), crowd_.slots()); ++i) {
    const CrowdEntry* en = prevEntries_.data() + prevStart_[i];
    for (uint32_t k = 0; k < prevCount_[i]; ++k, ++en) {
      if ((en->slot & kQuietEntry) && QuietEntryLive(*en)) ++quiet;
    }
  }
  return static_cast<int>(touchingIndex_.size()) + crowdTouching_ + quiet;
}

void Physics2D::ReserveCrowdContacts(int members) {
  const size_t pairs = static_cast<size_t>(std::max(0, members)) * kCrowdContactsPerMember;
  touching_.reserve(pairs);
  freeTouching_.reserve(pairs);
  stayScratch_.reserve(pairs);
  found_.reserve(pairs);
  foundSorted_.reserve(pairs);
  prevEntries_.reserve(pairs);
  curEntries_.reserve(pairs);
}

void RegisterPhysicsComponents() {
  if (ComponentRegistry::Has("Rigidbody2D")) return;
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
}

// ---- [SECTION] bodies and colliders ----

b2Body* Physics2D::EnsureBody(Rigidbody2D* rb) {
  if (rb->body_ || rb->crowdSlot_ >= 0) return rb->body_;
  if (rb->world_ != this) {
    rb->world_ = this;
    rb->worldIndex_ = bodies_.size();
    bodies_.push_back(rb);
    bodyInCrowd_.push_back(0);
  }
  if (HasCrowdCircle(rb)) {
    MakeCrowdBody(rb);
    return nullptr;
  }
  const Transform* t = rb->transform();
  b2BodyDef def;
  switch (rb->type_) {
    case RigidbodyType2D::Dynamic: def.type = b2_dynamicBody; break;
    case RigidbodyType2D::Kinematic: def.type = b2_kinematicBody; break;
    case RigidbodyType2D::Static: def.type = b2_staticBody; break;
  }
  rb->syncedPosition_ = t->position();
  rb->syncedRotation_ = t->rotation();
  def.position = IsFinite(rb->syncedPosition_) ? ToB2(rb->syncedPosition_) : b2Vec2(0, 0);
  def.angle = std::isfinite(rb->syncedRotation_) ? rb->syncedRotation_ * kDegToRad : 0;
  def.linearVelocity = ToB2(rb->velocity_);
  def.angularVelocity = rb->angularVelocity_ * kDegToRad;
  def.linearDamping = rb->linearDrag_;
  def.angularDamping = rb->angularDrag_;
  def.gravityScale = rb->gravityScale_;
  def.fixedRotation = rb->freezeRotation_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = world_->CreateBody(&def);
  return rb->body_;
}

void Physics2D::AddBody(Rigidbody2D* rb) {
  if (rb->IsDestroying() || rb->world_ == this) return;
  EnsureBody(rb);
  ReattachChildrenOf(rb);
}

// Colliders under a body that became active ride it from now on (unless a nearer body carries them).
void Physics2D::ReattachChildrenOf(Rigidbody2D* rb) {
  // Visited in place (reattaching changes no hierarchy): a pooled bullet taken again lists nothing.
  rb->gameObject()->VisitHierarchy(false, [this, rb](GameObject* o) {
    o->VisitComponents<Collider2D>([this, rb](Collider2D* c) {
      if (c->world_ == this && c->rigidbody_ != rb) Reattach(c);
    });
    return true;
  });
}

void Physics2D::RemoveBody(Rigidbody2D* rb) {
  if (rb->world_ != this) return;
  std::vector<Collider2D*> carried;
  carried.swap(rb->colliders_);
  for (Collider2D* c : carried) {
    c->rigidbody_ = nullptr;  // the body goes as a whole below
    DestroyFixture(c);
  }
  if (rb->body_) {
    rb->velocity_ = FromB2(rb->body_->GetLinearVelocity());
    rb->angularVelocity_ = rb->body_->GetAngularVelocity() * kRadToDeg;
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
  }
  if (rb->crowdSlot_ >= 0) {
    const uint32_t slot = static_cast<uint32_t>(rb->crowdSlot_);
    rb->velocity_ = crowd_.velocity[slot];
    crowd_.Remove(slot);
    ForgetCrowdSlotContacts(slot);
    SetCrowdSlot(rb, -1);
  }
  Rigidbody2D* last = bodies_.back();
  bodies_[rb->worldIndex_] = last;
  bodyInCrowd_[rb->worldIndex_] = bodyInCrowd_.back();
  last->worldIndex_ = rb->worldIndex_;
  bodies_.pop_back();
  bodyInCrowd_.pop_back();
  rb->world_ = nullptr;
  // What the body carried falls to the next body up, or to static bodies of their own.
  for (Collider2D* c : carried)
    if (c->world_ == this) Reattach(c);
  // The list's room goes back to the body: a pooled bullet taken again lists its colliders without
  // allocating.
  carried.clear();
  if (rb->colliders_.empty()) rb->colliders_.swap(carried);
}

void Physics2D::BodyChanged(Rigidbody2D* rb) {
  if (rb->crowdSlot_ >= 0) {
    const size_t i = static_cast<size_t>(rb->crowdSlot_);
    crowd_.motion[i] = rb->type_ == RigidbodyType2D::Dynamic     ? CrowdBodies::Motion::Dynamic
                       : rb->type_ == RigidbodyType2D::Kinematic ? CrowdBodies::Motion::Kinematic
                                                                 : CrowdBodies::Motion::Static;
    crowd_.invMass[i] = rb->type_ == RigidbodyType2D::Dynamic && rb->mass_ > 0 ? 1.0f / rb->mass_ : 0.0f;
    crowd_.drag[i] = rb->linearDrag_;
    if (rb->type_ == RigidbodyType2D::Static) crowd_.velocity[i] = {};
    return;
  }
  b2Body* body = rb->body_;
  if (!body) return;
  const b2BodyType type = rb->type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                          : rb->type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                    : b2_staticBody;
  if (body->GetType() != type) body->SetType(type);
  body->SetLinearDamping(rb->linearDrag_);
  body->SetAngularDamping(rb->angularDrag_);
  body->SetGravityScale(rb->gravityScale_);
  if (body->IsFixedRotation() != rb->freezeRotation_) body->SetFixedRotation(rb->freezeRotation_);
  ApplyMass(rb);
}

void Physics2D::AddCollider(Collider2D* c) {
  if (c->world_ == this || c->IsDestroying()) return;
  c->world_ = this;
  c->worldIndex_ = colliders_.size();
  colliders_.push_back(c);
  syncChecked_.push_back(0);
  Reattach(c);
}

void Physics2D::RemoveCollider(Collider2D* c) {
  if (c->world_ != this) return;
  DestroyFixture(c);
  Collider2D* last = colliders_.back();
  colliders_[c->worldIndex_] = last;
  syncChecked_[c->worldIndex_] = syncChecked_.back();
  last->worldIndex_ = c->worldIndex_;
  if (CircleSeen* seen = SeenCircle(last)) seen->index = static_cast<uint32_t>(last->worldIndex_);
  colliders_.pop_back();
  syncChecked_.pop_back();
  c->world_ = nullptr;
}

// Finds the body that carries the collider now and builds its fixture there.
void Physics2D::Reattach(Collider2D* c) {
  DestroyFixture(c);
  c->parentSeen_ = c->transform()->parent();
  if (!c->isActiveAndEnabled() || c->IsDestroying()) return;
  Rigidbody2D* carrier = nullptr;
  for (const Transform* t = c->transform(); t && !carrier; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->enabled() && !rb->IsDestroying()) {
        carrier = rb;
        break;
      }
  if (carrier) {
    EnsureBody(carrier);
    const bool circle = CrowdCircleOf(c, carrier);
    // A body that carries nothing yet becomes a crowd body when its crowd circle arrives.
    if (circle && carrier->crowdSlot_ < 0 && carrier->colliders_.empty()) MakeCrowdBody(carrier);
    if (carrier->crowdSlot_ >= 0 && !circle && !crowd_.collider[static_cast<size_t>(carrier->crowdSlot_)]) {
      // Its crowd circle is gone and another collider comes: back to a Box2D body.
      const uint32_t slot = static_cast<uint32_t>(carrier->crowdSlot_);
      carrier->velocity_ = crowd_.velocity[slot];
      crowd_.Remove(slot);
      ForgetCrowdSlotContacts(slot);
      SetCrowdSlot(carrier, -1);
      EnsureBody(carrier);
    }
    if (carrier->crowdSlot_ >= 0) {
      if (circle && !crowd_.collider[static_cast<size_t>(carrier->crowdSlot_)]) {
        AttachCrowd(c, carrier);
      } else {
        Console::Error("Physics2D: a crowd body carries its one crowd circle only; collider on " +
                       c->gameObject()->name() + " left out of physics");
      }
      return;
    }
    c->rigidbody_ = carrier;
    carrier->colliders_.push_back(c);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    c->syncedPosition_ = c->transform()->position();
    c->syncedRotation_ = c->transform()->rotation();
    def.position = IsFinite(c->syncedPosition_) ? ToB2(c->syncedPosition_) : b2Vec2(0, 0);
    def.angle = std::isfinite(c->syncedRotation_) ? c->syncedRotation_ * kDegToRad : 0;
    c->ownBody_ = world_->CreateBody(&def);
  }
  CreateFixture(c);
}

void Physics2D::DestroyFixture(Collider2D* c) {
  if (c->crowdMember_) {
    // Its quiet touches become records first where a side listens now, so their Exits arrive.
    PromoteQuietTouches();
    DetachCrowd(c);
  }
  EndCrowdContactsOf(c);
  // Box2D ends the fixture's contacts here (outside a step), which queues their Exit callbacks.
  if (c->fixture_) {
    c->fixture_->GetBody()->DestroyFixture(c->fixture_);
    c->fixture_ = nullptr;
  }
  if (Rigidbody2D* rb = c->rigidbody_) {
    auto& list = rb->colliders_;
    if (auto it = std::find(list.begin(), list.end(), c); it != list.end()) list.erase(it);
    c->rigidbody_ = nullptr;
    ApplyMass(rb);
  }
  if (c->ownBody_) {
    world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
  }
}

void Physics2D::ColliderChanged(Collider2D* c) {
  if (c->crowdMember_) {
    if (c->isTrigger_) Reattach(c);  // a trigger leaves the crowd (and is reported there)
    else UpdateCrowdShape(c);
    return;
  }
  b2Fixture* f = c->fixture_;
  if (!f) return;
  f->SetSensor(c->isTrigger_);
  f->SetFriction(c->friction_);
  f->SetRestitution(c->bounciness_);
  UpdateShape(c);
}

void Physics2D::ApplyMass(Rigidbody2D* rb) {
  b2Body* body = rb->body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  if (md.mass <= 0) return;  // no fixtures: Box2D uses 1
  const float factor = rb->mass_ / md.mass;
  md.mass = rb->mass_;
  md.I *= factor;
  body->SetMassData(&md);
}

// ---- [SECTION] shapes ----

Physics2D::ShapeGeometry Physics2D::Geometry(Collider2D* c) {
  const Transform* t = c->transform();
  const Vec2 scale = t->lossyScale();
  c->scaleSeen_ = scale;
  c->relPosition_ = {};
  c->relRotation_ = 0;
  if (c->rigidbody_ && c->rigidbody_->gameObject() != c->gameObject()) {
    const Transform* bt = c->rigidbody_->transform();
    c->relPosition_ = (t->position() - bt->position()).Rotated(-bt->rotation());
    c->relRotation_ = t->rotation() - bt->rotation();
  }
  ShapeGeometry g;
  const Vec2 scaledOffset{c->offset_.x * scale.x, c->offset_.y * scale.y};
  g.center = c->relPosition_ + scaledOffset.Rotated(c->relRotation_);
  g.angle = c->relRotation_ * kDegToRad;
  g.half = c->HalfExtents(scale);
  g.extent = scaledOffset.Length();
  if (!IsFinite(g.center) || !std::isfinite(g.angle)) {
    g.center = {};
    g.angle = 0;
  }
  if (!(g.half.x >= kMinExtent)) g.half.x = kMinExtent;  // also catches NaN
  if (!(g.half.y >= kMinExtent)) g.half.y = kMinExtent;
  return g;
}

void Physics2D::CreateFixture(Collider2D* c) {
  b2Body* body = c->rigidbody_ ? c->rigidbody_->body_ : c->ownBody_;
  if (!body) return;
  const ShapeGeometry g = Geometry(c);
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (c->kind_ == Collider2D::Kind::Circle) {
    circle.m_p = ToB2(g.center);
    circle.m_radius = g.half.x;
    def.shape = &circle;
  } else {
    box.SetAsBox(g.half.x, g.half.y, ToB2(g.center), g.angle);
    def.shape = &box;
  }
  def.density = 1;
  def.friction = c->friction_;
  def.restitution = c->bounciness_;
  def.isSensor = c->isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  c->layerSeen_ = c->gameObject()->layer();
  c->fixture_ = body->CreateFixture(&def);
  float& ext = layerExtent_[static_cast<unsigned>(c->layerSeen_) & 31u];
  ext = std::max(ext, g.extent);
  if (c->rigidbody_) ApplyMass(c->rigidbody_);
}

// Reshapes the fixture in place, so the contacts that still hold go on without an Exit and Enter.
void Physics2D::UpdateShape(Collider2D* c) {
  b2Fixture* f = c->fixture_;
  if (!f) return;
  const ShapeGeometry g = Geometry(c);
  if (c->kind_ == Collider2D::Kind::Circle) {
    auto* circle = static_cast<b2CircleShape*>(f->GetShape());
    circle->m_p = ToB2(g.center);
    circle->m_radius = g.half.x;
  } else {
    static_cast<b2PolygonShape*>(f->GetShape())->SetAsBox(g.half.x, g.half.y, ToB2(g.center), g.angle);
  }
  float& ext = layerExtent_[static_cast<unsigned>(c->layerSeen_) & 31u];
  ext = std::max(ext, g.extent);
  b2Body* body = f->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase boxes
  if (c->rigidbody_) ApplyMass(c->rigidbody_);
}

// ---- [SECTION] the step: sync, simulate, write back ----

void Physics2D::Simulate(float dt) {
  if (stepping_ || dispatching_) {
    Console::Warning("Physics2D.Simulate: called from inside a physics step; ignored");
    return;
  }
  if (!(dt > 0) || !std::isfinite(dt)) return;
  ++stepSerial_;
  const double t0 = NowMs();
  SyncTransforms();
  const double t1 = NowMs();
  stepping_ = true;
  world_->Step(dt, std::max(1, velocityIterations), std::max(1, positionIterations));
  const double tc = NowMs();
  StepCrowd(dt);
  stepping_ = false;
  const double t2 = NowMs();
  WriteBack();
  const double t3 = NowMs();

  dispatching_ = true;
  size_t next = 0;
  DispatchEvents(next);
  DispatchStay();
  DispatchEvents(next);  // Exits caused by the Stay callbacks
  events_.clear();
  for (Touching& t : touching_) t.fresh = false;
  dispatching_ = false;
  const double t4 = NowMs();
  profile_ = {static_cast<float>(t1 - t0), static_cast<float>(t2 - t1), static_cast<float>(t3 - t2),
              static_cast<float>(t4 - t3), static_cast<float>(t2 - tc)};
}

void Physics2D::SyncTransforms() {
  if (stepping_) return;
  ++syncSerial_;
  // The crowd bodies asked to go (the passes below do not read the crowd's bodies).
  for (const InstanceId id : crowdBodiesLeaving_) {
    auto* rb = static_cast<Rigidbody2D*>(Object::Find(id));
    if (rb && rb->world_ == this && rb->IsDestroying()) RemoveBody(rb);
  }
  crowdBodiesLeaving_.clear();
  // Backwards: removing swaps the last entry (already visited) into the hole.
  for (size_t i = bodies_.size(); i-- > 0;) {
    if (bodyInCrowd_[i]) continue;  // the crowd's pass below
    if (i >= 8 && !bodyInCrowd_[i - 8]) Prefetch(bodies_[i - 8]);  // (as in WriteBack)
    if (i >= 4 && !bodyInCrowd_[i - 4]) Prefetch(bodies_[i - 4]->gameObject());
    Rigidbody2D* rb = bodies_[i];
    if (rb->IsDestroying()) {
      RemoveBody(rb);
      continue;
    }
    const Transform* t = rb->transform();
    const Transform::WorldFrame w = t->world();
    const Vec2 p = w.position;
    const float r = w.rotation;
    if ((p == rb->syncedPosition_ && r == rb->syncedRotation_) || !IsFinite(p) || !std::isfinite(r)) continue;
    if (!rb->body_) continue;
    rb->body_->SetTransform(ToB2(p), r * kDegToRad);
    rb->syncedPosition_ = p;
    rb->syncedRotation_ = r;
  }
  // The crowd bodies, by slot: only their objects are read (crowd bodies do not turn).
  const size_t slots = std::min(crowdSync_.size(), crowd_.slots());
  for (size_t s = 0; s < slots; ++s) {
    if (s + kCrowdAhead < slots) Prefetch(crowdSync_[s + kCrowdAhead].object);
    GameObject* o = crowdSync_[s].object;
    if (!o) continue;
    const Transform* t = o->transform();
    const Transform::WorldFrame w = t->world();
    const Vec2 p = w.position;
    // Its circle on the same object is checked here, while the object is at hand, against what the
    // slot keeps of it; the colliders' pass below then skips it unless something changed.
    const CircleSeen& seen = circleSeen_[s];
    if (seen.watched && t->parent() == seen.parent && o->layer() == seen.layer && w.scale == seen.scale)
      syncChecked_[seen.index] = syncSerial_;
    if (p == crowdSync_[s].synced || !IsFinite(p)) continue;
    crowd_.position[s] = p;
    crowdSync_[s].synced = p;
    crowd_.MarkMoved();
  }
  for (size_t i = colliders_.size(); i-- > 0;) {
    if (i >= colliders_.size()) continue;  // a removal above took more than one
    if (syncChecked_[i] == syncSerial_) continue;  // a crowd circle the bodies' pass found unchanged
    Collider2D* c = colliders_[i];
    if (c->IsDestroying()) {
      RemoveCollider(c);
      continue;
    }
    const Transform* t = c->transform();
    if (t->parent() != c->parentSeen_) {  // moved under another object: maybe another body now
      Reattach(c);
      continue;
    }
    if (c->crowdMember_) {
      const int layer = c->gameObject()->layer();
      if (layer != c->layerSeen_ || t->lossyScale() != c->scaleSeen_) UpdateCrowdShape(c);
      continue;
    }
    if (!c->fixture_) continue;
    const int layer = c->gameObject()->layer();
    if (layer != c->layerSeen_) {
      c->layerSeen_ = layer;
      Refilter(c->fixture_);
    }
    bool reshape = t->lossyScale() != c->scaleSeen_;
    if (c->rigidbody_ && c->rigidbody_->gameObject() != c->gameObject()) {
      const Transform* bt = c->rigidbody_->transform();
      const Vec2 rel = (t->position() - bt->position()).Rotated(-bt->rotation());
      const float relRot = t->rotation() - bt->rotation();
      reshape = reshape || (rel - c->relPosition_).SqrLength() > 1e-10f || std::fabs(relRot - c->relRotation_) > 1e-4f;
    }
    if (reshape) UpdateShape(c);
    if (c->ownBody_) {
      const Vec2 p = t->position();
      const float r = t->rotation();
      if ((p == c->syncedPosition_ && r == c->syncedRotation_) || !IsFinite(p) || !std::isfinite(r)) continue;
      c->ownBody_->SetTransform(ToB2(p), r * kDegToRad);
      c->syncedPosition_ = p;
      c->syncedRotation_ = r;
    }
  }
  crowd_.RefreshLayers();
}

void Physics2D::WriteBack() {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    if (bodyInCrowd_[i]) continue;  // the crowd's pass below
    // The bodies and their objects lie apart on the heap: ask for them a few bodies ahead.
    if (i + 8 < bodies_.size() && !bodyInCrowd_[i + 8]) Prefetch(bodies_[i + 8]);
    if (i + 4 < bodies_.size() && !bodyInCrowd_[i + 4]) Prefetch(bodies_[i + 4]->gameObject());
    Rigidbody2D* rb = bodies_[i];
    b2Body* body = rb->body_;
    if (!body || body->GetType() == b2_staticBody) continue;
    Transform* t = rb->transform();
    const Vec2 p = FromB2(body->GetPosition());
    if (p != rb->syncedPosition_) rb->syncedPosition_ = t->PlaceAt(p);
    if (!rb->freezeRotation_) {
      const float r = body->GetAngle() * kRadToDeg;
      if (std::fabs(r - rb->syncedRotation_) > 1e-5f) {
        t->setRotation(r);
        rb->syncedRotation_ = t->rotation();
      }
    }
  }
  const size_t slots = std::min(crowdSync_.size(), crowd_.slots());
  for (size_t s = 0; s < slots; ++s) {
    if (s + kCrowdAhead < slots) Prefetch(crowdSync_[s + kCrowdAhead].object);
    CrowdSync& sync = crowdSync_[s];
    if (!sync.object) continue;
    const Vec2 p = crowd_.position[s];
    if (p != sync.synced) sync.synced = sync.object->transform()->PlaceAt(p);
  }
}

// ---- [SECTION] the crowd ----

namespace {

constexpr float kCrowdSlop = 0.005f;        // overlap left between a crowd body and a wall
constexpr float kMaxShovePerStep = 0.2f;    // a Box2D body is pushed by the crowd at most this far a step

b2CircleShape CrowdCircle(float radius) {
  b2CircleShape s;
  s.m_radius = radius;
  return s;
}

// Whether a circle's box meets a box: the shape's box holds the shape, so a circle outside it cannot
// touch it, and the manifold is not worth computing.
inline bool CircleMeetsBox(Vec2 c, float r, Vec2 lo, Vec2 hi) {
  return c.x + r >= lo.x && c.x - r <= hi.x && c.y + r >= lo.y && c.y - r <= hi.y;
}

b2Transform At(Vec2 p) {
  b2Transform xf;
  xf.p = ToB2(p);
  xf.q.SetIdentity();
  return xf;
}

// The manifold of a fixture's shape (A) and a crowd circle (B); false when they do not touch.
bool CollideWithCircle(const b2Fixture* f, const b2CircleShape& circle, const b2Transform& xc, b2WorldManifold* wm,
                       int* count) {
  b2Manifold m;
  const b2Shape* s = f->GetShape();
  const b2Transform& xf = f->GetBody()->GetTransform();
  if (s->GetType() == b2Shape::e_circle) b2CollideCircles(&m, static_cast<const b2CircleShape*>(s), xf, &circle, xc);
  else if (s->GetType() == b2Shape::e_polygon)
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(s), xf, &circle, xc);
  else return false;
  if (m.pointCount == 0) return false;
  if (wm) wm->Initialize(&m, xf, s->m_radius, xc, circle.m_radius);
  if (count) *count = std::min(m.pointCount, 2);
  return true;
}

}  // namespace

// The collider is the crowd circle of this carrier: a solid circle flagged crowd on the carrier's own object.
bool Physics2D::CrowdCircleOf(const Collider2D* c, const Rigidbody2D* carrier) {
  return c->crowd_ && c->kind_ == Collider2D::Kind::Circle && !c->isTrigger_ && carrier &&
         carrier->gameObject() == c->gameObject();
}

bool Physics2D::HasCrowdCircle(const Rigidbody2D* rb) const {
  for (const auto& comp : rb->gameObject()->components()) {
    const auto* c = dynamic_cast<const Collider2D*>(comp.get());
    if (c && c->enabled() && !c->IsDestroying() && CrowdCircleOf(c, rb)) return true;
  }
  return false;
}

void Physics2D::MakeCrowdBody(Rigidbody2D* rb) {
  if (rb->body_) {
    rb->velocity_ = FromB2(rb->body_->GetLinearVelocity());
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
  }
  const Vec2 p = rb->transform()->position();
  rb->syncedRotation_ = rb->transform()->rotation();
  const uint32_t slot = crowd_.Add(rb, IsFinite(p) ? p : Vec2{}, rb->velocity_);
  SetCrowdSlot(rb, static_cast<int>(slot));
  crowdSync_[slot].synced = p;
  ForgetCrowdSlotContacts(slot);
  BodyChanged(rb);
}

void Physics2D::SetCrowdSlot(Rigidbody2D* rb, int slot) {
  if (rb->crowdSlot_ >= 0) crowdSync_[static_cast<size_t>(rb->crowdSlot_)] = CrowdSync{};
  rb->crowdSlot_ = slot;
  bodyInCrowd_[rb->worldIndex_] = slot >= 0;
  if (slot < 0) return;
  if (crowdSync_.size() <= static_cast<size_t>(slot)) crowdSync_.resize(static_cast<size_t>(slot) + 1);
  crowdSync_[static_cast<size_t>(slot)] = CrowdSync{rb->gameObject(), {}};
}

// A crowd body asked to go leaves at the next sync, as the bodies' pass removes the others (the
// crowd's pass reads its object only, not the body).
void Physics2D::CrowdBodyLeaving(Rigidbody2D* rb) {
  if (rb->crowdSlot_ >= 0) crowdBodiesLeaving_.push_back(rb->GetInstanceID());
}

void Physics2D::AttachCrowd(Collider2D* c, Rigidbody2D* rb) {
  const size_t i = static_cast<size_t>(rb->crowdSlot_);
  c->rigidbody_ = rb;
  c->crowdMember_ = true;
  rb->colliders_.push_back(c);
  crowd_.collider[i] = c;
  crowd_.colliderId[i] = c->GetInstanceID();
  if (i < quietAnswer_.size()) quietAnswer_[i] = 0;  // asked again of the new collider
  UpdateCrowdShape(c);
}

void Physics2D::DetachCrowd(Collider2D* c) {
  Rigidbody2D* rb = c->rigidbody_;
  c->crowdMember_ = false;
  if (!rb || rb->crowdSlot_ < 0) return;
  const size_t i = static_cast<size_t>(rb->crowdSlot_);
  if (crowd_.collider[i] == c) {
    crowd_.collider[i] = nullptr;
    crowd_.colliderId[i] = 0;
    crowd_.radius[i] = 0;
    crowd_.MarkMoved();
    ForgetCrowdSlotContacts(static_cast<uint32_t>(i));
  }
}

// The slot's list of last step's contacts is dropped (its records are ended by the caller) and its
// generation moves on, so quiet touches that other members hold with it are seen as gone.
void Physics2D::ForgetCrowdSlotContacts(uint32_t slot) {
  if (slot < prevCount_.size()) prevCount_[slot] = 0;
  if (slot < slotWants_.size()) slotWants_[slot] = SlotWants{};
  if (slot < quietAnswer_.size()) quietAnswer_[slot] = 0;
  if (slot >= crowdGen_.size()) crowdGen_.resize(slot + 1, 0);
  ++crowdGen_[slot];
  if (slot >= circleSeen_.size()) circleSeen_.resize(slot + 1);
  circleSeen_[slot] = CircleSeen{};
}

Physics2D::CircleSeen* Physics2D::SeenCircle(const Collider2D* c) {
  if (!c->crowdMember_ || !c->rigidbody_ || c->rigidbody_->crowdSlot_ < 0) return nullptr;
  const size_t slot = static_cast<size_t>(c->rigidbody_->crowdSlot_);
  return slot < circleSeen_.size() && crowd_.collider[slot] == c ? &circleSeen_[slot] : nullptr;
}

void Physics2D::CircleLeaving(Collider2D* c) {
  if (CircleSeen* seen = SeenCircle(c)) seen->watched = false;
}

void Physics2D::UpdateCrowdShape(Collider2D* c) {
  Rigidbody2D* rb = c->rigidbody_;
  if (!rb || rb->crowdSlot_ < 0) return;
  const size_t i = static_cast<size_t>(rb->crowdSlot_);
  const Vec2 scale = c->transform()->lossyScale();
  c->scaleSeen_ = scale;
  c->layerSeen_ = c->gameObject()->layer();
  const Vec2 scaledOffset{c->offset_.x * scale.x, c->offset_.y * scale.y};
  const Vec2 off = scaledOffset.Rotated(c->transform()->rotation());
  crowd_.offset[i] = IsFinite(off) ? off : Vec2{};
  const float r = c->HalfExtents(scale).x;
  crowd_.radius[i] = r >= kMinExtent ? r : kMinExtent;
  crowd_.layer[i] = static_cast<uint8_t>(static_cast<unsigned>(c->layerSeen_) & 31u);
  if (CircleSeen* seen = SeenCircle(c))
    *seen = {c->parentSeen_, scale, c->layerSeen_, static_cast<uint32_t>(c->worldIndex_),
             c->world_ == this && c->gameObject() == rb->gameObject() && !c->IsDestroying()};
  float& ext = layerExtent_[crowd_.layer[i]];
  ext = std::max(ext, scaledOffset.Length());
  crowd_.MarkMoved();
}

void Physics2D::CrowdFlagChanged(Collider2D* c) {
  if (c->world_ == this) Reattach(c);
}

// A pair of crowd bodies within the margin of each other, found by the crowd's sweep: held by the
// one whose collider has the lower id. As in Box2D, a pair needs a dynamic body on one side.
__attribute__((always_inline)) inline void Physics2D::NoteCrowdPair(uint32_t i, uint32_t j, float d2, float r) {
  const uint32_t apart = d2 <= r * r ? 0 : CrowdPair::kApart;
  const InstanceId idi = crowd_.colliderId[i], idj = crowd_.colliderId[j];
  if (idi < idj) found_.push_back({idj, i, j | apart});
  else found_.push_back({idi, j, i | apart});
}

void Physics2D::StepCrowd(float dt) {
  if (crowd_.count() == 0 && crowdTouching_ == 0) return;
  crowd_.Integrate(dt);
  crowd_.BuildGrid();
  CollectObstacles();
  found_.clear();
  // Inlined into the sweep: it is called for every close pair.
  auto note = [this](uint32_t i, uint32_t j, float d2, float r) __attribute__((always_inline)) {
    NoteCrowdPair(i, j, d2, r);
  };
  // Each pass: neighbours apart, then out of the walls, so a crowd pressed against a wall spreads
  // along it instead of the wall undoing the pass. The last pass also finds the pairs that touch.
  // The members stay packed in grid order over the passes and the pushes between them.
  const int passes = std::max(1, crowdPasses);
  crowd_.BeginPasses();
  for (int pass = 0; pass < passes; ++pass) {
    if (crowdPasses > 0) {
      if (pass == passes - 1) crowd_.PushPassReporting(matrix_, kCrowdPairMargin, note);
      else crowd_.PushPass(matrix_);
    }
    PushOutOfObstacles();
    ShoveBodies(kMaxShovePerStep / static_cast<float>(passes));
  }
  crowd_.EndPasses();
  crowd_.BuildGrid();
  if (crowdPasses <= 0) crowd_.ForEachClosePair(kCrowdPairMargin, matrix_, note);
  FindObstacleContacts();
  MergeCrowdContacts();
}

void Physics2D::CollectObstacles() {
  obstacles_.clear();
  const LayerMask crowdLayers = crowd_.layers();
  if (crowdLayers == 0) return;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    // A crowd circle the step's sync found unchanged has no fixture: skipped without reading it.
    if (syncChecked_[i] == syncSerial_) continue;
    Collider2D* c = colliders_[i];
    b2Fixture* f = c->fixture_;
    if (!f || c->IsDestroying()) continue;
    if ((matrix_[static_cast<unsigned>(c->layerSeen_) & 31u] & crowdLayers) == 0) continue;
    const b2AABB& box = f->GetAABB(0);
    Obstacle o;
    o.collider = c;
    o.fixture = f;
    o.lo = FromB2(box.lowerBound);
    o.hi = FromB2(box.upperBound);
    const b2Body* body = f->GetBody();
    o.dynamic = body->GetType() == b2_dynamicBody;
    if (o.dynamic && !f->IsSensor() && body->GetMass() > 0) o.invMass = 1.0f / body->GetMass();
    obstacles_.push_back(o);
  }
}

// Solid colliders push crowd bodies out; a dynamic Box2D body takes its share by the masses. The
// members are packed (between the crowd's BeginPasses and EndPasses).
void Physics2D::PushOutOfObstacles() {
  const CrowdBodies::Packed m = crowd_.packed();
  for (Obstacle& o : obstacles_) {
    if (o.fixture->IsSensor()) continue;
    const unsigned ol = static_cast<unsigned>(o.collider->layerSeen_) & 31u;
    crowd_.ForEachPackedInBox(o.lo, o.hi, [&](uint32_t i) {
      if (!m.dynamic[i] || ((matrix_[m.layer[i]] >> ol) & 1u) == 0) return true;
      const Vec2 at = m.position[i] + m.offset[i];
      if (!CircleMeetsBox(at, m.radius[i], o.lo, o.hi)) return true;
      const b2CircleShape circle = CrowdCircle(m.radius[i]);
      b2WorldManifold wm;
      int n = 0;
      if (!CollideWithCircle(o.fixture, circle, At(at), &wm, &n)) return true;
      float sep = wm.separations[0];
      for (int k = 1; k < n; ++k) sep = std::min(sep, wm.separations[k]);
      const float depth = -sep - kCrowdSlop;
      if (!(depth > 0)) return true;
      const Vec2 normal = FromB2(wm.normal);  // from the obstacle towards the crowd body
      const float wc = m.invMass[i];
      const float share = o.invMass > 0 ? wc / (wc + o.invMass) : 1.0f;
      m.position[i] += normal * (depth * share);
      if (o.invMass > 0) o.shove -= normal * (depth * (1 - share));
      return true;
    });
  }
}

// Moves the Box2D bodies the crowd pushed (at most `limit` each), so the next pass sees them there.
void Physics2D::ShoveBodies(float limit) {
  for (Obstacle& o : obstacles_) {
    if (o.shove.SqrLength() <= 0) continue;
    Vec2 d = o.shove;
    o.shove = {};
    if (d.SqrLength() > limit * limit) d = d.Normalized() * limit;
    b2Body* body = o.fixture->GetBody();
    body->SetTransform(body->GetPosition() + ToB2(d), body->GetAngle());
    // Every obstacle on that body moved with it.
    for (Obstacle& other : obstacles_)
      if (other.fixture->GetBody() == body) {
        other.lo += d;
        other.hi += d;
      }
  }
}

// Every crowd body's contacts of this step with the obstacles whose layers meet its own (triggers
// included).
void Physics2D::FindObstacleContacts() {
  for (size_t k = 0; k < obstacles_.size(); ++k) {
    const Obstacle& o = obstacles_[k];
    if (o.collider->IsDestroying() || !o.collider->fixture_) continue;
    const unsigned ol = static_cast<unsigned>(o.collider->layerSeen_) & 31u;
    const InstanceId oid = o.collider->GetInstanceID();
    crowd_.ForEachInBox(o.lo, o.hi, [&](uint32_t i) {
      if (((matrix_[crowd_.layer[i]] >> ol) & 1u) == 0) return true;
      if (!o.dynamic && !crowd_.movable(i)) return true;
      const Vec2 at = crowd_.center(i);
      const float r = crowd_.radius[i] + kCrowdContactMargin;
      if (!CircleMeetsBox(at, r, o.lo, o.hi)) return true;
      const b2CircleShape circle = CrowdCircle(r);
      b2WorldManifold wm;
      int n = 0;
      if (!CollideWithCircle(o.fixture, circle, At(at), &wm, &n)) return true;
      float sep = wm.separations[0];
      for (int q = 1; q < n; ++q) sep = std::min(sep, wm.separations[q]);
      const uint32_t apart = sep + kCrowdContactMargin <= 0 ? 0 : CrowdPair::kApart;
      found_.push_back({oid, i, static_cast<uint32_t>(k) | CrowdPair::kObstacle | apart});
      return true;
    });
  }
}

// Whether the member in the slot listens for none of a solid touch's callbacks: no Enter asked for
// this step (read once a step, as WantsSolidEnter), and no Stay or Exit (those change only with the
// contact handlers, so they are read again when a handler comes or goes anywhere).
//
// The answer is kept in quietAnswer_: for this step, or while keptStamp_ stands when it can change
// only with the contact handlers and the announced Enter wants (then the member's own line is not
// read again: the merge asks this of a random member for every new touch).
__attribute__((always_inline)) inline bool Physics2D::QuietSlot(uint32_t slot) {
  uint64_t& answer = quietAnswer_[slot];
  const uint64_t stamp = (answer & kKeptAnswer) ? keptStamp_ : stepSerial_;
  if ((answer >> 2) == stamp) return (answer & 1) != 0;
  bool kept = false;
  const bool quiet = ReadQuiet(slot, slotWants_[slot], &kept);
  answer = ((kept ? keptStamp_ : stepSerial_) << 2) | (kept ? kKeptAnswer : 0) | (quiet ? 1u : 0u);
  return quiet;
}

// Answers kept across steps stand while neither the contact handlers nor an announced Enter want of
// a collider outside the crowd changed (a member's own change drops its answer alone).
void Physics2D::RefreshKeptAnswers() {
  const uint64_t handlers = HandlersEpoch();
  if (handlers != 0 && handlers == keptHandlersEpoch_ && enterWantsEpoch_ == keptEnterWantsEpoch_) return;
  ++keptStamp_;
  keptHandlersEpoch_ = handlers;
  keptEnterWantsEpoch_ = enterWantsEpoch_;
}

// This step's pairs against the last step's, body by body (both sorted by the other collider's id):
// new pairs begin, pairs gone end, the others go on.
//
// A touch of two members where neither side listens for Enter, Stay or Exit is kept quiet: an entry
// in these lists with no record (most of a crowd's touches are such, and about half of them begin or
// end each step). It stands for a record both of whose sides saw the Enter; it becomes one as soon
// as a side listens for Stay or Exit (PromoteQuietTouches).
void Physics2D::MergeCrowdContacts() {
  PromoteQuietTouches();
  RefreshKeptAnswers();
  const size_t slots = crowd_.slots();
  // Group by owner (counting sort, stable), then order each group by the other's id.
  foundStart_.assign(slots + 1, 0);
  for (const CrowdPair& p : found_) ++foundStart_[p.owner + 1];
  for (size_t i = 0; i < slots; ++i) foundStart_[i + 1] += foundStart_[i];
  foundSorted_.resize(found_.size());
  curCount_.assign(slots, 0);  // used as a cursor first
  for (const CrowdPair& p : found_) foundSorted_[foundStart_[p.owner] + curCount_[p.owner]++] = p;
  if (prevStart_.size() < slots) {
    prevStart_.resize(slots, 0);
    prevCount_.resize(slots, 0);
  }
  if (crowdGen_.size() < slots) crowdGen_.resize(slots, 0);
  if (slotWants_.size() < slots) slotWants_.resize(slots);
  if (quietAnswer_.size() < slots) quietAnswer_.resize(slots, 0);
  curStart_.assign(slots, 0);
  curEntries_.clear();
  const uint64_t stepTag = QuietStepTag();
  // Last step's records are all still there unless a collider left meanwhile (records end only
  // here or there), and then each is checked against its record.
  const bool checkLive = crowdEndsOutsideMerge_ != 0;
  crowdEndsOutsideMerge_ = 0;
  for (size_t i = 0; i < slots; ++i) {
    CrowdPair* b = foundSorted_.data() + foundStart_[i];
    CrowdPair* e = foundSorted_.data() + foundStart_[i + 1];
    // A body touches a handful of others: an insertion sort.
    SmallStableSort(b, e, [](const CrowdPair& x, const CrowdPair& y) { return x.otherId < y.otherId; });
    // A slot without entries last step may keep a stale start: never offset past an empty list.
    const CrowdEntry* pb = prevEntries_.data() + (prevCount_[i] ? prevStart_[i] : 0);
    const CrowdEntry* pe = pb + prevCount_[i];
    curStart_[i] = static_cast<uint32_t>(curEntries_.size());
    Collider2D* self = crowd_.collider[i];
    auto live = [&](const CrowdEntry& en) {
      if (en.slot & kQuietEntry) return QuietEntryLive(en);
      return !checkLive || (en.slot < touching_.size() && touching_[en.slot].serial == en.serial);
    };
    while (b < e || pb < pe) {
      if (pb < pe && (b == e || pb->otherId < b->otherId)) {  // no longer touching
        if (!(pb->slot & kQuietEntry) && live(*pb)) EndCrowdRecord(pb->slot, true);
        ++pb;
        continue;
      }
      if (pb < pe && pb->otherId == b->otherId && live(*pb)) {  // goes on
        curEntries_.push_back(*pb);
        ++pb;
        ++b;
        continue;
      }
      if (pb < pe && pb->otherId == b->otherId) ++pb;  // ended meanwhile: begins anew
      // Begins. The Box2D side is A (its manifold's normal points from it to the crowd body).
      if (!self || !b->touching()) {
        ++b;
        continue;
      }
      const bool obstacle = b->obstacle();
      const uint32_t j = b->index();
      if (!obstacle && QuietSlot(static_cast<uint32_t>(i)) && QuietSlot(j)) {
        curEntries_.push_back({b->otherId, j | kQuietEntry, stepTag | crowdGen_[j]});
        ++b;
        continue;
      }
      Collider2D* found = obstacle ? obstacles_[j].collider : crowd_.collider[j];
      Collider2D* a = obstacle ? found : self;
      Collider2D* other = obstacle ? self : found;
      // Crowd circles are never triggers.
      const bool trigger = obstacle && (a->isTrigger_ || other->isTrigger_);
      const uint32_t pair[2] = {static_cast<uint32_t>(i), j};
      const uint32_t slot = NewCrowdRecord(a, other, trigger, obstacle ? nullptr : pair);
      curEntries_.push_back({b->otherId, slot, touching_[slot].serial});
      ++b;
    }
    curCount_[i] = static_cast<uint32_t>(curEntries_.size()) - curStart_[i];
  }
  std::swap(prevEntries_, curEntries_);
  std::swap(prevStart_, curStart_);
  std::swap(prevCount_, curCount_);
}

// The engine's contact handlers epoch (0 without an engine: then nothing is kept between reads).
uint64_t Physics2D::HandlersEpoch() {
  const Engine* engine = Engine::Get();
  return engine ? engine->contactHandlersEpoch() : 0;
}

// Whether the collider's handlers (or its body's) want Stay or Exit of solid contacts.
bool Physics2D::ListensLater(Collider2D* c) { return ((ReadWants(c, false) | ReadWants(c, true)) & 1) != 0; }

// A quiet touch still stands while the other member's slot keeps the generation it had.
bool Physics2D::QuietEntryLive(const CrowdEntry& en) const {
  const uint32_t j = en.slot & ~kQuietEntry;
  return j < crowdGen_.size() && crowdGen_[j] == static_cast<uint32_t>(en.serial);
}

// The high half of a quiet touch's serial: the step it began in.
uint64_t Physics2D::QuietStepTag() const { return (stepSerial_ & 0xffffffffu) << 32; }

bool Physics2D::ReadQuiet(uint32_t slot, SlotWants& w, bool* keep) {
  Collider2D* c = crowd_.collider[slot];
  if (!c) return false;
  const uint64_t epoch = HandlersEpoch();
  if (w.listensEpoch != epoch || epoch == 0 || w.collider != crowd_.colliderId[slot]) {
    w.listensEpoch = epoch;
    w.collider = crowd_.colliderId[slot];
    w.listensLater = ListensLater(c);
    w.enterStep = 0;
    w.enterWantsEpoch = 0;
    // The collision handlers that may ask for the Enter, kept so that each step asks them directly
    // (the handler lists change only with the epoch).
    w.enterAskers = 0;
    w.askersAnnounce = true;
    auto keep = [&w](const std::vector<ContactHandlerCache::Entry>& list) {
      for (const ContactHandlerCache::Entry& e : list)
        if (e.collision) {
          if (w.enterAskers < SlotWants::kAskers) w.askers[w.enterAskers] = e.collision;
          ++w.enterAskers;
          if (!e.collision->AnnouncesEnterWants()) w.askersAnnounce = false;
        }
    };
    keep(c->handlers_.Of(c->gameObject()));
    Rigidbody2D* rb = c->rigidbody_;
    if (rb && rb->gameObject() != c->gameObject()) keep(rb->handlers_.Of(rb->gameObject()));
  }
  // Stay or Exit wants change only with the handlers; announced Enter wants are told when they do.
  const bool announced = w.askersAnnounce && w.enterAskers <= SlotWants::kAskers;
  if (keep) *keep = epoch != 0 && (w.listensLater || announced);
  if (w.listensLater) return false;
  const bool kept = announced && w.enterWantsEpoch == enterWantsEpoch_;
  if (w.enterStep != stepSerial_ && !kept) {
    w.enterStep = stepSerial_;
    w.enterWantsEpoch = enterWantsEpoch_;
    if (w.enterAskers > SlotWants::kAskers) {
      w.listensEnter = WantsSolidEnter(c);
    } else {
      w.listensEnter = false;
      for (int k = 0; k < w.enterAskers && !w.listensEnter; ++k) w.listensEnter = w.askers[k]->WantsCollisionEnter2D();
    }
  }
  return !w.listensEnter;
}

// Quiet touches with a side that listens for Stay or Exit now become records (whose Enter both
// sides saw: the touch began quietly). Read again only when a contact handler came or went anywhere.
void Physics2D::PromoteQuietTouches() {
  const uint64_t epoch = HandlersEpoch();
  if (epoch == quietEpoch_ && epoch != 0) return;
  quietEpoch_ = epoch;
  const size_t slots = std::min(prevCount_.size(), crowd_.slots());
  for (size_t i = 0; i < slots; ++i) {
    if (prevCount_[i] == 0) continue;
    CrowdEntry* en = prevEntries_.data() + prevStart_[i];
    for (uint32_t k = 0; k < prevCount_[i]; ++k, ++en) {
      if (!(en->slot & kQuietEntry) || !QuietEntryLive(*en)) continue;
      const uint32_t j = en->slot & ~kQuietEntry;
      Collider2D* a = crowd_.collider[i];
      Collider2D* b = crowd_.collider[j];
      if (!a || !b) continue;
      if (!ListensLater(a) && !ListensLater(b)) continue;
      const uint32_t slot = AddCrowdRecord(a, b, false);
      Touching& t = touching_[slot];
      t.enteredA = t.enteredB = true;
      // Begun in the step being dispatched: no Stay until the next, as for any touch.
      t.fresh = dispatching_ && (en->serial & ~uint64_t{0xffffffffu}) == QuietStepTag();
      en->slot = slot;
      en->serial = t.serial;
    }
  }
}

uint32_t Physics2D::TakeTouchingSlot() {
  if (freeTouching_.empty()) {
    touching_.emplace_back();
    return static_cast<uint32_t>(touching_.size() - 1);
  }
  const uint32_t slot = freeTouching_.back();
  freeTouching_.pop_back();
  return slot;
}

uint32_t Physics2D::AddCrowdRecord(Collider2D* a, Collider2D* b, bool trigger) {
  const uint32_t slot = TakeTouchingSlot();
  Touching& t = touching_[slot];
  t = Touching{nullptr, a, b, nextSerial_++, trigger};
  t.crowd = true;
  // Room for a packed crowd member's neighbours at its first touch (a template's collider took it
  // when it was made): its list then grows in the crowd's first seconds, not a few records at a
  // time as the crowd presses closer later on.
  for (Collider2D* c : {a, b}) {
    std::vector<uint32_t>& records = c->crowdRecords_;
    if (records.capacity() < Collider2D::kCrowdRecordRoom) {
      records.reserve(Collider2D::kCrowdRecordRoom);
    } else if (records.size() == records.capacity() && !c->attachedRigidbody() &&
               records.capacity() < Collider2D::kStillCrowdRecordRoom) {
      // A collider that never moves (a map's wall) with more neighbours than a crowd member has: a
      // crowd pressed against it fills a wall's length, so it takes that room at once.
      records.reserve(Collider2D::kStillCrowdRecordRoom);
    }
  }
  t.atA = static_cast<uint32_t>(a->crowdRecords_.size());
  a->crowdRecords_.push_back(slot);
  t.atB = static_cast<uint32_t>(b->crowdRecords_.size());
  b->crowdRecords_.push_back(slot);
  ++crowdTouching_;
  return slot;
}

uint32_t Physics2D::NewCrowdRecord(Collider2D* a, Collider2D* b, bool trigger, const uint32_t* slots) {
  const uint32_t slot = AddCrowdRecord(a, b, trigger);
  Touching& t = touching_[slot];
  // A solid touch that neither side listens for begins as if its Enter had been handed over: most
  // of a crowd's new touches each step are such, and each queued Enter costs two deliveries.
  if (!trigger && !WantsSolidEnter(a) && !WantsSolidEnter(b)) {
    t.enteredA = t.enteredB = true;
    return slot;
  }
  ContactEvent ev;
  ev.begin = true;
  ev.trigger = trigger;
  ev.a = a->GetInstanceID();
  ev.b = b->GetInstanceID();
  ev.slot = slot;
  ev.serial = t.serial;
  if (slots) CirclesContactData(slots[0], slots[1], ev.data);
  else if (!trigger) CrowdContactData(t, ev.data);
  events_.push_back(ev);
  return slot;
}

void Physics2D::EndCrowdRecord(uint32_t slot, bool apart) {
  Touching& t = touching_[slot];
  // Two bodies that moved apart: a side whose handlers leave Exit empty is not queued (most of a
  // crowd's touches end this way, and each queued Exit costs two lookups by id).
  const bool toA = t.enteredA && (!apart || WantsExit(t.a, t.trigger));
  const bool toB = t.enteredB && (!apart || WantsExit(t.b, t.trigger));
  if (toA || toB) {
    ContactEvent& ev = events_.emplace_back();
    ev.begin = false;
    ev.trigger = t.trigger;
    ev.a = t.a->GetInstanceID();
    ev.b = t.b->GetInstanceID();
    ev.enteredA = toA;
    ev.enteredB = toB;
  }
  ForgetCrowdRecord(t.a, t.atA);
  ForgetCrowdRecord(t.b, t.atB);
  --crowdTouching_;
  t = Touching{};
  t.serial = 0;
  freeTouching_.push_back(slot);
}

void Physics2D::EndCrowdContactsOf(Collider2D* c) {
  crowdEndsOutsideMerge_ += c->crowdRecords_.size();
  while (!c->crowdRecords_.empty()) EndCrowdRecord(c->crowdRecords_.back());
}

// Takes a record out of a collider's list in O(1): the last entry fills its place.
void Physics2D::ForgetCrowdRecord(Collider2D* c, uint32_t at) {
  std::vector<uint32_t>& list = c->crowdRecords_;
  if (at >= list.size()) return;
  const uint32_t moved = list.back();
  list[at] = moved;
  list.pop_back();
  if (at == list.size()) return;
  Touching& m = touching_[moved];
  if (m.a == c) m.atA = at;
  else m.atB = at;
}

// Where a crowd pair touches now (normal from A towards B); false (and no points) when apart.
bool Physics2D::CrowdContactData(const Touching& t, ContactData& data) const {
  data = ContactData{};
  const Rigidbody2D* rb = t.b->rigidbody_;
  if (!t.b->crowdMember_ || !rb || rb->crowdSlot_ < 0) return false;
  const uint32_t jb = static_cast<uint32_t>(rb->crowdSlot_);
  const b2CircleShape cb = CrowdCircle(crowd_.radius[jb]);
  const b2Transform xb = At(crowd_.center(jb));
  b2WorldManifold wm;
  int n = 0;
  if (t.a->crowdMember_) {
    const Rigidbody2D* ra = t.a->rigidbody_;
    if (!ra || ra->crowdSlot_ < 0) return false;
    return CirclesContactData(static_cast<uint32_t>(ra->crowdSlot_), jb, data);
  } else if (!t.a->fixture_ || !CollideWithCircle(t.a->fixture_, cb, xb, &wm, &n)) {
    return false;
  }
  data.count = n;
  data.normal = FromB2(wm.normal);
  for (int i = 0; i < n; ++i) {
    data.points[i] = FromB2(wm.points[i]);
    data.separations[i] = wm.separations[i];
  }
  return true;
}

// Two crowd circles: Box2D's circle manifold worked out directly (the same figures).
bool Physics2D::CirclesContactData(uint32_t ja, uint32_t jb, ContactData& data) const {
  data = ContactData{};
  const Vec2 pa = crowd_.center(ja), pb = crowd_.center(jb);
  const float ra = crowd_.radius[ja], rb = crowd_.radius[jb];
  const Vec2 d = pb - pa;
  const float r = ra + rb;
  if (Vec2::Dot(d, d) > r * r) return false;
  Vec2 normal{1, 0};
  if (Vec2::Dot(d, d) > b2_epsilon * b2_epsilon) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length >= b2_epsilon) {
      const float inv = 1.0f / length;
      normal = {d.x * inv, d.y * inv};
    } else {
      normal = d;
    }
  }
  const Vec2 ca = pa + normal * ra, cb = pb - normal * rb;
  data.count = 1;
  data.normal = normal;
  data.points[0] = (ca + cb) * 0.5f;
  data.separations[0] = Vec2::Dot(cb - ca, normal);
  return true;
}

// ---- [SECTION] contacts: queue and dispatch ----

void Physics2D::OnBegin(b2Contact* contact) {
  const b2Fixture* fa = contact->GetFixtureA();
  const b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || touchingIndex_.count(contact)) return;
  const uint32_t slot = TakeTouchingSlot();
  Touching& t = touching_[slot];
  t = Touching{contact, a, b, nextSerial_++, fa->IsSensor() || fb->IsSensor()};
  touchingIndex_.emplace(contact, slot);

  ContactEvent ev;
  ev.begin = true;
  ev.trigger = t.trigger;
  ev.a = a->GetInstanceID();
  ev.b = b->GetInstanceID();
  ev.slot = slot;
  ev.serial = t.serial;
  if (!ev.trigger) ev.data.Read(contact);
  events_.push_back(ev);
}

void Physics2D::OnEnd(b2Contact* contact) {
  auto it = touchingIndex_.find(contact);
  if (it == touchingIndex_.end()) return;
  const uint32_t slot = it->second;
  touchingIndex_.erase(it);
  Touching& t = touching_[slot];
  ContactEvent ev;
  ev.begin = false;
  ev.trigger = t.trigger;
  ev.a = t.a->GetInstanceID();
  ev.b = t.b->GetInstanceID();
  ev.enteredA = t.enteredA;
  ev.enteredB = t.enteredB;
  t = Touching{};
  t.serial = 0;
  freeTouching_.push_back(slot);
  if (ev.enteredA || ev.enteredB) events_.push_back(ev);
}

void Physics2D::DispatchEvents(size_t& next) {
  // Callbacks may end contacts (disabling colliders), which appends to the queue: index loop.
  for (; next < events_.size(); ++next) {
    const ContactEvent ev = events_[next];
    if (ev.begin) {
      // The pair must still touch: a contact that ended before its Enter was delivered is dropped.
      const Live live{ev.slot, ev.serial};
      if (!IsLive(live)) continue;
      Collider2D* a = touching_[ev.slot].a;
      Collider2D* b = touching_[ev.slot].b;
      touching_[ev.slot].enteredA = true;
      Deliver(Phase::Enter, ev.trigger, a, b, &ev.data, true, live);
      if (!IsLive(live)) continue;
      touching_[ev.slot].enteredB = true;
      Deliver(Phase::Enter, ev.trigger, b, a, &ev.data, false, live);
    } else {
      // The pair is over; each side is reached only while both colliders still exist.
      const Live live{0, 0, ev.a, ev.b};
      Collider2D* a = FindCollider(ev.a);
      Collider2D* b = FindCollider(ev.b);
      if (!a || !b) continue;
      if (ev.enteredA) Deliver(Phase::Exit, ev.trigger, a, b, nullptr, true, live);
      if (ev.enteredB && IsLive(live)) Deliver(Phase::Exit, ev.trigger, b, a, nullptr, false, {0, 0, ev.b, ev.a});
    }
  }
}

void Physics2D::DispatchStay() {
  PromoteQuietTouches();  // a handler that came in this step's callbacks is asked for Stay at once
  stayScratch_.clear();
  // Room for every touching pair and half as many again, taken when they outgrow it: a new peak of
  // staying pairs in a crowd's frame then finds its room ready.
  if (stayScratch_.capacity() < touching_.size()) stayScratch_.reserve(touching_.size() + touching_.size() / 2);
  // Only the pairs with a side that asks for Stay (a crowd has thousands that nobody listens to).
  const uint64_t epoch = HandlersEpoch();
  for (uint32_t i = 0; i < touching_.size(); ++i) {
    Touching& t = touching_[i];
    if (t.serial == 0 || t.fresh) continue;
    if (t.crowd && (t.stayEpoch != epoch || epoch == 0)) {
      t.staySides = static_cast<uint8_t>((WantsStay(t.a, t.trigger) ? 1 : 0) | (WantsStay(t.b, t.trigger) ? 2 : 0));
      t.stayEpoch = epoch;
    }
    const bool stayA = t.enteredA && (t.crowd ? (t.staySides & 1) != 0 : WantsStay(t.a, t.trigger));
    const bool stayB = t.enteredB && (t.crowd ? (t.staySides & 2) != 0 : WantsStay(t.b, t.trigger));
    if (stayA || stayB) stayScratch_.emplace_back(i, t.serial);
  }
  for (const auto& [slot, serial] : stayScratch_) {
    const Live live{slot, serial};
    if (!IsLive(live)) continue;
    const Touching t = touching_[slot];
    const bool toA = t.enteredA && WantsStay(t.a, t.trigger);
    const bool toB = t.enteredB && WantsStay(t.b, t.trigger);
    if (!toA && !toB) continue;
    ContactData data;
    if (!t.trigger) {
      if (t.crowd) CrowdContactData(t, data);
      else data.Read(t.contact);
    }
    if (toA) Deliver(Phase::Stay, t.trigger, t.a, t.b, &data, true, live);
    if (toB && IsLive(live)) Deliver(Phase::Stay, t.trigger, t.b, t.a, &data, false, live);
  }
}

bool Physics2D::WantsStay(Collider2D* c, bool trigger) {
  if (c->stayStep_ != stepSerial_) {
    c->stayStep_ = stepSerial_;
    c->stayWanted_ = ReadWants(c, false);
  }
  return (c->stayWanted_ & (trigger ? 2 : 1)) != 0;
}

// Read once a step: the touches that end apart are all found in the crowd's step, before any
// callback of that step runs.
bool Physics2D::WantsExit(Collider2D* c, bool trigger) {
  if (c->exitStep_ != stepSerial_) {
    c->exitStep_ = stepSerial_;
    c->exitWanted_ = ReadWants(c, true);
  }
  return (c->exitWanted_ & (trigger ? 2 : 1)) != 0;
}

// Read once a step, when the crowd's touches begin (before any callback of that step runs); the
// delivery asks again, so a side that stops listening meanwhile is still skipped.
bool Physics2D::WantsSolidEnter(Collider2D* c) {
  if (c->enterStep_ != stepSerial_) {
    c->enterStep_ = stepSerial_;
    const std::vector<ContactHandlerCache::Entry>& own = c->handlers_.Of(c->gameObject());
    Rigidbody2D* rb = c->rigidbody_;
    const bool carried = rb && rb->gameObject() != c->gameObject();
    c->enterWanted_ = WantsCollisionEnter(own, carried ? &rb->handlers_.Of(rb->gameObject()) : nullptr);
  }
  return c->enterWanted_;
}

// Whether the collider's handlers (or its body's) want Stay (or, with `exit`, Exit) callbacks:
// bit 0 for collisions, bit 1 for triggers.
uint8_t Physics2D::ReadWants(Collider2D* c, bool exit) {
  auto bits = [exit](const ContactHandlerCache& h) {
    return static_cast<uint8_t>(exit ? (h.wantsExit(false) ? 1 : 0) | (h.wantsExit(true) ? 2 : 0)
                                     : (h.wantsStay(false) ? 1 : 0) | (h.wantsStay(true) ? 2 : 0));
  };
  c->handlers_.Of(c->gameObject());
  uint8_t wants = bits(c->handlers_);
  Rigidbody2D* rb = c->rigidbody_;
  if (wants != 3 && rb && rb->gameObject() != c->gameObject()) {
    rb->handlers_.Of(rb->gameObject());
    wants |= bits(rb->handlers_);
  }
  return wants;
}

bool Physics2D::WantsCollisionEnter(const std::vector<ContactHandlerCache::Entry>& own,
                                    const std::vector<ContactHandlerCache::Entry>* body) {
  for (const ContactHandlerCache::Entry& e : own)
    if (e.collision && e.collision->WantsCollisionEnter2D()) return true;
  if (body)
    for (const ContactHandlerCache::Entry& e : *body)
      if (e.collision && e.collision->WantsCollisionEnter2D()) return true;
  return false;
}

bool Physics2D::IsLive(const Live& live) const {
  if (live.serial != 0) return live.slot < touching_.size() && touching_[live.slot].serial == live.serial;
  return FindCollider(live.self) != nullptr && FindCollider(live.other) != nullptr;
}

// Hands one side of a contact to the handlers on the collider's object, then on its body's object.
// `live` tells whether the contact (Enter, Stay) or both colliders (Exit) still hold; delivery stops
// as soon as they do not.
void Physics2D::Deliver(Phase phase, bool trigger, Collider2D* self, Collider2D* other, const ContactData* data,
                        bool selfIsA, const Live& live) {
  if (self->IsDestroying() || !self->gameObject()->activeInHierarchy()) return;
  // Enter and Stay need both sides in play; an object being destroyed is out of it already.
  if (phase != Phase::Exit && other->IsDestroying()) return;

  GameObject* targets[2] = {self->gameObject(), nullptr};
  Rigidbody2D* rb = self->rigidbody_;
  if (rb && rb->gameObject() != self->gameObject()) targets[1] = rb->gameObject();
  const InstanceId rbId = targets[1] ? rb->GetInstanceID() : 0;
  // The collider's own list is read once here for its first handler; a handler may add components,
  // so every later read (and the body's, after the collider's handlers ran) reads the list anew.
  const std::vector<ContactHandlerCache::Entry>& own = self->handlers_.Of(targets[0]);
  if (own.empty() && (!targets[1] || rb->handlers_.Of(targets[1]).empty())) return;
  if (phase == Phase::Enter && !trigger && !WantsCollisionEnter(own, targets[1] ? &rb->handlers_.Of(targets[1]) : nullptr))
    return;

  Collision2D collision;
  if (!trigger) {
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->rigidbody_;
    collision.gameObject = other->gameObject();
    if (data && phase != Phase::Exit) {
      collision.contactCount = data->count;
      for (int i = 0; i < data->count; ++i) {
        collision.contacts[i].point = data->points[i];
        collision.contacts[i].separation = data->separations[i];
        collision.contacts[i].normal = selfIsA ? -data->normal : data->normal;
      }
    }
  }

  for (int k = 0; k < 2; ++k) {
    GameObject* target = targets[k];
    if (!target) continue;
    if (k == 1 && Object::Find(rbId) != rb) return;  // an Exit after the body went away
    ContactHandlerCache& cache = k == 0 ? self->handlers_ : rb->handlers_;
    const size_t n = k == 0 ? own.size() : cache.Of(target).size();
    for (size_t i = 0; i < n; ++i) {
      if (i > 0 && !IsLive(live)) return;  // an earlier handler ended it (or destroyed an object outright)
      const ContactHandlerCache::Entry e = k == 0 && i == 0 ? own[0] : cache.Of(target)[i];
      if (!e.component->isActiveAndEnabled() || e.component->IsDestroying()) continue;
      // A handler that throws is reported and the step's other contacts are still delivered: the
      // step's own state (stepping, dispatching) must not be left half way.
      try {
        if (trigger && e.trigger) {
          if (phase == Phase::Enter) e.trigger->OnTriggerEnter2D(other);
          else if (phase == Phase::Stay) e.trigger->OnTriggerStay2D(other);
          else e.trigger->OnTriggerExit2D(other);
        } else if (!trigger && e.collision) {
          if (phase == Phase::Enter) e.collision->OnCollisionEnter2D(collision);
          else if (phase == Phase::Stay) e.collision->OnCollisionStay2D(collision);
          else e.collision->OnCollisionExit2D(collision);
        }
      } catch (const std::exception& failure) {
        Console::Error("Physics2D: a contact handler on " + target->name() + " failed: " + failure.what());
      } catch (...) {
        Console::Error("Physics2D: a contact handler on " + target->name() + " failed");
      }
    }
    if (k == 0 && targets[1] && !IsLive(live)) return;
  }
}

// ---- [SECTION] layers ----

bool Physics2D::CanCollide(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b) return false;
  const unsigned la = static_cast<unsigned>(a->layerSeen_) & 31u;
  const unsigned lb = static_cast<unsigned>(b->layerSeen_) & 31u;
  return (matrix_[la] >> lb) & 1u;
}

// Box2D looks for new pairs only when told to; moving a body in place (any body) tells it.
void Physics2D::Refilter(b2Fixture* f) {
  f->Refilter();
  b2Body* body = f->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
}

void Physics2D::RefilterAll() {
  for (Collider2D* c : colliders_)
    if (c->fixture_) Refilter(c->fixture_);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Console::Error("Physics2D.IgnoreLayerCollision: layers must be 0 to 31 (got " + std::to_string(layerA) + ", " +
                   std::to_string(layerB) + ")");
    return;
  }
  const LayerMask before = matrix_[layerA];
  if (ignore) {
    matrix_[layerA] &= ~BitOf(layerB);
    matrix_[layerB] &= ~BitOf(layerA);
  } else {
    matrix_[layerA] |= BitOf(layerB);
    matrix_[layerB] |= BitOf(layerA);
  }
  if (matrix_[layerA] != before) RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (matrix_[layerA] & BitOf(layerB)) == 0;
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) const { return ValidLayer(layer) ? matrix_[layer] : 0; }

void Physics2D::SetLayerCollisionMask(int layer, LayerMask mask) {
  if (!ValidLayer(layer)) {
    Console::Error("Physics2D.SetLayerCollisionMask: layers must be 0 to 31 (got " + std::to_string(layer) + ")");
    return;
  }
  bool changed = false;
  for (int other = 0; other < 32; ++other) {
    const bool on = (mask & BitOf(other)) != 0;
    const bool was = (matrix_[layer] & BitOf(other)) != 0;
    if (on == was) continue;
    changed = true;
    if (on) {
      matrix_[layer] |= BitOf(other);
      matrix_[other] |= BitOf(layer);
    } else {
      matrix_[layer] &= ~BitOf(other);
      matrix_[other] &= ~BitOf(layer);
    }
  }
  if (changed) RefilterAll();
}

// ---- [SECTION] queries ----

template <class Visit>
void Physics2D::QueryShape(const b2Shape& shape, Vec2 center, float angle, LayerMask mask, Visit&& visit) {
  if (!IsFinite(center) || !std::isfinite(angle)) return;
  struct Callback final : b2QueryCallback {
    const b2Shape* shape;
    b2Transform xf;
    LayerMask mask;
    bool triggers;
    Visit* visit;
    bool stopped = false;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      if (!c || c->IsDestroying()) return true;
      if ((mask & BitOf(c->gameObject()->layer())) == 0) return true;
      if (!triggers && f->IsSensor()) return true;
      if (!ShapesOverlap(*shape, xf, f)) return true;
      stopped = !(*visit)(c);
      return !stopped;
    }
  } cb;
  cb.shape = &shape;
  cb.xf.Set(ToB2(center), angle * kDegToRad);
  cb.mask = mask;
  cb.triggers = queriesHitTriggers;
  cb.visit = &visit;
  b2AABB aabb;
  shape.ComputeAABB(&aabb, cb.xf, 0);
  world_->QueryAABB(&cb, aabb);
  if (cb.stopped || (mask & crowd_.layers()) == 0) return;
  // Then the crowd, by its grid.
  crowd_.EnsureGrid();
  // The shapes first, from the crowd's arrays: most members in the box's cells miss the shape, and
  // are then never read through their colliders and objects.
  crowd_.ForEachInBox(FromB2(aabb.lowerBound), FromB2(aabb.upperBound), [&](uint32_t i) {
    const Vec2 p = crowd_.center(i);
    if (shape.GetType() == b2Shape::e_circle) {
      const auto& q = static_cast<const b2CircleShape&>(shape);
      const float r = q.m_radius + crowd_.radius[i];
      if ((p - FromB2(b2Mul(cb.xf, q.m_p))).SqrLength() > r * r) return true;
    } else {
      b2CircleShape circle;
      circle.m_radius = crowd_.radius[i];
      b2Transform xc;
      xc.Set(ToB2(p), 0);
      if (!b2TestOverlap(&shape, 0, &circle, 0, cb.xf, xc)) return true;
    }
    Collider2D* c = crowd_.collider[i];
    if (!c || c->IsDestroying() || (mask & BitOf(c->gameObject()->layer())) == 0) return true;
    return visit(c);
  });
}

int Physics2D::CollectOverlaps(const b2Shape& shape, Vec2 center, float angle, LayerMask mask, Collider2D** out,
                               int capacity, std::vector<Collider2D*>* all) {
  int n = 0;
  QueryShape(shape, center, angle, mask, [&](Collider2D* c) {
    if (all) {
      all->push_back(c);
      ++n;
      return true;
    }
    if (n < capacity) out[n++] = c;
    return n < capacity;
  });
  return n;
}

namespace {
b2CircleShape CircleShape(float radius) {
  b2CircleShape s;
  s.m_radius = radius > 0 && std::isfinite(radius) ? radius : 0;
  return s;
}
b2PolygonShape BoxShape(Vec2 size) {
  b2PolygonShape s;
  const float hx = std::isfinite(size.x) ? std::max(std::fabs(size.x) * 0.5f, kMinExtent) : kMinExtent;
  const float hy = std::isfinite(size.y) ? std::max(std::fabs(size.y) * 0.5f, kMinExtent) : kMinExtent;
  s.SetAsBox(hx, hy);
  return s;
}
}  // namespace

int Physics2D::OverlapCircle(Vec2 point, float radius, LayerMask mask, std::span<Collider2D*> results) {
  if (results.empty()) return 0;
  return CollectOverlaps(CircleShape(radius), point, 0, mask, results.data(), static_cast<int>(results.size()), nullptr);
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, LayerMask mask) {
  Collider2D* first = nullptr;
  return OverlapCircle(point, radius, mask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

int Physics2D::OverlapCircleAll(Vec2 point, float radius, LayerMask mask, std::vector<Collider2D*>& results) {
  results.clear();
  return CollectOverlaps(CircleShape(radius), point, 0, mask, nullptr, 0, &results);
}

int Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask, std::span<Collider2D*> results) {
  if (results.empty()) return 0;
  return CollectOverlaps(BoxShape(size), point, angle, mask, results.data(), static_cast<int>(results.size()), nullptr);
}

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask) {
  Collider2D* first = nullptr;
  return OverlapBox(point, size, angle, mask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

int Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle, LayerMask mask, std::vector<Collider2D*>& results) {
  results.clear();
  return CollectOverlaps(BoxShape(size), point, angle, mask, nullptr, 0, &results);
}

int Physics2D::OverlapPoint(Vec2 point, LayerMask mask, std::span<Collider2D*> results) {
  if (results.empty()) return 0;
  return CollectOverlaps(CircleShape(0), point, 0, mask, results.data(), static_cast<int>(results.size()), nullptr);
}

Collider2D* Physics2D::FindNearest(Vec2 point, float radius, LayerMask mask, float* distance) {
  if (!(radius >= 0) || !IsFinite(point)) return nullptr;
  if (!std::isfinite(radius)) radius = kMaxRayDistance;
  float extent = 0;
  for (int layer = 0; layer < 32; ++layer)
    if (mask & BitOf(layer)) extent = std::max(extent, layerExtent_[layer]);

  // Search circles of growing size. A collider outside a circle of radius r has its object more than
  // r - extent away, so a best hit nearer than that cannot be beaten by what lies further out.
  float r = std::min(radius, std::max(kNearestStart, 2 * extent));
  for (;;) {
    Collider2D* best = nullptr;
    float bestSqr = std::numeric_limits<float>::max();
    QueryShape(CircleShape(r), point, 0, mask, [&](Collider2D* c) {
      const float d = (point - c->transform()->position()).SqrLength();
      if (d < bestSqr) {
        bestSqr = d;
        best = c;
      }
      return true;
    });
    const float bestDist = best ? std::sqrt(bestSqr) : 0;
    if (r >= radius || (best && bestDist <= r - extent)) {
      if (best && distance) *distance = bestDist;
      return best;
    }
    r = std::min(radius, r * 2);
  }
}

namespace {
// Collects ray hits that pass the filters: the nearest one, or every one nearest first.
struct RayCallback final : b2RayCastCallback {
  LayerMask mask = kAllLayers;
  bool triggers = true;
  float length = 0;
  RaycastHit2D* out = nullptr;
  int capacity = 1;
  int count = 0;
  bool all = false;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!c || c->IsDestroying()) return -1;
    if ((mask & BitOf(c->gameObject()->layer())) == 0) return -1;
    if (!triggers && f->IsSensor()) return -1;
    return Offer({c, FromB2(point), FromB2(normal), fraction * length, fraction});
  }
  // Keeps the hit when it is among the nearest; returns Box2D's clip fraction.
  float Offer(const RaycastHit2D& hit) {
    const float fraction = hit.fraction;
    if (!all) {
      if (count == 1 && out[0].fraction <= fraction) return out[0].fraction;
      out[0] = hit;
      count = 1;
      return fraction;  // clip the ray: only nearer hits from now on
    }
    // Keep the `capacity` nearest, sorted.
    int at = count;
    while (at > 0 && out[at - 1].fraction > fraction) --at;
    if (at >= capacity) return 1;
    const int last = std::min(count, capacity - 1);
    for (int i = last; i > at; --i) out[i] = out[i - 1];
    out[at] = hit;
    count = std::min(count + 1, capacity);
    return 1;
  }
};
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  RaycastHit2D hit;
  RaycastAll(origin, direction, distance, mask, std::span<RaycastHit2D>(&hit, 1));
  return hit;
}

int Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results) {
  const Vec2 dir = direction.Normalized();
  if (results.empty() || dir.SqrLength() == 0 || !IsFinite(origin) || !(distance > 0)) return 0;
  distance = std::min(distance, kMaxRayDistance);
  RayCallback cb;
  cb.mask = mask;
  cb.triggers = queriesHitTriggers;
  cb.length = distance;
  cb.out = results.data();
  cb.capacity = static_cast<int>(results.size());
  cb.all = results.size() > 1;
  world_->RayCast(&cb, ToB2(origin), ToB2(origin + dir * distance));
  if ((mask & crowd_.layers()) == 0) return cb.count;
  // Then the crowd's circles along the ray (a ray starting inside a circle does not report it).
  const Vec2 end = origin + dir * distance;
  const Vec2 lo{std::min(origin.x, end.x), std::min(origin.y, end.y)};
  const Vec2 hi{std::max(origin.x, end.x), std::max(origin.y, end.y)};
  const Vec2 ray = end - origin;
  const float rr = Vec2::Dot(ray, ray);
  crowd_.EnsureGrid();
  crowd_.ForEachInBox(lo, hi, [&](uint32_t i) {
    Collider2D* c = crowd_.collider[i];
    if (!c || c->IsDestroying() || (mask & BitOf(c->gameObject()->layer())) == 0) return true;
    const Vec2 s = origin - crowd_.center(i);
    const float b = Vec2::Dot(s, s) - crowd_.radius[i] * crowd_.radius[i];
    const float cr = Vec2::Dot(s, ray);
    const float sigma = cr * cr - rr * b;
    if (sigma < 0 || rr < 1e-12f) return true;
    float a = -(cr + std::sqrt(sigma));
    if (!(a >= 0 && a <= rr)) return true;
    a /= rr;
    const Vec2 n = (s + ray * a).Normalized();
    cb.Offer({c, origin + ray * a, n, a * distance, a});
    return true;
  });
  return cb.count;
}

}  // namespace engine
