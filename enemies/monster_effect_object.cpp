/*
 * Resolves an effect's path to either a child object or a named sprite on the monster's own
 * object, and shows or hides whichever it finds. SetActive and IsActive use the same order: the
 * remembered sprite, then the child, then a search among the sprites. Successful finds are kept as
 * references, while a miss is not remembered, so the next call searches again.
 */
#include "enemies/monster_effect_object.h"

#include <nlohmann/json.hpp>

namespace enemies {

engine::GameObject* MonsterEffectObject::Get(engine::Transform* root) {
  if (engine::GameObject* found = _object.Get()) return found;
  if (!root || _path.empty()) return nullptr;
  engine::Transform* t = root->Find(_path);
  if (!t) return nullptr;
  _object = t->gameObject();
  return t->gameObject();
}

MonsterEffectSprite* MonsterEffectObject::SpriteOn(engine::Transform* root) {
  if (!root || _path.empty()) return nullptr;
  // The whole path is compared with the sprite's name; it isn't split into parts.
  for (MonsterEffectSprite* s : root->gameObject()->GetComponents<MonsterEffectSprite>())
    if (s->effectName() == _path) {
      _sprite = engine::Ref<MonsterEffectSprite>(s);
      return s;
    }
  return nullptr;
}

void MonsterEffectObject::SetActive(engine::Transform* root, bool active) {
  // Noted before the lookup, so hiding an effect that isn't found still makes MaybeShown false.
  _maybeShown = active;
  MonsterEffectSprite* s = _sprite.Get();
  engine::GameObject* o = s ? nullptr : Get(root);
  if (!s && !o) s = SpriteOn(root);
  if (s) s->setEnabled(active);
  else if (o && o->activeSelf() != active) o->SetActive(active);
}

bool MonsterEffectObject::IsActive(engine::Transform* root) {
  MonsterEffectSprite* s = _sprite.Get();
  engine::GameObject* o = s ? nullptr : Get(root);
  if (!s && !o) s = SpriteOn(root);
  if (s) return s->enabled();
  return o && o->activeSelf();
}

void MonsterEffectSprite::Deserialize(const nlohmann::json& data) {
  engine::SpriteRenderer::Deserialize(data);
  if (auto it = data.find("name"); it != data.end() && it->is_string()) _name = it->get<std::string>();
}

engine::SpriteRenderer* BodySprite(engine::GameObject* monster) {
  if (!monster) return nullptr;
  for (engine::SpriteRenderer* s : monster->GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (!dynamic_cast<MonsterEffectSprite*>(s)) return s;
  return nullptr;
}

void MonsterEffectObject::Read(const nlohmann::json& data, const char* key) {
  // A missing or non-string field keeps the current path and the references already found.
  if (auto it = data.find(key); it != data.end() && it->is_string()) SetPath(it->get<std::string>());
}

}  // namespace enemies
