#pragma once
// Finding the nodes of a home template by name: pages and the map name their nodes after the fields
// that point at them, so the templates need no paths.
#include <string>
#include <string_view>

#include "engine/console.h"
#include "engine/object.h"
#include "framework/strip.h"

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

// The node at a path of child names below root, else the first node of that name below root (see
// FindNode); null for an empty path.
inline engine::GameObject* FindPath(engine::GameObject* root, const std::string& path) {
  if (!root || path.empty()) return nullptr;
  if (engine::Transform* t = root->transform()->Find(path)) return t->gameObject();
  return FindNode(root, path);
}

// The first node of that name below root that belongs to root itself: the insides of list rows
// (nodes carrying a framework::Strip) below root are not searched, so a page's "_level" is never a
// row's "_level". Inactive nodes are searched too; null when none.
inline engine::GameObject* FindOwnNode(engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (engine::Transform* child : root->transform()->children()) {
    engine::GameObject* o = child->gameObject();
    if (o->name() == name) return o;
    if (o->GetComponent<framework::Strip<>>()) continue;
    if (engine::GameObject* found = FindOwnNode(o, name)) return found;
  }
  return nullptr;
}

// A component of the named node (FindNode) or of the named own node (FindOwnNode); null, quietly,
// when the node or the component is missing.
template <class T>
T* NodeComponent(engine::GameObject* root, std::string_view name) {
  engine::GameObject* node = FindNode(root, name);
  return node ? node->GetComponent<T>() : nullptr;
}
template <class T>
T* OwnNodeComponent(engine::GameObject* root, std::string_view name) {
  engine::GameObject* node = FindOwnNode(root, name);
  return node ? node->GetComponent<T>() : nullptr;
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
