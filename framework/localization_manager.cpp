/*
 * Chooses the language at construction, loads its string table into a map from tag to text, and
 * answers lookups from that map. A stored code comes first and the system locale is asked only
 * when none is stored; when the wanted table cannot be used, the English one takes its place. The
 * constructor and SetLanguage share the same two steps, ReadTable and then LoadEntries. The change
 * event comes last, when the model is complete, so its handlers read the new texts.
 */
#include "framework/localization_manager.h"

#include <cctype>
#include <cstdlib>

#include <pugixml.hpp>

#include "engine/console.h"
#include "engine/resources.h"
#include "framework/ldebug.h"
#include "framework/localization_event.h"
#include "framework/storage.h"

namespace framework {
namespace {

constexpr std::string_view kTitle = "Localization";
constexpr size_t kMaxCodeLength = 16;

// The stored language choice. The one place that knows where it is kept.
std::optional<std::string> ReadStoredCode(const std::string& key);
void WriteStoredCode(const std::string& key, const std::string& code);

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Letters, digits, '-' and '_': anything else could not be a table's name.
bool IsPlainCode(std::string_view code) {
  if (code.empty() || code.size() > kMaxCodeLength) return false;
  for (const char c : code) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  }
  return true;
}

// A printable copy of an untrusted code for the log.
std::string Shown(std::string_view code) {
  std::string out;
  for (const char c : code.substr(0, 40)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return "'" + out + (code.size() > 40 ? "...'" : "'");
}

// The platform's name of the device's language (from the locale environment).
std::string SystemLanguageName() {
  const char* value = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    value = std::getenv(name);
    // An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES and then LANG decide.
    if (value && *value) break;
  }
  const std::string locale = value ? value : "";
  // Keeps what stands before the first separator: "de_DE.UTF-8" gives "de", and "C" gives "c",
  // which ends as "Unknown".
  const std::string language = Lower(locale.substr(0, locale.find_first_of("_.@-")));
  if (language == "zh") {
    // Skips "zh" and its separator: "zh_TW.UTF-8" leaves "TW.UTF-8", which is Traditional. A bare
    // "zh" leaves nothing and ends as plain "Chinese".
    const std::string rest = locale.size() > 2 ? locale.substr(3) : "";
    if (rest.starts_with("TW") || rest.starts_with("HK") || rest.starts_with("MO") || rest.starts_with("Hant"))
      return "ChineseTraditional";
    if (rest.starts_with("CN") || rest.starts_with("SG") || rest.starts_with("Hans")) return "ChineseSimplified";
    return "Chinese";
  }
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "English"}, {"ru", "Russian"}, {"ja", "Japanese"}, {"ko", "Korean"},   {"de", "German"},
      {"fr", "French"},  {"es", "Spanish"}, {"pt", "Portuguese"}, {"it", "Italian"}, {"tr", "Turkish"}};
  for (const auto& [code, name] : kNames)
    if (language == code) return name;
  return "Unknown";
}

}  // namespace

// The root is only a handle into the document, so the two must live and travel together.
struct LocalizationManager::Table {
  pugi::xml_document document;
  pugi::xml_node root;
  std::string name;  // "strings-en"
};

const std::string* LocalizationModel::FindText(std::string_view tag) const {
  const auto it = _tagToText.find(std::string(tag));
  return it == _tagToText.end() ? nullptr : &it->second;
}

std::string LocalizationManager::SystemLanguageCode() {
  const std::string name = SystemLanguageName();
  LDebug::Log("Current systemlanguageName : " + name);
  if (name == "Chinese" || name == "ChineseSimplified") return "cn";
  if (name == "ChineseTraditional") return "cns";
  return "en";
}

LocalizationManager::LocalizationManager() {
  LocalizationConfig& config = LocalizationConfig::Instance();
  std::string code;
  bool refused = false;
  // Nothing stored and an empty stored code differ: the first asks the system locale, the second
  // takes the default code.
  if (const auto stored = ReadStoredCode(Model.CurrentLangSaveKey)) {
    code = stored->empty() ? std::string(LocalizationModel::DefaultLanguageCode) : *stored;
    if (!IsPlainCode(code) || !config.GetLanguage(code)) {
      engine::Console::Warning("Localization: the stored language code " + Shown(code) +
                               " is not one of the offered languages; English is used");
      refused = true;
    }
  } else {
    code = SystemLanguageCode();
  }

  Table table;
  bool found = false;
  if (!refused) {
    Model.CurrentLanguageCode = code;
    Model.CurrentLanguage = config.GetLanguage(code);
    found = ReadTable(code, table);
  } else {
    // The result is ignored on purpose of the flow below: found stays false, so a refused code
    // takes the fallback path and English is stored in its place.
    ReadTable(LocalizationModel::EnglishLanguageCode, table);
  }
  Model.IsReadSuccess = found;
  if (found) {
    LoadEntries(table);
    return;
  }
  // The English table was read instead: switch to English for good (the event waits for OnCreated,
  // so that its handlers may ask for this instance).
  const std::string english(LocalizationModel::EnglishLanguageCode);
  Model.CurrentLanguage = config.GetLanguage(english);
  Model.CurrentLanguageCode = english;
  WriteStoredCode(Model.CurrentLangSaveKey, english);
  LoadEntries(table);
  _raiseFallbackEvent = true;
}

void LocalizationManager::OnCreated() {
  if (!_raiseFallbackEvent) return;
  // Cleared before the event, so a second call raises nothing.
  _raiseFallbackEvent = false;
  LocalizationEvent::OnLanguageChangedEvent.Invoke(Model.CurrentLanguageCode);
}

// True only when the table of the asked code was loaded. On false the table holds English, or an
// empty root when that failed too; LoadEntries then leaves the map empty.
bool LocalizationManager::ReadTable(std::string_view code, Table& table) {
  auto load = [&table](const std::string& name) {
    // The same Table may be loaded twice, so what a failed first try left is dropped before the
    // English one.
    table.document.reset();
    table.root = {};
    table.name = name;
    const auto text = engine::Resources::ReadText("strings/" + name + ".xml");
    if (!text) return false;
    const pugi::xml_parse_result parsed = table.document.load_buffer(text->data(), text->size());
    if (!parsed) {
      engine::Console::Error("Localization: strings/" + name + ".xml is not valid XML at byte " +
                             std::to_string(parsed.offset) + ": " + parsed.description());
      return false;
    }
    table.root = table.document.child("Resources");
    if (!table.root) {
      engine::Console::Error("Localization: strings/" + name + ".xml has no Resources element");
      return false;
    }
    return true;
  };
  const std::string lower = Lower(code);
  // The file name uses the lower-case code: "CN" reads strings/strings-cn.xml. The plain-code test
  // comes first, so no other text becomes part of a path.
  if (IsPlainCode(code) && load("strings-" + lower)) {
    LDebug::Log(kTitle, "Load data file " + lower + " success ");
    return true;
  }
  LDebug::Log(kTitle, "Load data file " + lower + " failed ");
  if (!load("strings-en")) engine::Console::Error("Localization: the English table strings/strings-en.xml is missing");
  return false;
}

void LocalizationManager::LoadEntries(const Table& table) {
  // Without this the old language's texts would stay, since emplace below never replaces an entry.
  Model._tagToText.clear();
  int index = 0;
  for (const pugi::xml_node entry : table.root.children()) {
    // Comments and other non-elements are passed over uncounted, so the index in the log is the
    // entry's place among the elements, from 0.
    if (entry.type() != pugi::node_element) continue;
    const pugi::xml_attribute name = entry.attribute("name");
    const pugi::xml_attribute text = entry.attribute("text");
    if (!name || !text) {
      engine::Console::Error("Localization: " + table.name + " entry " + std::to_string(index) + " has no " +
                             (name ? "\"text\"" : "\"name\"") + " attribute; skipped");
    } else if (!Model._tagToText.emplace(name.value(), text.value()).second) {
      // The first text of a tag stays and the later one is dropped.
      engine::Console::Error(std::string("Add tag :") + name.value() + " is duplicate");
    }
    ++index;
  }
}

std::string LocalizationManager::GetTextByTag(std::string_view tag, const FormatArgs& args) const {
  const std::string* text = Model.FindText(tag);
  if (!text) return std::string(kUnsetTag);
  if (auto formatted = CompositeFormat(*text, args)) return std::move(*formatted);
  // The set lets each tag be reported once, however often its text is asked for. A language switch
  // does not empty it.
  if (_badFormatTags.emplace(tag).second) {
    engine::Console::Error("Localization: the text of tag " + std::string(tag) + " does not fit its " +
                           std::to_string(args.size()) + " argument(s); shown unformatted");
  }
  return *text;
}

void LocalizationManager::SetLanguage(std::string_view code) {
  if (!IsPlainCode(code)) {
    engine::Console::Error("Localization: refused language code " + Shown(code));
    return;
  }
  // A copy, because the caller's view may point into the model's own current code, which is
  // overwritten below.
  const std::string newCode(code);
  Table table;
  Model.IsReadSuccess = ReadTable(newCode, table);
  Model.CurrentLanguage = LocalizationConfig::Instance().GetLanguage(newCode);
  // The code becomes current and is stored even when its table was not found; the texts are then
  // English and IsReadSuccess is false.
  Model.CurrentLanguageCode = newCode;
  WriteStoredCode(Model.CurrentLangSaveKey, newCode);
  LoadEntries(table);
  LocalizationEvent::OnLanguageChangedEvent.Invoke(newCode);
}

bool LocalizationManager::IsAsianCharactor() const {
  return Model.CurrentLanguageCode == "zh" || Model.CurrentLanguageCode == "jp";
}

namespace {

std::optional<std::string> ReadStoredCode(const std::string& key) {
  // An absent key must give nullopt and not an empty string, which the constructor reads as the
  // default language.
  if (!Storage::Instance().HasKey(key)) return std::nullopt;
  return Storage::Instance().GetString(key);
}

void WriteStoredCode(const std::string& key, const std::string& code) { Storage::Instance().SetString(key, code); }

}  // namespace

}  // namespace framework
