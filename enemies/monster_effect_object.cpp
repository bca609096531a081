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

void MonsterEffectObject::SetActive(engine::Transform* root, bool active) {
  _maybeShown = active;
  engine::GameObject* o = Get(root);
  if (o && o->activeSelf() != active) o->SetActive(active);
}

bool MonsterEffectObject::IsActive(engine::Transform* root) {
  engine::GameObject* o = Get(root);
  return o && o->activeSelf();
}

void MonsterEffectObject::Read(const nlohmann::json& data, const char* key) {
  if (auto it = data.find(key); it != data.end() && it->is_string()) SetPath(it->get<std::string>());
}

}  // namespace enemies
