/*
 * Drives the localization manager through start-up, language switches and lookups, against a
 * temporary asset root, preference store and locale. The manager and its configuration are
 * process-wide, so the fixture drops them before and after each test, and tests drop them midway
 * to imitate a restart in which only files, store and environment carry over. One handler on the
 * language-changed event records the code and a text read during the event. The last test works
 * without the fixture and checks the game's real tables and fonts.
 */
#include "framework/localization_manager.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/preference_store.h"
#include "framework/localization_event.h"
#include "framework/log_capture.h"
#include "framework/log_switcher.h"
#include "support/temp_asset_root.h"
#include "support/temp_store.h"

namespace {

using namespace framework;
using engine::LogLevel;

// The fixture writes tables for en and cn only. The languages cns and ru are offered without one,
// which the fallback tests rely on.
constexpr const char* kConfig = R"({"LanguageList": [
  {"LanguageName": "English", "LangaugeCode": "en", "FontData": {"Font": "DejaVuSans.ttf"}},
  {"LanguageName": "中文", "LangaugeCode": "cn", "FontData": {"Font": "wqy-microhei.ttc"}},
  {"LanguageName": "Traditional", "LangaugeCode": "cns"},
  {"LanguageName": "Русский", "LangaugeCode": "ru"}
]})";

// Entry order matters: the nameless entry is the sixth child, reported as entry 5 because counting
// starts at zero. The element called other shows that an entry is found by its name attribute,
// whatever its element is called.
constexpr const char* kEnglish = R"(<?xml version="1.0" encoding="utf-8"?>
<Resources>
  <string name="loading" text="Loading" />
  <string name="wave_x" text="Wave {0}" />
  <string name="dup" text="first" />
  <string name="dup" text="second" />
  <string name="dup" text="third" />
  <string text="no name" />
  <other name="price" text="{0:N0} coins, {1:P0} off" />
</Resources>)";

constexpr const char* kChinese = R"(<Resources>
  <string name="loading" text="加载中" />
  <string name="wave_x" text="第{0}波" />
</Resources>)";

// A language setting of the process environment, put back afterwards.
class ScopedLocale {
 public:
  // All three variables are cleared because LC_ALL and LC_MESSAGES take precedence over LANG and
  // would hide the value under test. A null lang leaves them all unset.
  explicit ScopedLocale(const char* lang) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = std::getenv(name);
      // The value is copied, since the pointer from getenv may not survive later changes to the
      // environment. An unset variable is kept apart from an empty one so that it can be unset
      // again.
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      unsetenv(name);
    }
    if (lang) setenv("LANG", lang, 1);
  }
  ~ScopedLocale() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    assets.Write("config/LogSwitcher.json", R"({"Open": true})");
    assets.Write("config/LocalizationConfig.json", kConfig);
    assets.Write("strings/strings-en.xml", kEnglish);
    assets.Write("strings/strings-cn.xml", kChinese);
    // Instances left by earlier tests go only once the files are in place, so the next Instance()
    // call starts from this fixture's assets, store and locale.
    Reset();
    token = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string& code) {
      events.push_back(code);
      // Handlers may read the manager, even while it is being made.
      eventTexts.push_back(LocalizationManager::Instance().GetTextByTag("loading"));
    });
  }
  // The handler captures this, so it must be removed before the fixture goes. Reset then runs
  // while the temporary assets and store still exist, as members are destroyed after this body.
  ~LocalizationTest() override {
    LocalizationEvent::OnLanguageChangedEvent.Remove(token);
    Reset();
  }
  static void Reset() {
    // Without the HasInstance check, Instance() would build a manager merely to dispose of it.
    if (LocalizationManager::HasInstance()) LocalizationManager::Instance().Dispose();
    LocalizationConfig::FreeInstance();
    LogSwitcher::FreeInstance();
  }
  std::string Stored() { return store.Store().GetString("CurrentLangSaveKey", "<none>"); }

  LogCapture quiet;  // keeps the fixture's own lines off stderr
  test_support::TempAssetRoot assets;
  test_support::TempStore store;
  // Pins the device language to English, so results don't depend on the machine running the tests.
  ScopedLocale locale{"en_US.UTF-8"};
  Event<const std::string&>::Token token = 0;
  std::vector<std::string> events, eventTexts;
};

TEST_F(LocalizationTest, LooksUpTagsAndFormatsArguments) {
  // Opened before the manager is made, because the duplicate, nameless and load messages counted
  // below come from loading.
  LogCapture log;
  LocalizationManager& m = LocalizationManager::Instance();
  EXPECT_EQ(m.Model.CurrentLanguageCode, "en");
  EXPECT_TRUE(m.Model.IsReadSuccess);
  EXPECT_EQ(m.GetTextByTag("loading"), "Loading");
  EXPECT_EQ(m.GetTextByTag("wave_x", {3}), "Wave 3");
  // N0 groups thousands and drops decimals, so 12000 becomes 12,000; P0 multiplies by 100, so 0.25
  // becomes 25%.
  EXPECT_EQ(m.GetTextByTag("price", {12000, 0.25}), "12,000 coins, 25% off");
  EXPECT_EQ(m.GetTextByTag("absent"), "(unset tag)");
  EXPECT_EQ(m.GetTextByTag("absent", {1, "x"}), "(unset tag)");
  EXPECT_EQ(m.GetTextByTag("dup"), "first");
  // Three entries share the tag: the first is kept and each of the two later ones is reported.
  EXPECT_EQ(log.Count(LogLevel::Error, "Add tag :dup is duplicate"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "strings-en entry 5 has no \"name\" attribute"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Localization:</color> Load data file en success "), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Current systemlanguageName : English"), 1);
  // Too few arguments: the text as it stands, reported once per tag.
  EXPECT_EQ(m.GetTextByTag("wave_x"), "Wave {0}");
  EXPECT_EQ(m.GetTextByTag("wave_x"), "Wave {0}");
  EXPECT_EQ(log.Count(LogLevel::Error, "the text of tag wave_x does not fit"), 1);
  // The device's language is used, but not stored, and no event is raised.
  EXPECT_EQ(Stored(), "<none>");
  EXPECT_TRUE(events.empty());
}

TEST_F(LocalizationTest, SwitchingLanguageStoresTheCodeAndRaisesTheEvent) {
  LocalizationManager& m = LocalizationManager::Instance();
  m.SetLanguage("cn");
  EXPECT_EQ(m.GetTextByTag("wave_x", {2}), "第2波");
  EXPECT_EQ(m.Model.CurrentLanguage->LanguageName, "中文");
  EXPECT_EQ(m.Model.CurrentLanguage->FontData.Font, "wqy-microhei.ttc");
  EXPECT_EQ(Stored(), "cn");
  EXPECT_EQ(events, (std::vector<std::string>{"cn"}));
  // The Chinese text shows that the new table is already in use when the event is raised.
  EXPECT_EQ(eventTexts, (std::vector<std::string>{"加载中"}));
  m.SetLanguage("cn");  // the same code again reloads and raises again
  EXPECT_EQ(events.size(), 2u);

  // The next start reads the stored choice, quietly.
  Reset();
  // The handler stays registered across Reset, so earlier codes are cleared to show that this
  // start raises nothing.
  events.clear();
  EXPECT_EQ(LocalizationManager::Instance().GetTextByTag("loading"), "加载中");
  EXPECT_TRUE(events.empty());
}

TEST_F(LocalizationTest, ALanguageWithoutATableGetsEnglish) {
  LocalizationManager& m = LocalizationManager::Instance();
  LogCapture log;
  m.SetLanguage("ru");
  EXPECT_FALSE(m.Model.IsReadSuccess);
  EXPECT_EQ(m.GetTextByTag("loading"), "Loading");
  // A switch keeps and stores the requested code even though the texts come from the English
  // table.
  EXPECT_EQ(m.Model.CurrentLanguageCode, "ru");
  EXPECT_EQ(Stored(), "ru");
  EXPECT_EQ(log.Count(LogLevel::Info, "Load data file ru failed "), 1);

  // At the next start the stored code still has no table: English for good, announced once.
  Reset();
  events.clear();
  LocalizationManager& again = LocalizationManager::Instance();
  EXPECT_EQ(again.Model.CurrentLanguageCode, "en");
  EXPECT_EQ(Stored(), "en");
  EXPECT_EQ(events, (std::vector<std::string>{"en"}));
  // Only events was cleared, so just the latest text is compared.
  EXPECT_EQ(eventTexts.back(), "Loading");
}

TEST_F(LocalizationTest, AStoredCodeOutsideTheLanguageListIsRefused) {
  // "de" has a table, but is not offered: it must not be loaded either.
  assets.Write("strings/strings-de.xml", R"(<Resources><string name="loading" text="Laden" /></Resources>)");
  // Matching is exact: a trailing newline or upper case is enough to miss cn or en.
  for (const char* code : {"de", "../../config/LocalizationConfig", "/etc/passwd", "cn\n", "EN"}) {
    SCOPED_TRACE(code);
    Reset();
    events.clear();
    // Must come after Reset and before Instance(), which reads the stored code; it also replaces
    // the en that the previous round stored.
    store.Store().SetString("CurrentLangSaveKey", code);
    LogCapture log;
    LocalizationManager& m = LocalizationManager::Instance();
    EXPECT_EQ(m.GetTextByTag("loading"), "Loading");
    EXPECT_EQ(m.Model.CurrentLanguageCode, "en");
    EXPECT_EQ(Stored(), "en");
    EXPECT_EQ(events, (std::vector<std::string>{"en"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not one of the offered languages"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 0);  // never reached the file system
  }
}

TEST_F(LocalizationTest, SetLanguageRefusesCodesThatAreNotPlain) {
  LocalizationManager& m = LocalizationManager::Instance();
  LogCapture log;
  m.SetLanguage("../strings-cn");
  EXPECT_EQ(log.Count(LogLevel::Error, "refused language code"), 1);
  // A refused code leaves the current language, the store and the event untouched, unlike ru,
  // which is taken without a table.
  EXPECT_EQ(m.Model.CurrentLanguageCode, "en");
  EXPECT_EQ(Stored(), "<none>");
  EXPECT_TRUE(events.empty());
}

TEST_F(LocalizationTest, TheDeviceLanguagePicksTheFirstCode) {
  // Gives cns a table, so that zh_TW can settle on it instead of falling back to English.
  assets.Write("strings/strings-cns.xml", R"(<Resources><string name="loading" text="載入中" /></Resources>)");
  // Plain zh goes to cn, while ru_RU ends at en although ru is in the list.
  const struct {
    const char* lang;
    const char* code;
  } cases[] = {{"zh_TW.UTF-8", "cns"}, {"zh_CN.UTF-8", "cn"}, {"zh", "cn"}, {"ru_RU", "en"}, {nullptr, "en"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(unset)");
    Reset();
    // Hides the fixture's locale for one round and puts it back when the round ends.
    ScopedLocale locale(c.lang);
    EXPECT_EQ(LocalizationManager::Instance().Model.CurrentLanguageCode, c.code);
    EXPECT_EQ(Stored(), "<none>");
  }
  EXPECT_EQ(LocalizationManager::SystemLanguageCode(), "en");
}

// The game's own tables: every offered language has a table with the English tags, and its font
// is on this machine.
TEST(LocalizationAssets, EveryOfferedLanguageHasATableAndAFont) {
  LocalizationConfig::FreeInstance();
  // A copy, so the list doesn't depend on the configuration instance staying alive.
  const std::vector<Language> languages = LocalizationConfig::Instance().LanguageList;
  ASSERT_GE(languages.size(), 2u);
  auto tags = [](const std::string& code) {
    pugi::xml_document doc;
    const auto file = std::string(GAME_ASSET_ROOT) + "/strings/strings-" + code + ".xml";
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    std::set<std::string> out;
    for (const auto& e : doc.child("Resources").children()) out.insert(e.attribute("name").value());
    return out;
  };
  const std::set<std::string> english = tags("en");
  // A failed load yields an empty set; these two checks keep the comparisons below from passing on
  // empty tables.
  EXPECT_TRUE(english.count("loading"));
  EXPECT_TRUE(english.count("loading_tips"));
  for (const Language& language : languages) {
    SCOPED_TRACE(language.LangaugeCode);
    // Set equality fails on a missing tag as well as on an extra one, but doesn't notice
    // duplicates within a file.
    EXPECT_EQ(tags(language.LangaugeCode), english);
    EXPECT_FALSE(FindFontFile(language.FontData.Font).empty()) << language.FontData.Font;
    EXPECT_GT(language.FontData.FontTextUnitWidth, 0);
  }
  LocalizationConfig::FreeInstance();
}

}  // namespace
