/*
 * Resolves a screen's field names to objects. Read collects the paths of the template entry,
 * FindObject follows a field's path or else searches by name, and Object adds a console report
 * when nothing is found.
 */
#include "battle_ui/template_refs.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/ui/node_path.h"

namespace battle_ui {

engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  engine::GameObject* found = nullptr;
  root->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (o != root && o->name() == name) found = o;
    // False ends the walk at the first match, so a later node of the same name can't replace it.
    return found == nullptr;
  });
  return found;
}

void TemplateRefs::Read(const nlohmann::json& data) {
  if (!data.is_object()) return;
  for (auto it = data.begin(); it != data.end(); ++it) {
    // "type" is not a field path. Reading another entry adds to the stored paths and replaces
    // those with the same key.
    if (it.key() == "type" || !it.value().is_string()) continue;
    _paths[it.key()] = it.value().get<std::string>();
  }
}

engine::GameObject* TemplateRefs::FindObject(engine::GameObject* owner, std::string_view field) const {
  if (!owner) return nullptr;
  // A stored path is final: if it leads nowhere, the search by name is not tried.
  if (auto it = _paths.find(field); it != _paths.end()) return engine::ui::FindRelative(owner, it->second);
  return FindDescendant(owner, field);
}

engine::GameObject* TemplateRefs::Object(engine::GameObject* owner, std::string_view field) const {
  engine::GameObject* o = FindObject(owner, field);
  if (!o) Report(owner, field);
  return o;
}

void TemplateRefs::Report(engine::GameObject* owner, std::string_view field) {
  engine::Console::Error("UI: " + std::string(owner ? owner->name() : "?") + "." + std::string(field) +
                         ": no such object or component in the screen's template");
}

}  // namespace battle_ui
