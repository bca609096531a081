#pragma once
// MonsterEffectObject: a child of the monster shown while an effect lasts (flames, poison cloud,
// frost), named in the template by its path below the monster's object. Found at first use, and
// looked for again while missing (it may sit on the extension object added at the first start).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"

namespace enemies {

class MonsterEffectObject {
 public:
  MonsterEffectObject() = default;
  explicit MonsterEffectObject(std::string path) : _path(std::move(path)) {}

  void SetPath(std::string path) {
    _path = std::move(path);
    _object.Reset();
  }
  const std::string& Path() const { return _path; }
  // Shows or hides the object under root (nothing when root has no such child).
  void SetActive(engine::Transform* root, bool active);
  // False only once it was hidden through SetActive and not shown since (cheap: no lookup).
  bool MaybeShown() const { return _maybeShown; }
  bool IsActive(engine::Transform* root);
  engine::GameObject* Get(engine::Transform* root);
  // Reads the path from a template field.
  void Read(const nlohmann::json& data, const char* key);

 private:
  std::string _path;
  engine::Ref<engine::GameObject> _object;
  bool _maybeShown = true;
};

}  // namespace enemies
