// Every chapter the chapter select page lists can be played as itself: chapter c plays battle row
// c + 1 (no clamping to the table's last row), whose map template, chapter box row and monster rows
// with their templates all exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/chapter_data.h"
#include "battle/monster_data.h"
#include "home/chapter_box_data.h"
#include "home/map_data.h"
#include "home_pages/home_chapter_check_page.h"

namespace {

bool AssetExists(const std::string& path) {
  return std::filesystem::exists(std::filesystem::path(GAME_ASSET_ROOT) / (path + ".json"));
}

TEST(ChapterRows, EveryListedChapterHasItsBattleRowMapBoxAndMonsters) {
  using home_pages::HomeChapterCheckPage;
  const auto& battleRows = battle::ChapterDataConfig::Instance().All();
  int listed = 0;
  for (int mapRow = HomeChapterCheckPage::kFirstMapRow; mapRow <= HomeChapterCheckPage::kLastMapRow; ++mapRow) {
    const home::MapData* map = nullptr;
    if (!home::MapDataConfig::Instance().TryGetConfigByID(mapRow, map)) continue;
    ++listed;
    const int chapter = mapRow - 1;  // the strip's chapter number, and the selection it stores
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    ASSERT_LT(static_cast<size_t>(chapter), battleRows.size()) << "the chapter would replay the table's last row";
    const battle::ChapterData* row = battle::ChapterDataConfig::Instance().GetByPosition(chapter);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->IntID, home_pages::ChapterTableID(chapter));
    EXPECT_TRUE(AssetExists("GameMaps/GameMap" + std::to_string(row->IntID - 1)));
    const home::ChapterBoxData* box = nullptr;
    EXPECT_TRUE(home::ChapterBoxDataConfig::Instance().TryGetConfigByID(home_pages::ChapterTableID(chapter), box));
    ASSERT_FALSE(row->Waves.empty());
    for (const battle::WaveData& wave : row->Waves) {
      auto check = [&](int subId) {
        const battle::MonsterData* monster =
            battle::MonsterDataConfig::Instance().GetChapterMonster(row->MonsterChapterID, subId);
        ASSERT_NE(monster, nullptr) << "family " << row->MonsterChapterID << " kind " << subId;
        EXPECT_TRUE(AssetExists(monster->TemplatePath())) << monster->PrefabName;
        if (!monster->BulletResources.empty()) {
          EXPECT_TRUE(AssetExists(monster->BulletResourcePath())) << monster->BulletResources;
        }
      };
      for (const auto& pipeline : wave.Uniform) check(pipeline.MonsterID);
      for (const auto& pipeline : wave.Heap) check(pipeline.MonsterID);
    }
  }
  EXPECT_EQ(listed, 33);
}

}  // namespace
