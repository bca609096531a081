#pragma once
// MonsterEffectObject: a child of the monster shown while an effect lasts (flames, poison cloud,
// frost), named in the template by its path below the monster's object. Found at first use, and
// looked for again while missing (it may sit on the extension object added at the first start).
// An effect that is a picture only (a frost ring) is instead a MonsterEffectSprite of that name on
// the monster's own object, shown by enabling it: a sprite needs no object of its own.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/render/sprite_renderer.h"

namespace enemies {

// A sprite on the monster's object that an effect shows and hides, found by its name.
class MonsterEffectSprite : public engine::SpriteRenderer {
 public:
  const std::string& effectName() const { return _name; }
  void Deserialize(const nlohmann::json& data) override;

 private:
  std::string _name;
};

// The monster's body sprite: the first in its hierarchy that is not an effect's.
engine::SpriteRenderer* BodySprite(engine::GameObject* monster);

class MonsterEffectObject {
 public:
  MonsterEffectObject() = default;
  explicit MonsterEffectObject(std::string path) : _path(std::move(path)) {}

  void SetPath(std::string path) {
    _path = std::move(path);
    _object.Reset();
    _sprite.Reset();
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
  // The effect's sprite on root's object, when no child has the path.
  MonsterEffectSprite* SpriteOn(engine::Transform* root);

  engine::Ref<engine::GameObject> _object;
  engine::Ref<MonsterEffectSprite> _sprite;
  bool _maybeShown = true;
};

}  // namespace enemies
