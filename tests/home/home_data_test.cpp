// The home's tables load without complaints and their references hold: every goods, hero, special
// action, equipment and text a row names exists, in English and in Chinese.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "battle/special_action_data.h"
#include "framework/character_grow_data.h"
#include "framework/goods_config.h"
#include "home/chapter_box_data.h"
#include "home/character_base_data.h"
#include "home/character_data.h"
#include "home/equip_data.h"
#include "home/function_open_data.h"
#include "home/map_data.h"
#include "home/patrol_data.h"
#include "home/player_level_data.h"
#include "home_fixture.h"

namespace {

std::set<std::string> Tags(const std::string& language) {
  std::ifstream file(std::string(GAME_ASSET_ROOT) + "/strings/strings-" + language + ".xml");
  std::stringstream text;
  text << file.rdbuf();
  const std::string content = text.str();
  std::set<std::string> tags;
  static const std::regex name(R"re(<string name="([^"]+)")re");
  for (auto it = std::sregex_iterator(content.begin(), content.end(), name); it != std::sregex_iterator(); ++it)
    tags.insert((*it)[1]);
  return tags;
}

class HomeData : public home_test::HomeFixture {};

TEST_F(HomeData, TablesLoadAndTheirReferencesHold) {
  home_test::ConsoleLines console;
  const auto& goods = framework::GoodsConfig::Instance();
  const std::set<std::string> en = Tags("en");
  const std::set<std::string> cn = Tags("cn");
  const auto hasText = [&](const std::string& tag) {
    EXPECT_TRUE(en.count(tag)) << tag;
    EXPECT_TRUE(cn.count(tag)) << tag;
  };
  const auto hasGoods = [&](const framework::RewardData& r) {
    EXPECT_NE(goods.GetConfigByID(r.GoodsID), nullptr) << r.GoodsID;
    EXPECT_GT(r.Count, 0) << r.GoodsID;
  };

  for (const auto& row : home::CharacterDataConfig::Instance().All()) {
    hasText(row.NameTag);
    if (row.HasTalent()) hasText(row.TalentDesTag);
    for (const auto& cost : row.UpConsume) hasGoods(cost);
    for (const auto& talent : row.TalentList) {
      if (talent.AttID >= 1000) {
        EXPECT_NE(battle::SpecialActionConfig::Instance().GetConfigByID(talent.AttID), nullptr);
      }
    }
  }
  for (const auto& base : home::CharacterBaseDataConfig::Instance().All()) {
    ASSERT_NE(goods.GetConfigByID(base.GoodsID), nullptr);
    EXPECT_EQ(goods.GetConfigByID(base.GoodsID)->ConnectID, base.HeroID);
    EXPECT_EQ(goods.GetConfigByID(base.Piece.GoodsID)->ConnectID, base.HeroID);
  }
  const auto& maps = home::MapDataConfig::Instance();
  EXPECT_EQ(maps.All().size(), 34u);
  for (const auto& row : maps.All()) {
    hasText(row.ChapterNameTag);
    hasText(row.MapIntroTag);
    EXPECT_NE(goods.GetConfigByID(row.ChapterDrwaing), nullptr);
    for (int level : row.ChapterEquipQuality)
      EXPECT_FALSE(home::EquipDataConfig::Instance().GetEquipsByQuality(level).empty()) << level;
  }
  const auto& boxes = home::ChapterBoxDataConfig::Instance();
  int progress = 0;
  for (const auto& box : boxes.ChapterBoxes()) {
    EXPECT_EQ(box.Progress, ++progress) << "one chain without gaps";
    for (const auto& r : box.RewardDatas) hasGoods(r);
  }
  for (int unlocked = 0; unlocked <= 34; ++unlocked)
    EXPECT_NE(home::PatrolDataConfig::Instance().GetConfigByID(unlocked), nullptr) << "a patrol row per chapter count";
  for (const auto& row : home::PlayerUpgradDataConfig::Instance().All())
    for (const auto& r : row.RewardDatas) hasGoods(r);
  for (const auto& row : home::FunctionOpenDataConfig::Instance().All()) hasText(row.NameTag);
  for (const auto& piece : home::EquipDataConfig::Instance().All()) {
    hasText(piece.NameTag);
    hasText(piece.DescribeTag);
    if (!piece.EquipSkillTag.empty()) hasText(piece.EquipSkillTag);
    EXPECT_NE(home::EquipUpgradeDataConfig::Instance().GetDataByTypeAndQualityID(piece.Type, piece.QualityLevel),
              nullptr);
  }
  for (const auto* equip : goods.GetGoodsByType(framework::GoodType::Equip))
    EXPECT_NE(home::EquipDataConfig::Instance().GetConfigByID(equip->IntID), nullptr) << equip->IntID;
  EXPECT_EQ(console.Count(""), 0) << "no table complained";
}

}  // namespace
