#pragma once
// Paths between UI nodes in templates: "Viewport/Content" goes down by child names, ".." goes up to
// the parent, "." (or an empty path) is the node itself.
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::ui {

// The node at the path from `from`, or null.
GameObject* FindRelative(GameObject* from, std::string_view path);

// A component of the node at a path, or null; reports a missing node or component on the console
// with the owner's name and the field.
template <class T>
T* FindRelativeComponent(GameObject* from, std::string_view path, const char* field);

void ReportMissingReference(GameObject* from, std::string_view path, const char* field);

}  // namespace engine::ui

#include "engine/object.h"

namespace engine::ui {
template <class T>
T* FindRelativeComponent(GameObject* from, std::string_view path, const char* field) {
  GameObject* o = FindRelative(from, path);
  T* c = o ? o->GetComponent<T>() : nullptr;
  if (!c) ReportMissingReference(from, path, field);
  return c;
}
}  // namespace engine::ui
