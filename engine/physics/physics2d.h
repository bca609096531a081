#pragma once
// The 2D physics world of an engine context, over Box2D.
//
// Made on first use (Physics2D::Get) and stepped by the engine's fixed step (50 Hz). One step:
//   1. sync       objects moved by game code move their bodies; changed scales, layers and parents
//                 reshape colliders; colliders and bodies of objects being destroyed leave the world;
//   2. simulate   Box2D's step; contacts are only queued (the world is locked meanwhile); then the
//                 crowd's step: crowd bodies move, are pushed apart by relaxation passes and out of
//                 solid colliders (walls stop them; a dynamic body and a crowd body share the push
//                 by their masses), and their contacts are found by grid queries and queued alike;
//   3. write back dynamic, kinematic and crowd bodies move their objects;
//   4. dispatch   queued Enter and Exit callbacks in order, then Stay for the contacts that go on
//                 (see collision2d.h). Callbacks may move, disable or destroy objects freely.
//
// Layers: whether two colliders may touch is decided by a layer collision matrix (all pairs collide
// by default). The matrix is checked by the world's own contact filter rather than Box2D's 16
// category bits, so every layer number 0 to 31 can take part.
//
// Queries see the colliders where the last step (or SyncTransforms) left them, triggers included
// (see queriesHitTriggers), and never allocate: results go into the caller's buffer. A candidate from
// Box2D's tree is kept only when its exact shape overlaps the query shape.
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/contact_handler_cache.h"
#include "engine/physics/crowd_bodies.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2Shape;
class b2World;

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;

class Physics2D {
 public:
  // The world of the current engine context, made on first use. Needs a context.
  static Physics2D& Get();
  // The world of the current context, or null when none was made.
  static Physics2D* Current();
  // A handler that announces its Enter wants (ICollisionHandler2D::AnnouncesEnterWants) calls this
  // whenever its answer may have changed: with the collider it answers for, only that member's
  // kept answer is read again; without one (or for a collider outside the crowd), every member's.
  static void EnterWantsChanged(const Collider2D* collider = nullptr);

  explicit Physics2D(Engine& engine);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // One step of dt seconds (the fixed step calls it with Time::fixedDeltaTime). Ignored when called
  // from inside a step or a contact callback.
  void Simulate(float dt);
  // The fixed step simulates while true (the default); tests may turn it off and call Simulate.
  bool autoSimulation() const { return autoSimulation_; }
  void setAutoSimulation(bool on) { autoSimulation_ = on; }
  // Step 1 of Simulate on its own: bodies take the poses game code gave their objects.
  void SyncTransforms();

  Vec2 gravity() const;
  void setGravity(Vec2 gravity);
  // Sweeps fast dynamic bodies against static ones so they cannot pass through thin walls. Off by
  // default: it walks every contact each step, and at a few units a second against walls thicker than
  // a step's travel nothing can tunnel.
  bool continuousPhysics() const;
  void setContinuousPhysics(bool on);
  // Whether queries report triggers (true by default).
  bool queriesHitTriggers = true;
  // Solver passes per step: more is stiffer and slower. Box2D's usual 8 and 3.
  int velocityIterations = 8;
  int positionIterations = 3;
  // Relaxation passes of the crowd per step.
  int crowdPasses = 2;

  // ---- layer collision matrix ----
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  // The layers that `layer` collides with; setting it updates both sides of the matrix.
  LayerMask GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, LayerMask mask);

  // ---- queries ----
  // Colliders whose shape overlaps the circle, in the world's order, up to results.size(); returns
  // how many were written.
  int OverlapCircle(Vec2 point, float radius, LayerMask mask, std::span<Collider2D*> results);
  // The first such collider, or null.
  Collider2D* OverlapCircle(Vec2 point, float radius, LayerMask mask = kAllLayers);
  // Every such collider into `results` (cleared first; reuse the vector to avoid allocating).
  int OverlapCircleAll(Vec2 point, float radius, LayerMask mask, std::vector<Collider2D*>& results);
  // The same for a box of full `size` turned by `angle` degrees about its centre.
  int OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask, std::span<Collider2D*> results);
  Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask = kAllLayers);
  int OverlapBoxAll(Vec2 point, Vec2 size, float angle, LayerMask mask, std::vector<Collider2D*>& results);
  int OverlapPoint(Vec2 point, LayerMask mask, std::span<Collider2D*> results);

  // Among the colliders whose shape overlaps the circle, the one whose object's position is nearest
  // to `point` (ties: the first found), or null. Searches outwards from the point, so a near hit in a
  // large circle costs little. `distance`, when given, receives the distance to that position.
  Collider2D* FindNearest(Vec2 point, float radius, LayerMask mask, float* distance = nullptr);

  // The first collider a ray meets within `distance` (capped at kMaxRayDistance). A ray that starts
  // inside a shape does not report that shape. A zero direction hits nothing.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance, LayerMask mask = kAllLayers);
  // Every collider the ray meets, nearest first, up to results.size(); returns how many.
  int RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results);
  static constexpr float kMaxRayDistance = 10000.0f;

  // With no body left in Box2D's world (between scenes), the world is made anew with the same
  // settings, giving back the room its busiest scene grew (its block allocator's chunks, the
  // tree's nodes, the pair buffers), which Box2D keeps for the world's life. Returns whether it was.
  bool RenewEmptyWorld();

  // ---- figures ----
  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  // Bodies moving in the crowd (they count in bodyCount too).
  int crowdCount() const { return crowd_.count(); }
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  // Every collider in physics (read only; changes as colliders join and leave).
  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  // Pairs of colliders touching now.
  int touchingCount() const;
  // Room for the contacts of a crowd of `members` bodies, taken now: a battle sizes it from the most
  // monsters it holds when it loads, so that a new peak of touching pairs in the middle of the
  // battle finds its records and the step's lists ready. Past that they still grow.
  void ReserveCrowdContacts(int members);
  static constexpr int kCrowdContactsPerMember = 4;  // a packed crowd keeps about 3.4 pairs a member
  // Milliseconds spent in each phase of the last step.
  struct Profile {
    float sync = 0, simulate = 0, writeBack = 0, dispatch = 0;
    float crowd = 0;  // the crowd's part of simulate
  };
  const Profile& lastProfile() const { return profile_; }

  // ---- used by the components ----
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void BodyChanged(Rigidbody2D* body);  // type, mass, drag and the like
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void ColliderChanged(Collider2D* collider);  // size, offset, trigger flag, material
  void CrowdFlagChanged(Collider2D* collider);
  // The collider was asked to be destroyed: a crowd body's sync reads it again, to drop it.
  void CircleLeaving(Collider2D* collider);

 private:
  friend class Rigidbody2D;
  class Listener;
  class Filter;
  struct ContactData;
  struct ContactEvent;
  struct Touching;
  // What must still hold for a delivery to go on: a touching record, or two colliders by id.
  struct Live {
    uint32_t slot = 0;
    uint64_t serial = 0;  // 0: check the ids instead
    InstanceId self = 0, other = 0;
  };
  struct ShapeGeometry;
  enum class Phase { Enter, Stay, Exit };
  template <class Visit>
  void QueryShape(const b2Shape& shape, Vec2 center, float angle, LayerMask mask, Visit&& visit);
  int CollectOverlaps(const b2Shape& shape, Vec2 center, float angle, LayerMask mask, Collider2D** out, int capacity,
                      std::vector<Collider2D*>* all);

  b2Body* EnsureBody(Rigidbody2D* rb);
  void ReattachChildrenOf(Rigidbody2D* rb);
  void Reattach(Collider2D* c);
  void DestroyFixture(Collider2D* c);
  ShapeGeometry Geometry(Collider2D* c);
  void CreateFixture(Collider2D* c);
  void UpdateShape(Collider2D* c);
  void ApplyMass(Rigidbody2D* rb);
  bool CanCollide(const Collider2D* a, const Collider2D* b) const;
  void Refilter(b2Fixture* f);
  void RefilterAll();
  void WriteBack();

  // The crowd (crowd_bodies.h): membership, its step and its contacts.
  struct Obstacle;
  struct CrowdPair;
  struct CrowdEntry;
  struct SlotWants;
  static constexpr uint32_t kQuietEntry = 0x80000000u;
  static bool CrowdCircleOf(const Collider2D* c, const Rigidbody2D* carrier);
  bool HasCrowdCircle(const Rigidbody2D* rb) const;
  void MakeCrowdBody(Rigidbody2D* rb);
  void AttachCrowd(Collider2D* c, Rigidbody2D* rb);
  void DetachCrowd(Collider2D* c);
  void UpdateCrowdShape(Collider2D* c);
  void StepCrowd(float dt);
  void CollectObstacles();
  void PushOutOfObstacles();
  void ShoveBodies(float limit);
  void NoteCrowdPair(uint32_t i, uint32_t j, float d2, float r);
  void FindObstacleContacts();
  void MergeCrowdContacts();
  // A free slot of the touching records (reused first), its contents left for the caller to set.
  uint32_t TakeTouchingSlot();
  // `slots`: the crowd slots of a and b when both are crowd bodies, else null.
  uint32_t NewCrowdRecord(Collider2D* a, Collider2D* b, bool trigger, const uint32_t* slots);
  void EndCrowdRecord(uint32_t slot, bool apart = false);  // apart: the bodies moved apart in the step
  void EndCrowdContactsOf(Collider2D* c);
  void ForgetCrowdSlotContacts(uint32_t slot);
  bool QuietSlot(uint32_t slot);
  // *keep (when given): whether the answer can change only with the handlers or announced wants.
  bool ReadQuiet(uint32_t slot, SlotWants& w, bool* keep = nullptr);
  void RefreshKeptAnswers();
  void PromoteQuietTouches();
  bool QuietEntryLive(const CrowdEntry& entry) const;
  uint64_t QuietStepTag() const;
  static uint64_t HandlersEpoch();
  static bool ListensLater(Collider2D* c);
  // A crowd record of a and b, listed on both; no event queued.
  uint32_t AddCrowdRecord(Collider2D* a, Collider2D* b, bool trigger);
  void ForgetCrowdRecord(Collider2D* c, uint32_t at);
  bool CrowdContactData(const Touching& t, ContactData& data) const;
  bool CirclesContactData(uint32_t ja, uint32_t jb, ContactData& data) const;

  void OnBegin(b2Contact* contact);
  void OnEnd(b2Contact* contact);
  void DispatchEvents(size_t& next);
  void DispatchStay();
  bool IsLive(const Live& live) const;
  // Whether the collider's handlers (or its body's) want Stay of that kind; read once a step.
  bool WantsStay(Collider2D* c, bool trigger);
  bool WantsExit(Collider2D* c, bool trigger);  // the same for Exit
  bool WantsSolidEnter(Collider2D* c);           // the same for a solid contact's Enter
  static uint8_t ReadWants(Collider2D* c, bool exit);
  // Whether a handler among these (the collider's, then its body's) wants the Enter of a solid contact now.
  static bool WantsCollisionEnter(const std::vector<ContactHandlerCache::Entry>& own,
                                  const std::vector<ContactHandlerCache::Entry>* body);
  void Deliver(Phase phase, bool trigger, Collider2D* self, Collider2D* other, const ContactData* data, bool selfIsA,
               const Live& live);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Filter> filter_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<uint8_t> bodyInCrowd_;  // beside each of bodies_: a crowd body (the bodies' passes skip it)
  // Per crowd slot, the body's object and its position when the body last took it or gave it (the
  // body's own synced pose is unused while it is in the crowd): the sync and the write-back walk
  // these instead of a thousand bodies a step.
  struct CrowdSync {
    GameObject* object = nullptr;
    Vec2 synced;
  };
  std::vector<CrowdSync> crowdSync_;
  std::vector<InstanceId> crowdBodiesLeaving_;  // crowd bodies asked to go, removed at the next sync
  void SetCrowdSlot(Rigidbody2D* rb, int slot);
  void CrowdBodyLeaving(Rigidbody2D* rb);
  std::vector<Collider2D*> colliders_;
  std::vector<uint64_t> syncChecked_;  // per collider: the transform sync that found it unchanged
  // Per crowd slot, what the sync compares for the body's own circle (a circle on the body's object,
  // in this world, not asked to go: `watched`): its parent, scale and layer when last taken and its
  // place in colliders_. The bodies' pass reads these instead of the circle, thousands a step.
  struct CircleSeen {
    const Transform* parent = nullptr;
    Vec2 scale;
    int layer = 0;
    uint32_t index = 0;
    bool watched = false;
  };
  std::vector<CircleSeen> circleSeen_;
  CircleSeen* SeenCircle(const Collider2D* c);  // the slot's record when c is its crowd body's circle
  uint64_t syncSerial_ = 0;
  LayerMask matrix_[32];
  float layerExtent_[32] = {};  // largest |scaled offset| of a collider per layer, for FindNearest
  bool autoSimulation_ = true;
  bool stepping_ = false;     // inside Box2D's step
  bool dispatching_ = false;  // inside the contact callbacks
  Profile profile_;

  // Contacts: events in the order Box2D reported them, and the pairs touching now.
  std::vector<ContactEvent> events_;
  std::vector<Touching> touching_;
  std::vector<uint32_t> freeTouching_;
  // Box2D's touching contacts by their slot; its nodes come from a pool that keeps them, so the
  // contacts a bullet or a swing begins and ends each step allocate nothing once it has grown.
  std::pmr::unsynchronized_pool_resource touchingNodes_;
  std::pmr::unordered_map<b2Contact*, uint32_t> touchingIndex_{&touchingNodes_};
  uint64_t nextSerial_ = 1;
  uint64_t stepSerial_ = 0;  // steps simulated
  uint64_t enterWantsEpoch_ = 1;  // moves on with each EnterWantsChanged
  std::vector<std::pair<uint32_t, uint64_t>> stayScratch_;

  CrowdBodies crowd_;
  int crowdTouching_ = 0;
  size_t crowdEndsOutsideMerge_ = 0;  // crowd records ended since the last merge, other than by it
  std::vector<Obstacle> obstacles_;
  std::vector<CrowdPair> found_;       // this step's crowd contacts, then grouped by owner slot
  std::vector<CrowdPair> foundSorted_;
  std::vector<uint32_t> foundStart_;
  // Each crowd body's contacts of the last step (other collider id, record), sorted by id.
  std::vector<uint32_t> prevStart_, prevCount_;
  std::vector<CrowdEntry> prevEntries_, curEntries_;
  std::vector<uint32_t> curStart_, curCount_;
  // Quiet touches: each slot's generation (moves on when its member leaves), what each member
  // listens for, and the contact handlers epoch the quiet touches were last checked at.
  std::vector<uint32_t> crowdGen_;
  std::vector<SlotWants> slotWants_;
  // Each slot's answer of QuietSlot: (stamp << 2) | kept flag | quiet, packed apart from slotWants_
  // since the merge asks it of a random member for every new touch. The stamp is the step's serial,
  // or, with kKeptAnswer set, keptStamp_, which moves on when the contact handlers or a non-member's
  // announced Enter wants change.
  std::vector<uint64_t> quietAnswer_;
  static constexpr uint64_t kKeptAnswer = 2;
  uint64_t keptStamp_ = 1;
  uint64_t keptHandlersEpoch_ = 0, keptEnterWantsEpoch_ = 0;
  uint64_t quietEpoch_ = 0;
};

// Registers Rigidbody2D, CircleCollider2D and BoxCollider2D for templates (done at start-up too).
void RegisterPhysicsComponents();

}  // namespace engine
