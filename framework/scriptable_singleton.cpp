/*
 * Reads one settings asset through a caller's function and reports whether it can be used.
 */
#include "framework/scriptable_singleton.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace framework::detail {

bool LoadSettingsAsset(std::string_view className, const std::function<void(ConfigReader&)>& read) {
  const std::string path = std::string(kConfigFolder) + std::string(className);
  const auto document = engine::Resources::LoadJson(path);
  if (!document) return false;
  ConfigReader reader(*document, ConfigAssetDisplayName(path));
  read(reader);
  reader.LogProblems();
  // Asked after read, since reading the fields is what finds bad values.
  return reader.Ok();
}

}  // namespace framework::detail
