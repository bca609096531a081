#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/dev_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/console.h"
#include "engine/sdk/data_folder.h"

namespace tools {
namespace {

struct Default {
  std::string_view key;
  std::string_view value;
};

// Placeholders of the right shape: the real accounts come from the settings file or the environment.
constexpr Default kDefaults[] = {
    {DevSettings::kTerminalPassword, "753951456"},
    {DevSettings::kMailSMTPClient, "smtp.example.com"},
    {DevSettings::kMailSenderAccount, "devlog@example.com"},
    {DevSettings::kMailSenderPassword, ""},
    {DevSettings::kMailToAccountList, "devteam@example.com"},
    {DevSettings::kMailBoxAddress, "devteam@example.com"},
    {DevSettings::kMailLoginAddress, "https://mail.example.com/login"},
};

struct FileValues {
  bool loaded = false;
  std::string folder;  // the data folder the values were read from
  std::map<std::string, std::string, std::less<>> values;
};

// The file's values, read once per data folder.
FileValues& Loaded() {
  static FileValues file;
  const std::string folder = engine::sdk::DataFolder::Path();
  if (file.loaded && file.folder == folder) return file;
  file = FileValues{};
  file.loaded = true;
  file.folder = folder;
  const std::optional<std::string> text = engine::sdk::DataFolder::ReadFile(DevSettings::kFileName);
  if (!text) return file;
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    engine::Console::Error(std::string("DevSettings: ") + DevSettings::kFileName +
                           " is not a JSON object; the default settings are used");
    return file;
  }
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      file.values[key] = value.get<std::string>();
    } else {
      engine::Console::Error(std::string("DevSettings: the value of '") + key + "' in " + DevSettings::kFileName +
                             " is not a text; its default is used");
    }
  }
  return file;
}

bool IsCellCode(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

std::string DevSettings::Default(std::string_view key) {
  for (const auto& d : kDefaults)
    if (d.key == key) return std::string(d.value);
  return {};
}

std::string DevSettings::Get(std::string_view key) {
  std::string env = "GAME_" + std::string(key);
  std::transform(env.begin(), env.end(), env.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (const char* value = std::getenv(env.c_str())) return value;
  const FileValues& file = Loaded();
  if (auto it = file.values.find(key); it != file.values.end()) return it->second;
  return Default(key);
}

int DevSettings::TerminalPassword() {
  std::string text = Get(kTerminalPassword);
  if (!IsCellCode(text)) {
    engine::Console::Error("DevSettings: the terminal code setting is not 1 to 9 cell digits; the default is used");
    text = Default(kTerminalPassword);
  }
  int code = 0;
  std::from_chars(text.data(), text.data() + text.size(), code);
  return code;
}

std::vector<std::string> DevSettings::MailToAccountList() {
  std::vector<std::string> out;
  const std::string list = Get(kMailToAccountList);
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string item = list.substr(start, end - start);
    item.erase(0, item.find_first_not_of(' '));
    item.erase(item.find_last_not_of(' ') + 1);
    if (!item.empty()) out.push_back(item);
    start = end + 1;
  }
  return out;
}

void DevSettings::Reload() { Loaded() = FileValues{}; }

}  // namespace tools

#endif  // GAME_DEV_TOOLS
