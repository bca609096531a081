#pragma once
// TemplateRefs: how a battle screen finds the objects its fields point at.
//
// A screen's template entry may give a field's object as a path from the screen's own node
// ("textWaveNum": "Top/WaveNum", see engine::ui::FindRelative). A field without a path is the first
// descendant, depth first and inactive ones included, whose name is the field's name without its
// leading underscore ("textWaveNum"), so most templates need no paths at all.
//
//   void InGamePlayingUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }
//   void InGamePlayingUI::Bind() { _textWaveNum = _refs.Get<engine::ui::Text>(gameObject(), "textWaveNum"); }
//
// A missing object or component is reported on the console with the owner's name and the field;
// Find is the quiet variant for optional parts.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"

namespace battle_ui {

// The first descendant of root (root itself excluded) with that name, inactive ones included.
engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name);

class TemplateRefs {
 public:
  // Keeps every string member of the entry as a path.
  void Read(const nlohmann::json& data);
  // Sets a path in code (tests, screens built without a template).
  void SetPath(const std::string& field, const std::string& path) { _paths[field] = path; }

  // The object of a field: its path, else the descendant named after it; null when neither exists.
  engine::GameObject* FindObject(engine::GameObject* owner, std::string_view field) const;
  engine::GameObject* Object(engine::GameObject* owner, std::string_view field) const;

  template <class T>
  T* Find(engine::GameObject* owner, std::string_view field) const {
    engine::GameObject* o = FindObject(owner, field);
    return o ? o->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* Get(engine::GameObject* owner, std::string_view field) const {
    T* c = Find<T>(owner, field);
    if (!c) Report(owner, field);
    return c;
  }
  // The T of every direct child of the field's object, in sibling order (a list such as the four
  // cards of the shop: "fourStrips" holding four card objects).
  template <class T>
  std::vector<T*> List(engine::GameObject* owner, std::string_view field) const {
    std::vector<T*> out;
    engine::GameObject* o = Object(owner, field);
    if (!o) return out;
    for (engine::Transform* child : o->transform()->children())
      if (T* c = child->gameObject()->GetComponent<T>()) out.push_back(c);
    return out;
  }

 private:
  static void Report(engine::GameObject* owner, std::string_view field);
  std::map<std::string, std::string, std::less<>> _paths;
};

}  // namespace battle_ui
