// The icons the game's data names: every icon field of the config tables has its picture under
// assets/icons/, one table never draws two different names with the same picture, every icon sprite
// a template draws has its picture, and every icon of the icon list is a picture the engine can draw.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/svg_image.h"
#include "engine/resources.h"

namespace {

namespace fs = std::filesystem;

// Every string a field whose name ends in "Icon" holds, anywhere in the document, by field name.
void CollectIcons(const nlohmann::json& j, std::map<std::string, std::set<std::string>>& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      const bool icon = key.size() >= 4 && key.compare(key.size() - 4, 4, "Icon") == 0;
      if (icon && value.is_string()) out[key].insert(value.get<std::string>());
      else if (icon && value.is_array())
        for (const auto& v : value)
          if (v.is_string()) out[key].insert(v.get<std::string>());
      if (!icon) CollectIcons(value, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) CollectIcons(v, out);
  }
}

TEST(IconsData, EveryIconOfTheTablesHasItsOwnPicture) {
  const fs::path config = engine::Resources::Root() / "config";
  int tablesWithIcons = 0;
  for (const auto& entry : fs::directory_iterator(config)) {
    if (entry.path().extension() != ".json") continue;
    const std::string table = entry.path().stem().string();
    auto doc = engine::Resources::LoadJson("config/" + table);
    ASSERT_TRUE(doc) << table;
    std::map<std::string, std::set<std::string>> fields;
    CollectIcons(*doc, fields);
    if (!fields.empty()) ++tablesWithIcons;
    for (const auto& [field, names] : fields) {
      std::map<std::string, std::string> byPicture;  // file content -> the first name drawn with it
      for (const std::string& name : names) {
        ASSERT_TRUE(engine::IconExists(name)) << table << "." << field << " names " << name << " without a picture";
        const auto svg = engine::Resources::ReadText(engine::IconPath(name));
        ASSERT_TRUE(svg);
        const auto [it, fresh] = byPicture.emplace(*svg, name);
        EXPECT_TRUE(fresh) << table << "." << field << ": " << name << " and " << it->second << " share one picture";
      }
    }
  }
  EXPECT_GE(tablesWithIcons, 8);  // weapons, props, stats, level-ups, goods, equipment, chapters, ...
}

TEST(IconsData, EveryListedIconIsADrawablePicture) {
  auto index = engine::Resources::LoadJson("icons/index.json");
  ASSERT_TRUE(index && index->is_array() && !index->empty());
  std::set<std::string> groups;
  for (const auto& row : *index) {
    const std::string name = row.value("Name", "");
    groups.insert(row.value("Group", ""));
    auto image = engine::RasterizeSvg(engine::IconPath(name), 48, 48);
    ASSERT_TRUE(image) << name;
    int opaque = 0;
    for (uint32_t p : image->pixels()) opaque += (p >> 24) > 128;
    EXPECT_GT(opaque, 40) << name << " draws next to nothing";
    EXPECT_LT(opaque, 48 * 48) << name << " fills its whole square";
  }
  for (const char* g : {"Weapons", "Props", "Equip", "Goods", "Heroes", "Monsters", "MonsterKinds", "Towers",
                        "Buildings", "Hud"})
    EXPECT_TRUE(groups.count(g)) << g;
}

// Every icon sprite a template, scene or dialog of assets/ draws, by file.
void CollectSpriteIcons(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    if (j.value("shape", "") == "icon") out.insert(j.value("icon", ""));
    for (const auto& [key, value] : j.items()) CollectSpriteIcons(value, out);
  } else if (j.is_array()) {
    for (const auto& v : j) CollectSpriteIcons(v, out);
  }
}

TEST(IconsData, EveryIconSpriteOfTheTemplatesHasItsPicture) {
  const fs::path root = engine::Resources::Root();
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    fs::path relative = fs::relative(entry.path(), root);
    if (*relative.begin() == "config" || *relative.begin() == "icons") continue;  // checked above
    const std::string name = relative.replace_extension().generic_string();
    auto doc = engine::Resources::LoadJson(name);
    if (!doc) continue;  // not a document the game loads as JSON
    std::set<std::string> icons;
    CollectSpriteIcons(*doc, icons);
    for (const std::string& icon : icons) EXPECT_TRUE(engine::IconExists(icon)) << name << " draws " << icon << " without a picture";
  }
}

TEST(IconsData, AnIconSpriteIsItsWhitePictureRingedDark) {
  auto sprite = engine::Sprite::FromIcon("Weapons/pistol", 64);
  ASSERT_TRUE(sprite);
  const auto& image = sprite->image();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 64);
  int white = 0, dark = 0;
  for (uint32_t p : image->pixels()) {
    const engine::Color c = engine::Image::Unpack(p);
    if (c.a > 0.8f && c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
    if (c.a > 0.5f && c.r < 0.2f) ++dark;
  }
  EXPECT_GT(white, 200);
  EXPECT_GT(dark, 50);
  EXPECT_FALSE(engine::Sprite::FromIcon("Weapons/no_such_weapon"));
  EXPECT_FALSE(engine::Sprite::FromIcon("../config/GoodsConfig"));
}

}  // namespace
