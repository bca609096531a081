/*
 * Reads typed values out of the JSON entries of UI templates. The Read functions share one path:
 * look the key up, keep the fallback when it is absent, check the value's type before converting
 * it, and report a wrong one through Bad. ReadPadding differs in writing to its output only on
 * success, and ParseColor in reporting nothing, which leaves the message to its caller.
 */
#include "engine/ui/json_fields.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/ui/layout_group.h"

namespace engine::ui {
namespace {

void Bad(const char* key, const nlohmann::json& value) {
  Console::Error(std::string("UI template: member '") + key + "' has a bad value " + JsonPreview(value));
}

// Names must be lower case: ParseColor lowers the text before comparing, so an entry with a
// capital would never match.
struct NamedColor {
  const char* name;
  Color color;
};
// The colour names rich text and templates accept.
constexpr NamedColor kNamed[] = {
    {"aqua", {0, 1, 1, 1}},          {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"cyan", {0, 1, 1, 1}},          {"darkblue", {0, 0, 0.627f, 1}},
    {"fuchsia", {1, 0, 1, 1}},       {"green", {0, 0.502f, 0, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}}, {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}}, {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},       {"maroon", {0.502f, 0, 0, 1}},
    {"navy", {0, 0, 0.502f, 1}},     {"olive", {0.502f, 0.502f, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},   {"purple", {0.502f, 0, 0.502f, 1}},
    {"red", {1, 0, 0, 1}},           {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"teal", {0, 0.502f, 0.502f, 1}}, {"white", {1, 1, 1, 1}},
    {"yellow", {1, 0.922f, 0.016f, 1}}, {"clear", {0, 0, 0, 0}},
};

// Gives -1 for anything but a hex digit; ParseColor checks every character for that before doing
// arithmetic on the digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// On failure out is left untouched. Names match in any letter case.
bool ParseColor(const std::string& text, Color& out) {
  if (text.empty()) return false;
  if (text[0] == '#') {
    const std::string hex = text.substr(1);
    for (char c : hex)
      if (HexDigit(c) < 0) return false;
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
    auto byte = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    // One digit stands for itself doubled, as 15 * 17 = 255, so "#F80" equals "#FF8800".
    auto nib = [&](size_t i) { return HexDigit(hex[i]) * 17 / 255.0f; };
    // Three or six digits mean an opaque colour, four or eight carry alpha last. Any other length
    // fails, a lone "#" included.
    switch (hex.size()) {
      case 3: out = {nib(0), nib(1), nib(2), 1}; return true;
      case 4: out = {nib(0), nib(1), nib(2), nib(3)}; return true;
      case 6: out = {byte(0), byte(2), byte(4), 1}; return true;
      case 8: out = {byte(0), byte(2), byte(4), byte(6)}; return true;
      default: return false;
    }
  }
  std::string lower = text;
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& n : kNamed)
    if (lower == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

Vec2 ReadVec2(const nlohmann::json& data, const char* key, Vec2 fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  // Two leading numbers are enough; further elements are ignored.
  if (!it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    Bad(key, *it);
    return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Color ReadColor(const nlohmann::json& data, const char* key, Color fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  Color c;
  // A text that ParseColor rejects falls through to the report at the end, since it is no array
  // either.
  if (it->is_string() && ParseColor(it->get<std::string>(), c)) return c;
  // Three numbers get alpha 1. Elements after the fourth are ignored but must still be numbers,
  // and channels are not clamped.
  if (it->is_array() && it->size() >= 3 && std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); })) {
    c = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), it->size() > 3 ? (*it)[3].get<float>() : 1.0f};
    return c;
  }
  Bad(key, *it);
  return fallback;
}

float ReadFloat(const nlohmann::json& data, const char* key, float fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  if (!HoldsFloat(*it)) {
    Bad(key, *it);
    return fallback;
  }
  return it->get<float>();
}

int ReadInt(const nlohmann::json& data, const char* key, int fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  // A number beyond an int is as bad as a text: its cast would be undefined.
  if (!it->is_number() || !(it->get<double>() > INT_MIN - 1.0 && it->get<double>() < INT_MAX + 1.0)) {
    Bad(key, *it);
    return fallback;
  }
  // A fraction is cut towards zero, so 2.7 reads as 2. The bounds above leave room for that:
  // 2147483647.5 passes and still fits after the cut.
  return it->get<int>();
}

bool ReadBool(const nlohmann::json& data, const char* key, bool fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  // Numbers do not count as booleans: 0 and 1 are reported and the fallback stays.
  if (!it->is_boolean()) {
    Bad(key, *it);
    return fallback;
  }
  return it->get<bool>();
}

std::string ReadString(const nlohmann::json& data, const char* key, const std::string& fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  if (!it->is_string()) {
    Bad(key, *it);
    return fallback;
  }
  return it->get<std::string>();
}

void ReadPadding(const nlohmann::json& data, const char* key, Padding& out) {
  auto it = data.find(key);
  if (it == data.end()) return;
  // A single number pads all four sides alike: 8 gives 8, 8, 8, 8.
  if (it->is_number()) {
    const float v = it->get<float>();
    out = {v, v, v, v};
    return;
  }
  // An array needs exactly four numbers; a shorter or longer one is reported and leaves out as it
  // was.
  if (!it->is_array() || it->size() != 4 || !std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); })) {
    Bad(key, *it);
    return;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
}

}  // namespace engine::ui
