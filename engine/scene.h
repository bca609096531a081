#pragma once
// A loaded scene: the root objects it owns. The persistent scene holds the objects kept across loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Root objects in creation order (destroyed ones excluded once the frame ends).
  std::vector<GameObject*> GetRootGameObjects() const;
  // Finds a root object by name, or a descendant by path ("Canvas/Panel").
  GameObject* Find(const std::string& path) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  void DestroyAll();

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
