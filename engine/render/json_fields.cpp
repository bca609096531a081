/*
 * Reads optional members straight into the caller's variables, so a default set beforehand
 * survives when the member is absent. Each reader finds the key, checks the JSON type and writes
 * only once the whole value is accepted, which lets callers chain the calls with &&.
 */
#include "engine/render/json_fields.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"

namespace engine {

bool ParseColor(const nlohmann::json& v, Color& out) {
  if (v.is_string()) {
    Color c;
    if (!Color::FromHex(v.get<std::string>().c_str(), c)) return false;
    out = c;
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so [1, 0.5, 0] is opaque. Filling a local array keeps `out` whole if a
    // later element is refused.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!HoldsFloat(v[i])) return false;
      c[i] = v[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

bool ReadColorField(const nlohmann::json& j, const char* key, Color& out) {
  auto it = j.find(key);
  return it == j.end() || ParseColor(*it, out);
}

bool ReadVec2Field(const nlohmann::json& j, const char* key, Vec2& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  // A single 3 gives (3, 3).
  if (HoldsFloat(*it)) {
    out = {it->get<float>(), it->get<float>()};
    return true;
  }
  if (it->is_array() && it->size() == 2 && HoldsFloat((*it)[0]) && HoldsFloat((*it)[1])) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
  }
  return false;
}

bool ReadFloatField(const nlohmann::json& j, const char* key, float& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!HoldsFloat(*it)) return false;
  out = it->get<float>();
  return true;
}

bool ReadIntField(const nlohmann::json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  // A number written as 2.0 is held as floating point and refused, not cut to 2.
  if (!it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

bool ReadBoolField(const nlohmann::json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

}  // namespace engine
