#pragma once
// LocalizationManager: the process-wide lookup from a tag to the current language's text.
//
//   LocalizationManager::Instance().GetTextByTag("wave_x", {3})   // "Wave 3"
//   LocalizationManager::Instance().SetLanguage("cn");             // raises OnLanguageChangedEvent
//
// String tables are assets/strings/strings-<lower-case code>.xml:
//   <Resources>
//     <string name="loading" text="Loading" />
//     <string name="wave_x" text="Wave {0}" />
//   </Resources>
// Entries are read in document order; the first text of a repeated tag wins (each repeat is
// logged); an entry without "name" or "text" is logged and skipped. A language without a table
// (or with one that does not parse) gets the English table.
//
// At creation the language is the stored choice ("CurrentLangSaveKey") when the store holds one,
// else the device's language. A stored code must be one of LocalizationConfig's languages: any
// other value is refused (logged) and handled like a language without a table, so it never names
// a file. Codes are letters, digits, '-' and '_' only.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "framework/composite_format.h"
#include "framework/localization_config.h"
#include "framework/singleton.h"

namespace framework {

class LocalizationModel {
 public:
  static constexpr std::string_view EnglishLanguageCode = "en";
  static constexpr std::string_view DefaultLanguageCode = "en";

  const std::string CurrentLangSaveKey = "CurrentLangSaveKey";
  std::string CurrentLanguageCode;
  std::optional<Language> CurrentLanguage;  // empty when the code is not in the language list
  bool IsReadSuccess = false;               // whether the last load found the wanted table

  bool IsUsingEnglish() const { return CurrentLanguageCode == EnglishLanguageCode; }
  // The raw text of a tag, or null.
  const std::string* FindText(std::string_view tag) const;
  size_t TagCount() const { return _tagToText.size(); }

 private:
  friend class LocalizationManager;
  std::unordered_map<std::string, std::string> _tagToText;
};

class LocalizationManager : public Singleton<LocalizationManager> {
  friend class Singleton<LocalizationManager>;

 public:
  static constexpr std::string_view kUnsetTag = "(unset tag)";

  LocalizationModel Model;

  // The tag's text formatted with args ({0}, {1,5}, {0:F1}, ...), or "(unset tag)". A text whose
  // placeholders do not match the arguments is returned as it stands (logged once per tag).
  std::string GetTextByTag(std::string_view tag, const FormatArgs& args = {}) const;
  // Loads that language's table, stores the code and raises OnLanguageChangedEvent. A code that is
  // not a plain language code is refused (logged) and nothing changes.
  void SetLanguage(std::string_view code);
  // Whether the current language is written in CJK characters.
  bool IsAsianCharactor() const;

  // The code the device's language gives: "cn" (Chinese, Chinese Simplified), "cns" (Chinese
  // Traditional) or "en".
  static std::string SystemLanguageCode();

 private:
  LocalizationManager();
  void OnCreated() override;

  struct Table;
  bool ReadTable(std::string_view code, Table& table);
  void LoadEntries(const Table& table);

  bool _raiseFallbackEvent = false;                 // creation fell back to "en": raised after it
  mutable std::unordered_set<std::string> _badFormatTags;  // tags already reported
};

}  // namespace framework
