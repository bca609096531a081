/*
 * Resolves a slash-separated path one part at a time, moving a cursor through the transform tree,
 * and reports failed lookups on the console.
 */
#include "engine/ui/node_path.h"

#include <string>

#include "engine/console.h"
#include "engine/object.h"

namespace engine::ui {

GameObject* FindRelative(GameObject* from, std::string_view path) {
  Transform* cur = from ? from->transform() : nullptr;
  while (cur && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" and "A/B/" both lead to B. With "../B" the cursor moves
    // to the parent, then to its B.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->parent();
      continue;
    }
    cur = cur->Find(part);
  }
  return cur ? cur->gameObject() : nullptr;
}

void ReportMissingReference(GameObject* from, std::string_view path, const char* field) {
  Console::Error("UI: " + std::string(from ? from->name() : "?") + "." + field + ": nothing found at '" +
                 std::string(path) + "'");
}

}  // namespace engine::ui
