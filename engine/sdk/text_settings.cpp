/*
 * Resolves a text setting through the environment, a cached file and the caller's fallback. Get
 * calls Load whenever the environment has no answer, and Load returns at once unless the folder
 * changed or Reload cleared the flag. No lock guards the cache.
 */
#include "engine/sdk/text_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/console.h"
#include "engine/sdk/data_folder.h"

namespace engine::sdk {

TextSettings::TextSettings(std::string fileName, std::string owner)
    : fileName_(std::move(fileName)), owner_(std::move(owner)) {}

std::string TextSettings::EnvironmentName(std::string_view key) {
  std::string env = "GAME_" + std::string(key);
  // std::toupper is undefined for most negative values, hence the unsigned char. The key "api_url"
  // gives GAME_API_URL.
  std::transform(env.begin(), env.end(), env.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return env;
}

std::string TextSettings::Get(std::string_view key, std::string_view fallback) {
  // A variable set to an empty text still counts as set and hides the file's value.
  if (const char* value = std::getenv(EnvironmentName(key).c_str())) return value;
  Load();
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  return std::string(fallback);
}

void TextSettings::Load() {
  const std::string folder = DataFolder::Path();
  if (loaded_ && folder_ == folder) return;
  // Set before the read, so a missing or damaged file is not tried again on every Get.
  loaded_ = true;
  folder_ = folder;
  values_.clear();
  const std::optional<std::string> text = DataFolder::ReadFile(fileName_);
  if (!text) return;
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    Console::Error(owner_ + ": " + fileName_ + " is not a JSON object; the default settings are used");
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      Console::Error(owner_ + ": the value of '" + key + "' in " + fileName_ + " is not a text; its default is used");
    }
  }
}

}  // namespace engine::sdk
