#pragma once
// Finding the nodes of a home template by name: pages and the map name their nodes after the fields
// that point at them, so the templates need no paths.
#include <string_view>

#include "engine/console.h"
#include "engine/object.h"

namespace home_ui {

// The first node of that name below root (root included), inactive ones too; null when none.
inline engine::GameObject* FindNode(engine::GameObject* root, std::string_view name) {
  engine::GameObject* found = nullptr;
  if (!root) return nullptr;
  root->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (o->name() == name) found = o;
    return found == nullptr;
  });
  return found;
}

// A component of the named node; a missing node or component is reported with the owner's name.
template <class T>
T* FindNodeComponent(engine::GameObject* root, std::string_view name) {
  engine::GameObject* node = FindNode(root, name);
  T* c = node ? node->GetComponent<T>() : nullptr;
  if (!c) engine::Console::Warning((root ? root->name() : std::string("?")) + ": no node " + std::string(name));
  return c;
}

}  // namespace home_ui
