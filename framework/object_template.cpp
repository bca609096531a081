/*
 * Reduces each kind of template source to a name and one stored callable, which Instantiate runs
 * without knowing the source.
 */
#include "framework/object_template.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/templates.h"

namespace framework {

ObjectTemplate ObjectTemplate::FromPath(std::string path) {
  ObjectTemplate t;
  // Must come before the capture below, which moves path away.
  t.name_ = path;
  t.factory_ = [path = std::move(path)] { return engine::Templates::InstantiateKept(path); };
  return t;
}

ObjectTemplate ObjectTemplate::FromDocument(const nlohmann::json& doc) {
  ObjectTemplate t;
  t.name_ = doc.is_object() ? engine::JsonValue(doc, "name", std::string("GameObject")) : std::string("?");
  // The factory owns this copy, so the caller's document may go; copies of the template share it.
  auto shared = std::make_shared<const nlohmann::json>(doc);
  t.factory_ = [shared] { return engine::Templates::Instantiate(*shared); };
  return t;
}

ObjectTemplate ObjectTemplate::FromFactory(std::string name, Factory factory) {
  ObjectTemplate t;
  t.name_ = std::move(name);
  t.factory_ = std::move(factory);
  return t;
}

}  // namespace framework
