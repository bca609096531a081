#include "services/service_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/console.h"
#include "engine/sdk/data_folder.h"
#include "services/context_state.h"

namespace services {
namespace {

struct Defaults {
  std::string_view key;
  std::string_view value;
};

// Placeholders of the right shape; the real accounts' values come from the settings file.
constexpr Defaults kDefaults[] = {
    {ServiceSettings::kApiHost, ""},
    {ServiceSettings::kAesKey, "q7m2x9k4v8b3n6p1r5t0w2y7z4c8f1d3"},
    {ServiceSettings::kIpService1, ""},
    {ServiceSettings::kIpService2, ""},
    {ServiceSettings::kMediationKey,
     "SimulatedMediationKey-0000000000000000000000000000000000000000000000000000000000000000"},
    {ServiceSettings::kAdUnitRewarded, "0000000000000001"},
    {ServiceSettings::kAdUnitInterstitial, "0000000000000002"},
    {ServiceSettings::kAdUnitBanner, "0000000000000003"},
    {ServiceSettings::kAttributionKey, "SimulatedAttribution00"},
    {ServiceSettings::kAttributionLinkId, "sim0"},
    {ServiceSettings::kAttributionIosAppId, "0000000000"},
    {ServiceSettings::kPackageName, "com.gravemaw.survive"},
};

struct FileValues {
  bool loaded = false;
  std::map<std::string, std::string, std::less<>> values;
};

ContextState<FileValues> g_file;

FileValues& Loaded() {
  FileValues& file = g_file.Get();
  if (file.loaded) return file;
  file.loaded = true;
  const std::optional<std::string> text = engine::sdk::DataFolder::ReadFile(ServiceSettings::kFileName);
  if (!text) return file;
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    engine::Console::Error(std::string("ServiceSettings: ") + ServiceSettings::kFileName +
                           " is not a JSON object; the default settings are used");
    return file;
  }
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      file.values[key] = value.get<std::string>();
    } else {
      engine::Console::Error(std::string("ServiceSettings: the value of '") + key + "' in " +
                             ServiceSettings::kFileName + " is not a text; its default is used");
    }
  }
  return file;
}

}  // namespace

std::string ServiceSettings::Default(std::string_view key) {
  for (const Defaults& d : kDefaults) {
    if (d.key == key) return std::string(d.value);
  }
  return {};
}

std::string ServiceSettings::Get(std::string_view key) {
  std::string env = "GAME_" + std::string(key);
  std::transform(env.begin(), env.end(), env.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (const char* value = std::getenv(env.c_str())) return value;
  const FileValues& file = Loaded();
  if (auto it = file.values.find(key); it != file.values.end()) return it->second;
  return Default(key);
}

void ServiceSettings::Reload() { g_file.Get() = FileValues{}; }

}  // namespace services
