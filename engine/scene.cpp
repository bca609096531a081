#include "engine/scene.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : roots_)
    if (!o->transform()->parent() && !o->IsDestroying()) out.push_back(o.get());
  return out;
}

GameObject* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (auto& o : roots_) {
    if (o->transform()->parent() || o->IsDestroying() || o->name() != first) continue;
    if (slash == std::string::npos) return o.get();
    if (Transform* t = o->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == object) {
      auto owned = std::move(*it);
      roots_.erase(it);
      return owned;
    }
  return nullptr;
}

void Scene::DestroyAll() {
  // Every component is disabled, then destroyed, before any object is freed.
  auto roots = GetRootGameObjects();
  for (auto& o : roots_) o->MarkDestroying();
  for (GameObject* r : roots)
    r->VisitHierarchy(true, [](GameObject* o) {
      for (auto& c : o->components_) c->CallDisable();
      return true;
    });
  for (size_t i = 0; i < roots_.size(); ++i)
    for (auto& c : roots_[i]->components_)
      if (!c->destroyCalled_) {
        c->destroyCalled_ = true;
        c->OnDestroy();
      }
  for (auto& o : roots_) o->transform_.children_.clear();
  roots_.clear();
}

}  // namespace engine
