#include "engine/resources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/json_fields.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "support/engine_fixture.h"
#include "support/temp_asset_root.h"

namespace {

using engine::Resources;

// Collects console lines while it lives.
struct Lines {
  Lines() {
    previous = engine::Console::SetSink([this](engine::LogLevel level, std::string_view text) {
      (level == engine::LogLevel::Error ? errors : others).emplace_back(text);
    });
  }
  ~Lines() { engine::Console::SetSink(previous); }
  std::vector<std::string> errors, others;
  engine::Console::Sink previous;
};

TEST(Resources, DefaultRootIsTheCompiledAssetFolder) {
  const auto before = Resources::Root();
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), std::filesystem::path(GAME_ASSET_ROOT));
  Resources::SetRoot("/somewhere/else");
  EXPECT_EQ(Resources::Root(), std::filesystem::path("/somewhere/else"));
  Resources::SetRoot(before);
}

TEST(Resources, PathsMayLeaveOutTheExtension) {
  test_support::TempAssetRoot root;
  root.Write("config/Table.json", "[1]");
  root.Write("strings/strings-en.xml", "<Resources/>");
  root.Write("plain", "exact");
  root.Write("plain.json", "with extension");
  Lines lines;

  EXPECT_EQ(Resources::ReadText("config/Table").value_or(""), "[1]");
  EXPECT_EQ(Resources::ReadText("config/Table.json").value_or(""), "[1]");
  EXPECT_EQ(Resources::ReadText("strings/strings-en").value_or(""), "<Resources/>");
  EXPECT_EQ(Resources::ReadText("plain").value_or(""), "exact");  // the path as given comes first
  EXPECT_TRUE(Resources::Exists("config/Table"));
  EXPECT_FALSE(Resources::Exists("config/Missing"));
  EXPECT_FALSE(Resources::ReadText("config").has_value());  // a folder is not a resource
  EXPECT_EQ(Resources::LoadJson("config/Table").value_or(nullptr), nlohmann::json::array({1}));
  EXPECT_TRUE(lines.errors.empty());  // missing files are the caller's to report
}

TEST(Resources, PathsOutsideTheRootAreRefusedAndNeverOpened) {
  test_support::TempAssetRoot root;
  root.Write("inside/ok.json", "{}");
  // A real file beside the root, reachable by "..".
  const auto outside = root.path().parent_path() / (root.path().filename().string() + "-outside.json");
  { std::ofstream(outside) << "{}"; }
  const std::string escape = "../" + root.path().filename().string() + "-outside";
  const std::string nul("inside/ok\0x", 11);

  for (const std::string& path : {escape, std::string("inside/../../x"), std::string(".."), std::string("a/.."),
                                  std::string("/etc/passwd"), outside.string(), std::string("inside\\ok"),
                                  std::string(""), nul}) {
    SCOPED_TRACE(path);
    Lines lines;
    EXPECT_FALSE(Resources::ReadText(path).has_value());
    EXPECT_FALSE(Resources::LoadJson(path).has_value());
    EXPECT_FALSE(Resources::Exists(path));
    ASSERT_EQ(lines.errors.size(), 3u);
    EXPECT_NE(lines.errors[0].find("refused"), std::string::npos) << lines.errors[0];
  }
  EXPECT_TRUE(Resources::Exists("inside/./ok"));
  std::filesystem::remove(outside);
}

TEST(Resources, InvalidJsonIsReportedWithFileAndPosition) {
  test_support::TempAssetRoot root;
  root.Write("config/Broken.json", "[1, 2,,]");
  Lines lines;
  EXPECT_FALSE(Resources::LoadJson("config/Broken").has_value());
  ASSERT_EQ(lines.errors.size(), 1u);
  EXPECT_NE(lines.errors[0].find("config/Broken.json"), std::string::npos) << lines.errors[0];
  EXPECT_NE(lines.errors[0].find("byte 7"), std::string::npos) << lines.errors[0];
}

class ResourcesTemplates : public test_support::EngineFixture {};

TEST_F(ResourcesTemplates, TemplatesAreReadFromTheAssetRoot) {
  test_support::TempAssetRoot root;
  root.Write("Weapons/Sword.json", R"({"name": "Sword"})");
  engine::GameObject* sword = engine::Templates::Instantiate(std::string("Weapons/Sword"));
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->name(), "Sword");
}

// A template instantiated again is built from its kept document, unless its file changed since.
TEST_F(ResourcesTemplates, ATemplateChangedOnDiskIsReadAfresh) {
  test_support::TempAssetRoot root;
  root.Write("Weapons/Sword.json", R"({"name": "Sword"})");
  ASSERT_NE(engine::Templates::Instantiate(std::string("Weapons/Sword")), nullptr);
  engine::GameObject* again = engine::Templates::Instantiate(std::string("Weapons/Sword"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), "Sword");
  root.Write("Weapons/Sword.json", R"({"name": "Sabre"})");
  engine::GameObject* changed = engine::Templates::Instantiate(std::string("Weapons/Sword"));
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->name(), "Sabre");
  root.Write("Weapons/Sword.json", R"({"name": )");
  Lines lines;
  EXPECT_EQ(engine::Templates::Instantiate(std::string("Weapons/Sword")), nullptr);  // broken now: not the kept one
  EXPECT_EQ(lines.errors.size(), 1u);
}

// The kept document is trusted by the file's stamp: a file whose time and size stand still (well
// before it was read) is not read again, even when its bytes were swapped behind the stamp; a new
// modification time has it read and parsed afresh.
TEST_F(ResourcesTemplates, AnUnchangedFileStampServesTheParsedTemplateWithoutReadingIt) {
  namespace fs = std::filesystem;
  test_support::TempAssetRoot root;
  const fs::path file = root.path() / "Weapons/Axe.json";
  const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  root.Write("Weapons/Axe.json", R"({"name": "Axe"})");
  fs::last_write_time(file, old);
  ASSERT_EQ(engine::Templates::Instantiate(std::string("Weapons/Axe"))->name(), "Axe");
  root.Write("Weapons/Axe.json", R"({"name": "Adz"})");  // same size, stamp put back
  fs::last_write_time(file, old);
  EXPECT_EQ(engine::Templates::Instantiate(std::string("Weapons/Axe"))->name(), "Axe") << "served without a read";
  fs::last_write_time(file, old + std::chrono::minutes(1));
  EXPECT_EQ(engine::Templates::Instantiate(std::string("Weapons/Axe"))->name(), "Adz") << "a new stamp is read";
  root.Remove("Weapons/Axe.json");
  Lines lines;
  EXPECT_EQ(engine::Templates::Instantiate(std::string("Weapons/Axe")), nullptr) << "a removed file is not served";
  EXPECT_EQ(lines.errors.size(), 1u);
}

TEST_F(ResourcesTemplates, AKeptTemplateIsNotReadAgainButFollowsAFreshParse) {
  test_support::TempAssetRoot root;
  Lines lines;
  EXPECT_EQ(engine::Templates::InstantiateKept(std::string("Weapons/Bow")), nullptr);  // missing: nothing kept
  root.Write("Weapons/Bow.json", R"({"name": "Bow"})");
  ASSERT_NE(engine::Templates::InstantiateKept(std::string("Weapons/Bow")), nullptr);
  root.Write("Weapons/Bow.json", R"({"name": "Sling"})");
  engine::GameObject* kept = engine::Templates::InstantiateKept(std::string("Weapons/Bow"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name(), "Bow");  // the document parsed first, without reading the file
  engine::GameObject* fresh = engine::Templates::Instantiate(std::string("Weapons/Bow"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name(), "Sling");
  root.Remove("Weapons/Bow.json");
  engine::GameObject* after = engine::Templates::InstantiateKept(std::string("Weapons/Bow"));
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->name(), "Sling");  // the newest parse is the one kept
  EXPECT_EQ(lines.errors.size(), 1u);
}

// The documents kept are the working set of the last two scenes (a home and a battle): one that no
// object was built from during two whole scenes is forgotten as the next loads, and read again
// when asked for; one built from in every scene, or in the one before the last, is kept.
TEST_F(ResourcesTemplates, ATemplateUnusedForTwoScenesIsForgottenAndReadAgain) {
  test_support::TempAssetRoot root;
  engine().RegisterScene("Somewhere", [] {});
  for (const char* name : {"Bat", "Rat", "Owl"})
    root.Write(std::string("Monsters/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
  auto kept = [](const char* name) {
    engine::GameObject* o = engine::Templates::InstantiateKept(std::string("Monsters/") + name);
    return o ? o->name() : std::string("(none)");
  };
  for (const char* name : {"Bat", "Rat", "Owl"}) ASSERT_EQ(kept(name), name);
  for (const char* name : {"Bat", "Rat", "Owl"})
    root.Write(std::string("Monsters/") + name + ".json", R"({"name": "New"})");
  for (int scene = 1; scene <= 3; ++scene) {
    engine().LoadSceneImmediate("Somewhere");
    EXPECT_EQ(kept("Rat"), "Rat") << "built from in every scene: kept, scene " << scene;
    if (scene == 2) {
      EXPECT_EQ(kept("Owl"), "Owl") << "unused in one scene only: kept";
    }
  }
  EXPECT_EQ(kept("Bat"), "New") << "unused for two scenes: read again";
  EXPECT_EQ(kept("Owl"), "Owl");
}

}  // namespace

// A member read by kind: the value when it has the field's kind and fits it, else the fallback
// with one error naming the member (nlohmann's value() throws on a wrong kind and casts an
// out-of-range number without a word).
TEST(Resources, AMemberIsReadByItsKindOrFallsBackWithAnError) {
  const auto doc = nlohmann::json::parse(R"({"half": 2.5, "big": 1e10, "huge": 1e39, "many": 3000000000,
      "minus": -1, "text": "5", "one": 1, "flag": true})");
  std::vector<std::string> errors;
  auto previous = engine::Console::SetSink([&](engine::LogLevel, std::string_view text) { errors.emplace_back(text); });
  const struct {
    std::function<bool()> read;  // true when the read gave what it should
    const char* error;           // the error it logs, or nullptr
  } cases[] = {
      {[&] { return engine::JsonValue(doc, "half", 7) == 2; }, nullptr},  // whole numbers truncate, as get does
      {[&] { return engine::JsonValue(doc, "flag", false); }, nullptr},
      {[&] { return engine::JsonValue(doc, "one", 0.0f) == 1.0f; }, nullptr},
      {[&] { return engine::JsonValue(doc, "many", int64_t{0}) == 3000000000; }, nullptr},
      {[&] { return engine::JsonValue(doc, "absent", 7) == 7; }, nullptr},
      {[&] { return engine::JsonValue(nlohmann::json::array(), "half", 7) == 7; }, nullptr},
      {[&] { return engine::JsonValue(doc, "big", 7) == 7; }, "JSON data: \"big\" is out of range: 10000000000.0"},
      {[&] { return engine::JsonValue(doc, "many", 7) == 7; }, "JSON data: \"many\" is out of range: 3000000000"},
      {[&] { return engine::JsonValue(doc, "minus", 7u) == 7u; }, "JSON data: \"minus\" is out of range: -1"},
      {[&] { return engine::JsonValue(doc, "huge", 7.0f) == 7.0f; }, "JSON data: \"huge\" is out of range: 1e+39"},
      {[&] { return engine::JsonValue(doc, "text", 7) == 7; }, "JSON data: \"text\" must be a whole number, not \"5\""},
      {[&] { return engine::JsonValue(doc, "one", false) == false; }, "JSON data: \"one\" must be true or false, not 1"},
      {[&] { return engine::JsonValue(doc, "flag", "x") == "x"; }, "JSON data: \"flag\" must be a text, not true"},
  };
  for (const auto& c : cases) {
    errors.clear();
    EXPECT_TRUE(c.read()) << (c.error ? c.error : "");
    EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
  // The render components' readers refuse a number no float holds (it arrived as infinity).
  float f = 3;
  engine::Vec2 v{1, 2};
  EXPECT_FALSE(engine::ReadFloatField(doc, "huge", f));
  EXPECT_FALSE(engine::ReadVec2Field(doc, "huge", v));
  EXPECT_TRUE(engine::ReadFloatField(doc, "half", f));
  EXPECT_EQ(f, 2.5f);
  EXPECT_EQ(v, (engine::Vec2{1, 2}));
  {
    const engine::JsonValueScope scope("Template", "ui/Page.json", "Slider", "Knob");
    errors.clear();
    engine::JsonValue(doc, "text", 0.0f);
    EXPECT_EQ(errors, (std::vector<std::string>{"Template ui/Page.json: Slider on Knob: \"text\" must be a number, not \"5\""}));
  }
  engine::Console::SetSink(previous);
}
