#include "engine/object.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Live objects by id, in pages of consecutive ids: a lookup is two indexed loads, no hashing.
// Ids only grow, so a stale id never finds a newer object; a page is freed once every id in it
// has been handed out and all its objects are gone, so the table stays the size of the live span.
struct Registry {
  static constexpr int kPageBits = 10;
  static constexpr InstanceId kPageSize = InstanceId{1} << kPageBits;
  struct Page {
    Object* slots[kPageSize] = {};
    uint32_t live = 0;
  };
  std::vector<std::unique_ptr<Page>> pages;
  InstanceId next = 1;

  Object* Find(InstanceId id) const {
    size_t p = static_cast<size_t>(id >> kPageBits);
    if (p >= pages.size() || !pages[p]) return nullptr;
    return pages[p]->slots[id & (kPageSize - 1)];
  }
  void Add(InstanceId id, Object* o) {
    size_t p = static_cast<size_t>(id >> kPageBits);
    if (p >= pages.size()) pages.resize(p + 1);
    if (!pages[p]) pages[p] = std::make_unique<Page>();
    pages[p]->slots[id & (kPageSize - 1)] = o;
    ++pages[p]->live;
  }
  void Remove(InstanceId id) {
    size_t p = static_cast<size_t>(id >> kPageBits);
    if (p >= pages.size() || !pages[p]) return;
    Page& page = *pages[p];
    page.slots[id & (kPageSize - 1)] = nullptr;
    // A page whose ids are all handed out and whose objects are all gone is never used again.
    if (--page.live == 0 && next >= (static_cast<InstanceId>(p) + 1) << kPageBits) pages[p].reset();
  }
};
Registry& Objects() {
  static Registry r;
  return r;
}

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Div(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }

}  // namespace

// ---- Object ----

Object::Object() : id_(Objects().next++) { Objects().Add(id_, this); }
Object::~Object() { Objects().Remove(id_); }

Object* Object::Find(InstanceId id) { return Objects().Find(id); }

// ---- Transform ----

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    Scene* s = owner_->scene();
    if (!s) return 0;
    auto roots = s->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), owner_);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  Component::NotifyChildrenChanged(parent_->owner_);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->name() == part && !c->owner_->IsDestroying()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

namespace {

// One level down: the frame of a transform whose parent's frame is w.
inline void ComposeLevel(Transform::WorldFrame& w, const Transform& t) {
  w.position = w.position + Mul(t.localPosition, w.scale).Rotated(w.rotation);
  w.scale = Mul(w.scale, t.localScale);
  w.rotation = w.rotation + t.localRotation;
}

}  // namespace

// World position, rotation and scale of a transform, from one walk down its parent chain (the
// same arithmetic, in the same order, as composing each level on its parent's).
Transform::WorldFrame Transform::World() const {
  // Most objects sit two or three levels deep (a monster under its pool's holder): those are
  // composed straight from their ancestors, without listing the chain first.
  const Transform* p = parent_;
  if (!p) return {localPosition, localScale, localRotation};
  const Transform* g = p->parent_;
  if (!g || !g->parent_) {
    const Transform* root = g ? g : p;
    WorldFrame w{root->localPosition, root->localScale, root->localRotation};
    if (g) ComposeLevel(w, *p);
    ComposeLevel(w, *this);
    return w;
  }
  constexpr int kMaxDepth = 64;
  const Transform* chain[kMaxDepth];
  int n = 0;
  for (const Transform* t = this; t; t = t->parent_) {
    if (n == kMaxDepth) {  // deeper than any real hierarchy: compose from the parent's frame
      WorldFrame w = parent_->World();
      ComposeLevel(w, *this);
      return w;
    }
    chain[n++] = t;
  }
  const Transform* root = chain[--n];
  WorldFrame w{root->localPosition, root->localScale, root->localRotation};
  while (n > 0) ComposeLevel(w, *chain[--n]);
  return w;
}

void Transform::setPosition(Vec2 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }
Vec2 Transform::PlaceAt(Vec2 world) {
  if (!parent_) {
    localPosition = world;
    return world;
  }
  // The parent's frame once: inverted as InverseTransformPoint does, then composed with this level
  // as World() composes the last one.
  WorldFrame w = parent_->World();
  localPosition = Div((world - w.position).Rotated(-w.rotation), w.scale);
  ComposeLevel(w, *this);
  return w.position;
}
void Transform::setRotation(float worldDegrees) {
  localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  const WorldFrame w = World();
  return w.position + Mul(local, w.scale).Rotated(w.rotation);
}
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const WorldFrame w = World();
  return Div((world - w.position).Rotated(-w.rotation), w.scale);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Console::Error("Transform.SetParent: " + owner_->name() + " cannot become a child of its own descendant");
    return;
  }
  const bool wasActive = owner_->activeInHierarchy();
  const Vec2 pos = position(), scale = lossyScale();
  const float rot = rotation();
  Scene* oldScene = owner_->scene();
  Transform* oldParent = parent_;

  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (oldScene) {
    if (!oldParent && parent_) oldScene->LeftTopLevel(owner_);
    if (oldParent && !parent_) oldScene->BecameTopLevel(owner_);
  }

  Scene* newScene = parent_ ? parent_->owner_->scene() : oldScene;
  if (newScene != oldScene && oldScene && newScene) {
    // Ownership follows the root: move this object and its descendants to the new scene.
    owner_->VisitHierarchy(true, [&](GameObject* o) {
      newScene->AddRoot(oldScene->TakeRoot(o));
      o->scene_ = newScene;
      return true;
    });
  }
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    localScale = parent_ ? Div(scale, parent_->lossyScale()) : scale;
  }
  const bool nowActive = owner_->activeSelf_ && owner_->ParentActive();
  if (wasActive != nowActive) {
    owner_->CacheActive(nowActive);
    owner_->PropagateActive(nowActive);
  }
  Component::NotifyParentChanged(owner_);
  if (oldParent) Component::NotifyChildrenChanged(oldParent->owner_);
  if (parent_) Component::NotifyChildrenChanged(parent_->owner_);
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : transform_(this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Require();
  Scene* scene = parent ? parent->gameObject()->scene() : engine.ActiveScene();
  std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
  GameObject* raw = obj.get();
  raw->scene_ = scene;
  raw->transform_.parent_ = parent;  // before the scene takes it: a child is not top-level
  scene->AddRoot(std::move(obj));
  if (parent) {
    raw->activeInHierarchy_ = parent->owner_->activeInHierarchy_;
    parent->children_.push_back(&raw->transform_);
    Component::NotifyChildrenChanged(parent->owner_);
  }
  return raw;
}

bool GameObject::ParentActive() const {
  return !transform_.parent_ || transform_.parent_->owner_->activeInHierarchy_;
}

void GameObject::CacheActive(bool active) {
  activeInHierarchy_ = active;
  for (auto& c : components_) {
    c->ownerActive_ = active;
    c->NoteStepState();
  }
  for (Transform* t : transform_.children_)
    if (t->owner_->activeSelf_) t->owner_->CacheActive(active);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy_;
  activeSelf_ = active;
  const bool now = active && ParentActive();
  if (was != now) {
    CacheActive(now);  // the whole subtree knows its state before any step runs
    PropagateActive(now);
  }
}

void GameObject::PropagateActive(bool becameActive) {
  // A step earlier in this walk may have switched the subtree back: then that walk owns it.
  if (activeInHierarchy_ != becameActive) return;
  // Index loops: a step may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroying()) continue;
    if (becameActive) {
      c->CallAwakeIfNeeded();
      if (c->enabled_ && activeInHierarchy()) c->CallEnable();
    } else {
      c->CallDisable();
    }
  }
  // Children whose own flag is off were not active before and are not now: skip their subtrees.
  // Index loop without a copy: pooled objects are switched often and must not allocate.
  for (size_t i = 0; i < transform_.children_.size(); ++i) {
    GameObject* child = transform_.children_[i]->owner_;
    if (child->activeSelf_) child->PropagateActive(becameActive);
  }
}

void GameObject::DontDestroyOnLoad() {
  Engine& engine = Engine::Require();
  GameObject* root = this;
  while (root->transform_.parent()) root = root->transform_.parent()->gameObject();
  Scene* target = engine.PersistentScene();
  Scene* from = root->scene_;
  if (from == target) return;
  root->VisitHierarchy(true, [&](GameObject* o) {
    target->AddRoot(from->TakeRoot(o));
    o->scene_ = target;
    return true;
  });
}

bool GameObject::IsPersistent() const {
  Engine* engine = Engine::Get();
  return engine && scene_ == engine->PersistentScene();
}

Scene* GameObject::scene() const { return scene_; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->ownerActive_ = activeInHierarchy_;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  Engine::Require().RegisterComponent(c);  // (not started: not stepped yet)
  if (activeInHierarchy()) {
    c->CallAwakeIfNeeded();
    if (c->enabled_ && !c->IsDestroying() && activeInHierarchy()) c->CallEnable();
  }
}

bool GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
  if (!includeInactive && !activeInHierarchy()) return true;
  if (!visit(this)) return false;
  // The children as they were when the visit reached them (a visitor may change the list); a
  // handful are copied on the stack, so visiting a hierarchy allocates nothing.
  const std::vector<Transform*>& live = transform_.children_;
  const size_t n = live.size();
  constexpr size_t kOnStack = 8;
  Transform* few[kOnStack];
  std::vector<Transform*> many;
  Transform* const* kids = few;
  if (n > kOnStack) {
    many.assign(live.begin(), live.end());
    kids = many.data();
  } else {
    std::copy(live.begin(), live.end(), few);
  }
  for (size_t k = 0; k < n; ++k)
    if (!kids[k]->owner_->VisitHierarchy(includeInactive, visit)) return false;
  return true;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  object->MarkDestroying();
  Engine::Require().QueueDestroy(object);
}

void GameObject::MarkDestroying() {
  destroying_ = true;
  for (auto& c : components_) {
    c->destroying_ = true;
    c->NoteStepState();
    c->OnDestroyAsked();
  }
  for (Transform* t : transform_.children_) t->owner_->MarkDestroying();
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (!object) return;
  object->MarkDestroying();
  // Disable and destroy every component of the subtree, deepest objects last.
  object->VisitHierarchy(true, [](GameObject* o) {
    for (auto& c : o->components_) c->CallDisable();
    return true;
  });
  object->VisitHierarchy(true, [](GameObject* o) {
    for (auto& c : o->components_)
      if (!c->destroyCalled_) {
        c->destroyCalled_ = true;
        c->OnDestroy();
      }
    return true;
  });
  Transform& t = object->transform_;
  if (t.parent_) {
    auto& sib = t.parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), &t));
    GameObject* formerParent = t.parent_->owner_;
    t.parent_ = nullptr;
    if (!formerParent->IsDestroying()) Component::NotifyChildrenChanged(formerParent);
  }
  // Collect the subtree first; deleting objects frees their transforms.
  std::vector<GameObject*> all;
  object->VisitHierarchy(true, [&](GameObject* o) {
    all.push_back(o);
    return true;
  });
  for (GameObject* o : all) {
    o->transform_.children_.clear();
    if (o->scene_) o->scene_->TakeRoot(o).reset();
  }
}

void GameObject::RemoveDestroyedComponents() {
  if (std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyCalled_; }) > 0)
    ++componentsVersion_;
}

// ---- Component ----

Component::Component() = default;
Component::~Component() {
  if (Engine* e = Engine::Get()) e->UnregisterComponent(this);
}

void Component::NoteStepState() const {
  if (Engine* e = Engine::Get()) e->NoteStepState(this);
}

void Component::SetStepsIdle(bool idle) {
  if (stepsIdle_ == idle) return;
  stepsIdle_ = idle;
  NoteStepState();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NoteStepState();
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
  if (enabled) {
    CallAwakeIfNeeded();
    CallEnable();
  } else {
    CallDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  // ownerActive_ mirrors the object's activeInHierarchy (set with it), so the object is not read.
  return enabled_ && !destroyCalled_ && gameObject_ && ownerActive_;
}

void Component::CallAwakeIfNeeded() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Component::CallEnable() {
  if (enabledCalled_ || destroyCalled_) return;
  enabledCalled_ = true;
  if (!started_) {
    if (Engine* e = Engine::Get()) e->QueueStart(this);
  }
  OnEnable();
}

void Component::CallDisable() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  if (Engine* e = Engine::Get()) e->Routines().StopOwner(GetInstanceID());
  OnDisable();
}

uint64_t Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled() || destroying_) {
    Console::Warning("StartRoutine: " + (gameObject_ ? gameObject_->name() : std::string("?")) +
                     " is inactive; the routine was not started");
    return 0;
  }
  return Engine::Require().Routines().Start(GetInstanceID(), std::move(routine), gameObject_->name());
}

void Component::StopRoutine(uint64_t routineId) {
  if (Engine* e = Engine::Get()) e->Routines().Stop(routineId);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::Get()) e->Routines().StopOwner(GetInstanceID());
}

void Component::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  component->destroying_ = true;
  component->NoteStepState();
  component->OnDestroyAsked();
  Engine::Require().QueueDestroy(component);
}

void Component::Deserialize(const nlohmann::json&) {}

void Component::NotifyParentChanged(GameObject* o) {
  for (size_t i = 0; i < o->components_.size(); ++i)
    if (Component* c = o->components_[i].get(); !c->destroyCalled_) c->OnTransformParentChanged();
}

void Component::NotifyChildrenChanged(GameObject* o) {
  for (size_t i = 0; i < o->components_.size(); ++i)
    if (Component* c = o->components_[i].get(); !c->destroyCalled_) c->OnTransformChildrenChanged();
}

}  // namespace engine
