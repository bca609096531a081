/*
 * Finds language rows by code through a map built at the first lookup, and finds font files by
 * name, first among the bundled assets and then in the system and home font folders.
 */
#include "framework/localization_config.h"

#include <cstdlib>
#include <system_error>

#include "engine/console.h"
#include "engine/resources.h"

namespace framework {
namespace fs = std::filesystem;

std::optional<Language> LocalizationConfig::GetLanguage(std::string_view code) {
  // The list must be filled before the first lookup: the map is built once and holds positions in
  // it, so rows added later are not found.
  if (!_mapped) {
    _mapped = true;
    for (size_t i = 0; i < LanguageList.size(); ++i) {
      if (!_codeToLanguage.emplace(LanguageList[i].LangaugeCode, i).second)
        engine::Console::Error("LocalizationConfig: language code " + LanguageList[i].LangaugeCode +
                               " is listed twice");
    }
  }
  // The match is exact, case included: "EN" does not find a row coded "en".
  const auto it = _codeToLanguage.find(std::string(code));
  if (it == _codeToLanguage.end()) return std::nullopt;
  return LanguageList[it->second];
}

std::vector<std::string> LocalizationConfig::GetAllLanguageCodes() const {
  std::vector<std::string> codes;
  codes.reserve(LanguageList.size());
  for (const auto& language : LanguageList) codes.push_back(language.LangaugeCode);
  return codes;
}

namespace {

fs::path SearchFolders(const std::string& name) {
  std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
  for (const auto& folder : folders) {
    // With an error code a missing folder ends its own loop instead of throwing, and the search
    // goes on to the next folder.
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->path().filename() == name && it->is_regular_file(ec)) return it->path();
    }
  }
  return {};
}

}  // namespace

fs::path FindFontFile(std::string_view fileName) {
  const std::string name(fileName);
  // A separator could lead out of the fonts folder, so "../a.ttf" and "a/b.ttf" both give an empty
  // path.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == ".." ||
      name == ".")
    return {};
  if (auto bundled = engine::Resources::Resolve("fonts/" + name)) return *bundled;
  return SearchFolders(name);
}

}  // namespace framework
