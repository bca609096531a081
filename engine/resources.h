#pragma once
// Resources: the game's data files, read by resource path from one asset root.
//
// Root: set by SetRoot (the game's --assets DIR). Until then it is the folder compiled in as
// GAME_ASSET_ROOT when that folder exists, else "assets" beside the executable.
//
// Resource paths are relative, '/'-separated, and may leave out the extension:
//   "config/WeaponDataConfig"  -> tries "config/WeaponDataConfig", then ".json", then ".xml"
//   "strings/strings-en.xml"   -> the file as given
// The first candidate that is a regular file wins. A path is resolved inside the root only:
// an empty or absolute path, a ".." component, a backslash or a NUL character is refused with an
// error on engine::Console and nothing is opened.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Resources {
 public:
  // An empty path goes back to the default root.
  static void SetRoot(std::filesystem::path dir);
  static std::filesystem::path Root();

  // The file a resource path names, or nothing (refused paths are logged, missing ones are not).
  static std::optional<std::filesystem::path> Resolve(std::string_view path);
  static bool Exists(std::string_view path);
  // The whole file; nothing when it is missing, refused or unreadable (the last two are logged).
  static std::optional<std::string> ReadText(std::string_view path);
  // The file parsed as JSON; nothing when it is missing, refused or not valid JSON (a parse error
  // is logged with the file and the byte position). Include <nlohmann/json.hpp> to use the result.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);

  // Why a resource path is refused, or empty when it is acceptable.
  static std::string CheckPath(std::string_view path);
};

}  // namespace engine
