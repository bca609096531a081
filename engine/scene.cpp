#include "engine/scene.h"

#include <algorithm>
#include <atomic>

#include "engine/object.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {
  static std::atomic<uint64_t> lastSerial{0};
  serial_ = ++lastSerial;
}

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* o : topLevel_)
    if (!o->IsDestroying()) out.push_back(o);
  return out;
}

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* o : topLevel_) {
    if (o->IsDestroying() || o->name() != first) continue;
    if (slash == std::string_view::npos) return o;
    if (Transform* t = o->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
  GameObject* o = object.get();
  o->sceneOrder_ = ++nextOrder_;
  o->sceneSlot_ = roots_.size();
  roots_.push_back(std::move(object));
  if (!o->transform()->parent()) BecameTopLevel(o);
}

void Scene::BecameTopLevel(GameObject* object) {
  if (object->topLevel_) return;
  object->topLevel_ = true;
  // Kept in the order the scene took the objects: usually the newest, so at the end.
  auto at = std::upper_bound(topLevel_.begin(), topLevel_.end(), object->sceneOrder_,
                             [](uint64_t order, const GameObject* o) { return order < o->sceneOrder_; });
  topLevel_.insert(at, object);
}

void Scene::LeftTopLevel(GameObject* object) {
  if (!object->topLevel_) return;
  object->topLevel_ = false;
  // The list is in scene order, so the object is found by its order without reading the list.
  auto at = std::lower_bound(topLevel_.begin(), topLevel_.end(), object->sceneOrder_,
                             [](const GameObject* o, uint64_t order) { return o->sceneOrder_ < order; });
  if (at == topLevel_.end() || *at != object) at = std::find(topLevel_.begin(), topLevel_.end(), object);
  if (at != topLevel_.end()) topLevel_.erase(at);
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
  LeftTopLevel(object);
  // Each object knows its slot; taking it leaves a hole, so the others keep their order and slots.
  const size_t slot = object->sceneSlot_;
  if (slot >= roots_.size() || roots_[slot].get() != object) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(roots_[slot]);
  ++holes_;
  if (!destroyingAll_ && holes_ > 32 && holes_ * 2 > roots_.size()) Compact();
  return owned;
}

void Scene::Compact() {
  size_t kept = 0;
  for (auto& o : roots_) {
    if (!o) continue;
    o->sceneSlot_ = kept;
    roots_[kept++] = std::move(o);
  }
  roots_.resize(kept);
  holes_ = 0;
}

void Scene::DestroyAll() {
  // Every component is disabled, then destroyed, before any object is freed.
  destroyingAll_ = true;
  auto roots = GetRootGameObjects();
  for (auto& o : roots_)
    if (o) o->MarkDestroying();
  for (GameObject* r : roots)
    r->VisitHierarchy(true, [](GameObject* o) {
      for (auto& c : o->components_) c->CallDisable();
      return true;
    });
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]) continue;
    for (auto& c : roots_[i]->components_)
      if (!c->destroyCalled_) {
        c->destroyCalled_ = true;
        c->OnDestroy();
      }
  }
  for (auto& o : roots_)
    if (o) o->transform_.children_.clear();
  for (GameObject* o : topLevel_) o->topLevel_ = false;
  topLevel_.clear();
  roots_.clear();
  holes_ = 0;
  destroyingAll_ = false;
}

}  // namespace engine
