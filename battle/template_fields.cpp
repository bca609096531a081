/*
 * Reads typed members of a component's JSON template into fields that already hold their defaults.
 * Numbers, flags and vectors go through the engine's field readers, while strings and lists are
 * checked here; a malformed member ends in Bad, which logs the owner and key.
 */
#include "battle/template_fields.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/json_fields.h"

namespace battle {

void TemplateFields::Bad(const char* key) const { engine::Console::Error(_owner + ": bad field " + key); }

// Data that is not an object counts as having no members, which also keeps the at() calls below
// from throwing.
bool TemplateFields::Has(const char* key) const { return _data.is_object() && _data.contains(key); }

void TemplateFields::Read(const char* key, float& out) const {
  if (!engine::ReadFloatField(_data, key, out)) Bad(key);
}
void TemplateFields::Read(const char* key, int& out) const {
  if (!engine::ReadIntField(_data, key, out)) Bad(key);
}
void TemplateFields::Read(const char* key, bool& out) const {
  if (!engine::ReadBoolField(_data, key, out)) Bad(key);
}
void TemplateFields::Read(const char* key, engine::Vec2& out) const {
  if (!engine::ReadVec2Field(_data, key, out)) Bad(key);
}
void TemplateFields::Read(const char* key, std::string& out) const {
  if (!Has(key)) return;
  const auto& v = _data.at(key);
  if (v.is_string())
    out = v.get<std::string>();
  else
    Bad(key);
}
void TemplateFields::Read(const char* key, std::vector<std::string>& out) const {
  if (!Has(key)) return;
  const auto& v = _data.at(key);
  if (!v.is_array()) return Bad(key);
  // Elements gather in a local list that replaces the field only at the end, so one wrong element,
  // as in ["a", 2], leaves the old list whole.
  std::vector<std::string> list;
  for (const auto& e : v) {
    if (!e.is_string()) return Bad(key);
    list.push_back(e.get<std::string>());
  }
  out = std::move(list);
}
void TemplateFields::Read(const char* key, std::vector<float>& out) const {
  if (!Has(key)) return;
  const auto& v = _data.at(key);
  if (!v.is_array()) return Bad(key);
  std::vector<float> list;
  for (const auto& e : v) {
    // Accepts whole numbers as well as fractions.
    if (!e.is_number()) return Bad(key);
    list.push_back(e.get<float>());
  }
  out = std::move(list);
}

}  // namespace battle
