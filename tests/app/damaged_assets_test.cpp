// The game run on a damaged copy of its own assets/: each row is one damage, the error the run
// must log, and where the run must still get to. No damage may end the run early (an exception
// escaping to terminate, a stack overflow) or hold it (an endless crowd, a pool of a billion).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/preference_store.h"
#include "engine/sanitizer.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
json ReadJson(const fs::path& file) { return json::parse(ReadText(file)); }
void WriteJson(const fs::path& file, const json& doc) { WriteText(file, doc.dump(1)); }

// Replaces the first occurrence of `from` in a file, which must hold it.
void ReplaceIn(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = ReadText(file);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  WriteText(file, text.replace(at, from.size(), to));
}

// A row of a table (a JSON list of objects) by its IntID.
json& Row(json& table, int id) {
  for (json& row : table)
    if (row.value("IntID", 0) == id) return row;
  ADD_FAILURE() << "no row " << id;
  return table;
}

struct GameRun {
  int status = -1;
  std::string out;
};

GameRun RunGame(const fs::path& assets, const fs::path& data, const std::string& args) {
  // The runs' own cut: the address sanitizer's build runs the crowded cases many times slower.
  const std::string limit = engine::kAddressSanitizer ? "600" : "120";
  const std::string command = "GAME_NETWORK=online SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout " + limit + " '" +
                              std::string(GAME_EXECUTABLE) + "' --headless --seed 1 --assets '" + assets.string() +
                              "' --data-dir '" + data.string() + "' " + args + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
  run.status = pclose(pipe);
  return run;
}

// A saved game with the first chapter won: the run boots into the home.
void SavedAtHome(const fs::path& data) {
  engine::PreferenceStore store;
  ASSERT_TRUE(store.Open(engine::PreferenceStore::DefaultPath(data.string())));
  store.SetInt("PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1);
  store.Close();
}

TEST(DamagedAssets, EachDamageIsLoggedAndTheRunGoesOn) {
  const fs::path source = GAME_ASSET_ROOT;
  const struct {
    const char* name;
    std::function<void(const fs::path& assets)> damage;
    bool atHome;              // boot a saved game (else a fresh one, straight into the first battle)
    std::string args;         // how long and how the run plays
    std::string error;        // the logged error
    std::string visited;      // where the run must have been
  } cases[] = {
      {"a template field of the wrong type",
       [](const fs::path& a) { ReplaceIn(a / "ui/HomeHallUI.json", "\"name\": \"HomeHallUI\"", "\"name\": 5"); },
       true, "--frames 600", "\"name\" must be a text, not 5", "visited=FirstScene,Loading,Home"},
      {"a number literal out of range",
       [](const fs::path& a) { ReplaceIn(a / "config/MonsterDataConfig_B.json", "\"HP\": 7,", "\"HP\": 1e400,"); },
       false, "--frames 600", "MonsterDataConfig_B.json: invalid JSON", "visited=FirstScene,Loading,InGame"},
      {"a template nested 20,000 levels deep",
       [](const fs::path& a) {
         // Written as text: a document this deep would overflow the stack of the test's own writer.
         std::string deep;
         for (int i = 0; i < 20000; ++i) deep += R"({"name":"Level","children":[)";
         deep += R"({"name":"Leaf"})";
         for (int i = 0; i < 20000; ++i) deep += "]}";
         json page = ReadJson(a / "ui/HomeHallUI.json");
         page["children"].push_back("DEEP-CHILD");
         WriteJson(a / "ui/HomeHallUI.json", page);
         ReplaceIn(a / "ui/HomeHallUI.json", "\"DEEP-CHILD\"", deep);
       },
       true, "--frames 600", "nested more than 64 levels deep", "visited=FirstScene,Loading,Home"},
      {"a pool that asks for two billion copies",
       [](const fs::path& a) {
         ReplaceIn(a / "BattlePool/BattlePools.json", "\"InitialCapacity\": 96", "\"InitialCapacity\": 2000000000");
       },
       false, "--frames 600", "asks for 2000000000 copies at the start", "visited=FirstScene,Loading,InGame"},
      {"a goods row the battle's win pays is missing",
       [](const fs::path& a) {
         json goods = ReadJson(a / "config/GoodsConfig.json");
         goods.erase(std::remove_if(goods.begin(), goods.end(), [](const json& r) { return r.value("IntID", 0) == 107; }),
                     goods.end());
         WriteJson(a / "config/GoodsConfig.json", goods);
       },
       false, "--autoplay --speed 8 --seconds 1200", "cannot be granted: Goods 107 has no row",
       "visited=FirstScene,Loading,InGame,Home,InGame"},
      {"a splitter that splits into fifty of its own kind",
       [](const fs::path& a) {
         json skills = ReadJson(a / "config/MonsterSkillDataConfig.json");
         Row(skills, 2)["SpawnID"] = 6;
         Row(skills, 2)["Parameters"] = {50};
         WriteJson(a / "config/MonsterSkillDataConfig.json", skills);
       },
       false, "--autoplay --speed 8 --seconds 300", "the most a battle holds", "visited=FirstScene,Loading,InGame"},
      {"a monster body with a velocity beyond a float and an offset in words",
       [](const fs::path& a) {
         // The velocity crashed the first battle's pool (its error was written on an object not yet
         // built); the offset used to cost the collider's later fields as well.
         ReplaceIn(a / "Monsters/SlimeNormal.json", "\"drag\": 0", "\"drag\": 0, \"velocity\": [1e39, 0]");
         ReplaceIn(a / "Monsters/SlimeNormal.json", "\"radius\": 0.37,", "\"offset\": \"centre\", \"radius\": 0.37,");
       },
       false, "--frames 600",
       "Template SlimeNormal: Rigidbody2D on SlimeNormal: \"velocity\" must be [x, y], not [1e+39,0]",
       "visited=FirstScene,Loading,InGame"},
      {"a member nested 300,000 levels deep",
       [](const fs::path& a) {  // the error's own dump of it recursed once per level
         ReplaceIn(a / "Monsters/SlimeNormal.json", "\"drag\": 0", "\"drag\": " + std::string(300000, '[') + std::string(300000, ']'));
       },
       false, "--frames 600", "Template Monsters/SlimeNormal: values nested more than 512 levels deep are left out",
       "visited=FirstScene,Loading,InGame"},
      {"a position in words on a monster the icon sheet draws",
       [](const fs::path& a) {  // the sheet read it unchecked: the exception ended the program
         ReplaceIn(a / "Monsters/SlimeNormal.json", "\"name\": \"Body\",\n   \"position\": [\n    0,",
                   "\"name\": \"Body\",\n   \"position\": [\n    \"left\",");
       },
       false, "--icons '$DATA/icons.png'", "Icon sheet: \"position\" of Body must be [x, y], not [\"left\",0]", ""},
      {"an icon far larger than an icon",
       [](const fs::path& a) {
         std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">";
         while (svg.size() < 600 * 1024) svg += "<path d=\"M1 1h510v510H1z\"/>";
         WriteText(a / "icons/Hud/coin.svg", svg + "</svg>");
       },
       true, "--frames 600 --screenshot '$DATA/shot.png'", "more than an icon may be", "visited=FirstScene,Loading,Home"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir assets, data;
    fs::copy(source, assets.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.damage(assets.path());
    if (c.atHome) SavedAtHome(data.path());
    std::string args = c.args;
    if (const size_t at = args.find("$DATA"); at != std::string::npos) args.replace(at, 5, data.str());
    const GameRun run = RunGame(assets.path(), data.path(), args);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.out.substr(0, 4000);
    EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out.substr(0, 4000);
    EXPECT_NE(run.out.find(c.visited), std::string::npos) << run.out.substr(run.out.size() > 2000 ? run.out.size() - 2000 : 0);
  }
}

}  // namespace
