#pragma once
// A loaded scene: the root objects it owns. The persistent scene holds the objects kept across loads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Tells this scene apart from every other scene of the process, loaded before or after (from 1).
  uint64_t serial() const { return serial_; }
  // Root objects in creation order (destroyed ones excluded once the frame ends).
  std::vector<GameObject*> GetRootGameObjects() const;
  // Finds a root object by name, or a descendant by path ("Canvas/Panel").
  GameObject* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  // An owned object's parent changed to or from none.
  void BecameTopLevel(GameObject* object);
  void LeftTopLevel(GameObject* object);
  void DestroyAll();
  // Closes the holes taken objects left in roots_, keeping the order.
  void Compact();

  std::string name_;
  uint64_t serial_ = 0;
  // Every object the scene owns (children too), in the order they came; an object taken away
  // leaves an empty slot until enough have gone to close them up.
  std::vector<std::unique_ptr<GameObject>> roots_;
  size_t holes_ = 0;
  bool destroyingAll_ = false;  // no closing up while the teardown walks the slots
  // The owned objects without a parent, in the same order: a search by path starts here instead
  // of reading every object the scene owns.
  std::vector<GameObject*> topLevel_;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
