#pragma once
// LocalizationConfig: the settings asset (config/LocalizationConfig.json) listing the offered
// languages in picker order, each with its font and font metrics.
//
// Fonts are named by file ("DejaVuSans.ttf", "wqy-microhei.ttc") and found at run time by
// FindFontFile, so the data carries no machine's paths.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/config_reader.h"
#include "framework/scriptable_singleton.h"

namespace framework {

struct LanguageFontData {
  std::string Font;               // font file name
  float FontTextUnitWidth = 0;    // width of one character at font size 1, in rectangle units
  float FontTextUnitHeight = 0;   // height of one line at font size 1

  CONFIG_FIELDS(Font, FontTextUnitWidth, FontTextUnitHeight)
};

struct Language {
  std::string LanguageName;  // the language's own name, shown in the picker
  std::string LangaugeCode;  // the string table is "strings-" + the code in lower case
  LanguageFontData FontData;

  CONFIG_FIELDS(LanguageName, LangaugeCode, FontData)
};

class LocalizationConfig : public ScriptableSingleton<LocalizationConfig> {
 public:
  std::vector<Language> LanguageList;

  // The row of that code, or nothing. (The first row wins when a code is listed twice.)
  std::optional<Language> GetLanguage(std::string_view code);
  // The codes in list order.
  std::vector<std::string> GetAllLanguageCodes() const;

  CONFIG_FIELDS(LanguageList)

 private:
  std::unordered_map<std::string, size_t> _codeToLanguage;  // built on the first GetLanguage
  bool _mapped = false;
};

// The file of a font named by file name: first assets/fonts/<name>, then the system's font folders
// (a small tree, searched on each call; callers keep what they load). Empty when it is not found or the name is not a plain file name.
std::filesystem::path FindFontFile(std::string_view fileName);

}  // namespace framework
