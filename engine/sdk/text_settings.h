#pragma once
// TextSettings: named text settings that live outside the code (accounts, addresses, keys). Each is
// read from the environment variable GAME_<KEY> (the key in upper case) when it is set, else from a
// JSON object file of texts in the data folder, else from the caller's default. The file is read
// once per data folder; a file that is not an object, or a value that is not a text, is reported
// and the default used. Values are never logged.
#include <map>
#include <string>
#include <string_view>

namespace engine::sdk {

class TextSettings {
 public:
  // `owner` names the settings in error reports ("ServiceSettings: ...").
  TextSettings(std::string fileName, std::string owner);

  std::string Get(std::string_view key, std::string_view fallback);
  // Forgets the file's values, so the next Get reads it again.
  void Reload() { loaded_ = false; }

  // GAME_<KEY>: the environment variable that overrides a key.
  static std::string EnvironmentName(std::string_view key);

 private:
  void Load();

  std::string fileName_;
  std::string owner_;
  bool loaded_ = false;
  std::string folder_;  // the data folder the values were read from
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine::sdk
