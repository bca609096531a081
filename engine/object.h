#pragma once
// The object model: game objects with a name, an active flag, a layer, a transform hierarchy and
// components.
//
// Component steps, in the order the engine calls them:
//   Awake      once, when the component is added to an object that is active in the hierarchy, or
//              when its object first becomes active;
//   OnEnable   after Awake, and each time the component or its object becomes active and enabled;
//   Start      once, before the component's first Update (at the start of the next update phase);
//   FixedUpdate, Update, LateUpdate  each frame while active and enabled (see Engine::Step);
//   OnDisable  when the component or its object stops being active and enabled, and before OnDestroy;
//   OnDestroy  once, when the object or the component is destroyed (at the end of the frame).
// A component's routines end when it is disabled or destroyed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object_arena.h"

namespace engine {

class Component;
class GameObject;
class Routine;
class Scene;

using InstanceId = uint64_t;

// Base of everything the engine can look up by id and destroy.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  InstanceId GetInstanceID() const { return id_; }
  // True once Destroy has been asked for (the object still exists until the end of the frame).
  bool IsDestroying() const { return destroying_; }

  // Objects live in the object arena (see object_arena.h).
  static void* operator new(size_t size) { return ObjectArena::Allocate(size, alignof(std::max_align_t)); }
  static void* operator new(size_t size, std::align_val_t align) {
    return ObjectArena::Allocate(size, static_cast<size_t>(align));
  }
  static void operator delete(void* p, size_t size) { ObjectArena::Free(p, size, alignof(std::max_align_t)); }
  static void operator delete(void* p, size_t size, std::align_val_t align) {
    ObjectArena::Free(p, size, static_cast<size_t>(align));
  }

  // Returns the live object with this id, or null when it was destroyed (ids are never reused).
  static Object* Find(InstanceId id);

 private:
  InstanceId id_;

 protected:
  // After the id: a derived class's first small fields take the room behind it.
  bool destroying_ = false;
};

// A reference that notices when its target has been destroyed; never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : id_(target ? target->GetInstanceID() : 0) {}  // NOLINT: implicit by design
  T* Get() const {
    if (id_ == 0) return nullptr;
    Object* o = Object::Find(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  InstanceId Id() const { return id_; }
  void Reset() { id_ = 0; }

 private:
  InstanceId id_ = 0;
};

// Position, rotation (degrees, counter-clockwise) and scale relative to the parent.
class Transform {
  // The parent first, then the local pose: a world pose reads nothing else, and in an object they
  // share the object's first cache line with its layer and active flags (see GameObject).
  Transform* parent_ = nullptr;

 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  // Reparents the object; keeps its world position, rotation and scale when worldPositionStays.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a '/'-separated path of names ("Panel/Button/Text").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;

  Vec2 localPosition = {};
  float localRotation = 0;  // degrees
  Vec2 localScale = {1, 1};

  Vec2 position() const;
  void setPosition(Vec2 world);
  // setPosition, returning the world position as position() then reads it (one walk up the parents
  // instead of two: physics writes thousands of bodies back a step).
  Vec2 PlaceAt(Vec2 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  Vec2 lossyScale() const;
  // Converts between this transform's local space and world space.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  // Position, scale and rotation in the world at once (one walk up the parents instead of three).
  struct WorldFrame {
    Vec2 position, scale;
    float rotation;
  };
  WorldFrame world() const;
  Vec2 right() const { return Vec2{1, 0}.Rotated(rotation()); }
  Vec2 up() const { return Vec2{0, 1}.Rotated(rotation()); }
  void Translate(Vec2 worldDelta) { setPosition(position() + worldDelta); }

 private:
  friend class GameObject;
  friend class Scene;
  WorldFrame World() const;

  GameObject* owner_;
  std::vector<Transform*> children_;
};

// The world reads, inline: the crowd's steps ask for thousands a frame.
inline Transform::WorldFrame Transform::world() const {
  return parent_ ? World() : WorldFrame{localPosition, localScale, localRotation};
}
inline Vec2 Transform::position() const { return world().position; }
inline float Transform::rotation() const { return world().rotation; }
inline Vec2 Transform::lossyScale() const { return world().scale; }

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts a routine owned by this component; it ends when the component is disabled or destroyed.
  // Returns 0 (and starts nothing) when the component is not active and enabled.
  uint64_t StartRoutine(Routine routine);
  void StopRoutine(uint64_t routineId);
  void StopAllRoutines();

  // Destroys this component alone at the end of the frame.
  static void Destroy(Component* component);

  // Fills fields from a template's JSON entry; components that templates build override it.
  virtual void Deserialize(const nlohmann::json& data);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base steps do nothing; the first call of one tells the engine that this component has no
  // such step, and the engine visits it no more for it (so an override never calls the base step).
  virtual void Update() { baseSteps_ |= kBaseUpdate; }
  virtual void LateUpdate() { baseSteps_ |= kBaseLateUpdate; }
  virtual void FixedUpdate() { baseSteps_ |= kBaseFixedUpdate; }
  // While idle, the frame loop skips this component's steps (a spent effect waiting in its pool);
  // the component wakes itself when it has work again.
  void SetStepsIdle(bool idle);
  // A component whose steps read data of its own elsewhere on the heap asks for it here (see
  // Prefetch); the frame loop calls it a few components ahead of the step, when the constructor
  // said so (SetPrefetchesStepData).
  virtual void PrefetchStepData() const {}
  void SetPrefetchesStepData(bool on) { prefetchesStepData_ = on; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Destroy was asked for this component or its object (it goes at the end of the frame); for
  // engine parts that keep a copy of what they would otherwise read from the component.
  virtual void OnDestroyAsked() {}
  // Hierarchy notices (the UI's layout listens): this object was given a new parent; a child of
  // this object was added, removed or moved among its siblings.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class Transform;
  void CallEnable();
  void CallDisable();
  void CallAwakeIfNeeded();
  // Tells the engine that a flag the frame loop reads changed (see Engine::stepReady_).
  void NoteStepState() const;
  static void NotifyParentChanged(GameObject* o);
  static void NotifyChildrenChanged(GameObject* o);

  // The flags first, in the room behind the object's id, and the index beside them: a component's
  // base ends at byte 40, so a derived class's first 24 bytes share the line the frame loop reads.
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;  // in the engine's list of components waiting for Start
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyCalled_ = false;
  bool ownerActive_ = false;  // the object's activeInHierarchy, mirrored so the frame loop need not read it
  bool stepsIdle_ = false;    // see SetStepsIdle
  static constexpr uint8_t kBaseUpdate = 1, kBaseLateUpdate = 2, kBaseFixedUpdate = 4;
  uint8_t baseSteps_ = 0;   // the steps found to be the base's (nothing to do)
  bool contactHandler_ = false;  // takes collision or trigger callbacks
  bool prefetchesStepData_ = false;  // see PrefetchStepData
  uint32_t engineIndex_ = 0;  // slot in the engine's component list
  GameObject* gameObject_ = nullptr;
};

// Aligned to a cache line: the first holds the id, the layer, the active flags, the version of the
// component list and the transform's parent and local pose, which the frame's per-object passes read.
class alignas(64) GameObject final : public Object {
 public:
  // Creates an object at the root of the active scene (or under parent).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }

  // Kept across scene loads (moves the object to the persistent root).
  void DontDestroyOnLoad();
  bool IsPersistent() const;
  Scene* scene() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Adds an already built component (templates use this).
  Component* AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    // The last few answers are kept while the component list stands: contact handlers ask the
    // same object for the same component thousands of times a second.
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type && l.version == componentsVersion_ && (!l.component || !l.component->IsDestroying()))
        return static_cast<T*>(l.typed);
    T* found = nullptr;
    Component* owner = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
        found = t;
        owner = c.get();
        break;
      }
    lookups_[nextLookup_] = {type, componentsVersion_, owner, found};
    nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % kLookups);
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  // Depth-first over this object and its descendants; inactive ones only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](GameObject* o) {
      if (!found) found = o->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&](GameObject* o) {
      o->AppendComponents(out);  // straight into the one list: no list per object
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added to or removed from the list (for caches of the list).
  uint32_t componentsVersion() const { return componentsVersion_; }

  // Calls visit with each of this object's live components of type T, in order.
  template <class T, class F>
  void VisitComponents(F&& visit) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) visit(t);
  }
  // Adds this object's live components of type T to the list, in order.
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    VisitComponents<T>([&out](T* t) { out.push_back(t); });
  }

  // Visits this object and its descendants depth-first; the visitor returns false to stop.
  // Returns false when stopped.
  bool VisitHierarchy(bool includeInactive, const std::function<bool(GameObject*)>& visit);

  // Destroys the object and its children at the end of the frame.
  static void Destroy(GameObject* object);
  // Destroys at once (tests, shutdown). Not to be called from the object's own steps.
  static void DestroyImmediate(GameObject* object);

 private:
  friend class Component;
  friend class Transform;
  friend class Engine;
  friend class Scene;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool becameActive);
  void CacheActive(bool active);
  bool ParentActive() const;
  void MarkDestroying();
  void RemoveDestroyedComponents();

  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf of this object and every ancestor, kept up to date
  uint32_t componentsVersion_ = 0;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  // GetComponent's recent answers (a null component: none of that type), valid at their version.
  struct Lookup {
    const std::type_info* type = nullptr;
    uint32_t version = 0;
    Component* component = nullptr;
    void* typed = nullptr;
  };
  static constexpr int kLookups = 2;
  mutable Lookup lookups_[kLookups];
  mutable uint8_t nextLookup_ = 0;
  Scene* scene_ = nullptr;  // the root scene that owns this object's root
  uint64_t sceneOrder_ = 0;  // when scene_ took it (its place among the scene's objects)
  size_t sceneSlot_ = 0;     // its slot in scene_'s list of owned objects
  bool topLevel_ = false;    // listed among scene_'s objects without a parent
  std::vector<std::unique_ptr<Component>> components_;
};

inline Transform* Component::transform() const { return gameObject_->transform(); }
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
