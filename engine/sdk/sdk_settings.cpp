/*
 * Looks up typed values in a JSON settings file. Each getter calls Section, which reads and parses
 * the file and hands back a copy of one section, then picks its key from that copy. No state is
 * kept here between calls, so several lookups cost as many reads.
 */
#include "engine/sdk/sdk_settings.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/sdk/data_folder.h"

namespace engine::sdk {

nlohmann::json SdkSettings::Section(std::string_view section) {
  const std::optional<std::string> text = DataFolder::ReadFile(kFileName);
  if (!text) return nlohmann::json::object();
  bool cut = false;  // a section nested past the bound would be copied and written out by recursion
  const nlohmann::json doc = ParseJsonBounded(*text, cut, false);
  if (cut) Console::Error(std::string("SdkSettings: ") + kFileName + ": values nested too deep are left out");
  // Catches text that did not parse as well as a valid document of another kind, such as [1, 2].
  if (!doc.is_object()) {
    Console::Error(std::string("SdkSettings: ") + kFileName + " is not a JSON object; the defaults are used");
    return nlohmann::json::object();
  }
  const auto it = doc.find(std::string(section));
  if (it == doc.end()) return nlohmann::json::object();
  if (!it->is_object()) {
    Console::Error(std::string("SdkSettings: the section \"") + std::string(section) + "\" is not an object");
    return nlohmann::json::object();
  }
  // The copy is needed because doc ends with this call.
  return *it;
}

bool SdkSettings::GetBool(std::string_view section, std::string_view key, bool defaultValue) {
  const nlohmann::json s = Section(section);
  const auto it = s.find(std::string(key));
  // A value of another kind counts as missing, without a report: "fill": 1 is a number, so
  // defaultValue is returned.
  return it != s.end() && it->is_boolean() ? it->get<bool>() : defaultValue;
}

double SdkSettings::GetNumber(std::string_view section, std::string_view key, double defaultValue) {
  const nlohmann::json s = Section(section);
  const auto it = s.find(std::string(key));
  // Whole numbers pass is_number too, so 1 and 1.0 both read as 1.0.
  return it != s.end() && it->is_number() ? it->get<double>() : defaultValue;
}

std::string SdkSettings::GetString(std::string_view section, std::string_view key, std::string_view defaultValue) {
  const nlohmann::json s = Section(section);
  const auto it = s.find(std::string(key));
  return it != s.end() && it->is_string() ? it->get<std::string>() : std::string(defaultValue);
}

}  // namespace engine::sdk
