/*
 * Looks up the developer tools' settings by key, giving the settings reader a built-in default to
 * fall back on. All reads share one reader object, made on first use and kept until the process
 * ends. The access code and the recipient list are parsed from their texts again on each call, so
 * a reload needs no other step.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/dev_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/console.h"
#include "engine/sdk/text_settings.h"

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

// The file's values (read again when the data folder changes).
engine::sdk::TextSettings& File() {
  static engine::sdk::TextSettings file(DevSettings::kFileName, "DevSettings");
  return file;
}

// Nine digits at most keep the number within an int: 999999999 is below 2147483647.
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

std::string DevSettings::Get(std::string_view key) { return File().Get(key, Default(key)); }

int DevSettings::TerminalPassword() {
  std::string text = Get(kTerminalPassword);
  if (!IsCellCode(text)) {
    // The message leaves out the rejected text, so the code does not reach the log.
    engine::Console::Error("DevSettings: the terminal code setting is not 1 to 9 cell digits; the default is used");
    text = Default(kTerminalPassword);
  }
  int code = 0;
  // The result needs no check, since the text holds only digits by now.
  std::from_chars(text.data(), text.data() + text.size(), code);
  return code;
}

std::vector<std::string> DevSettings::MailToAccountList() {
  std::vector<std::string> out;
  const std::string list = Get(kMailToAccountList);
  size_t start = 0;
  // "a, b" gives "a", then " b" trimmed to "b"; start becomes 5, past the size of 4, and the loop
  // ends.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string item = list.substr(start, end - start);
    // An item of spaces alone is erased whole here and then skipped as empty.
    item.erase(0, item.find_first_not_of(' '));
    item.erase(item.find_last_not_of(' ') + 1);
    if (!item.empty()) out.push_back(item);
    start = end + 1;
  }
  return out;
}

void DevSettings::Reload() { File().Reload(); }

}  // namespace tools

#endif  // GAME_DEV_TOOLS
