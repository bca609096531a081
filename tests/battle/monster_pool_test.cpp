/*
 * Checks two things: finding monster rows by chapter and sub id in a small table written to a
 * temporary asset root, and a pool that hands out monsters by row id. The pool test depends on its
 * order: a request before Init, then Init with one template and a list of living monsters, then
 * requests beyond the initial capacity. The table is a shared instance, so its test frees it
 * before and after use.
 */
#include "battle/monster_pool.h"

#include <gtest/gtest.h>

#include "battle/console_capture.h"
#include "battle/monster_data.h"
#include "support/engine_fixture.h"
#include "support/temp_asset_root.h"

namespace {

using battle::Monster;
using battle::MonsterDataConfig;
using battle::MonsterPool;

framework::ObjectTemplate MonsterTemplate() {
  return framework::ObjectTemplate::FromFactory("TestMonster", [] {
    auto* o = engine::GameObject::Create("TestMonster");
    o->AddComponent<Monster>();
    return o;
  });
}

class MonsterPoolTest : public test_support::EngineFixture {};

TEST_F(MonsterPoolTest, TableFindsRowsByChapterAndSubId) {
  test_support::TempAssetRoot assets;
  // Makes the Instance() call below load the rows written here, even if an earlier test had
  // already loaded the table.
  MonsterDataConfig::FreeInstance();
  assets.Write("config/MonsterDataConfig_B.json", R"([
    {"IntID": 101, "Chapter": 1, "ChapterSubID": 1, "Type": 1, "PrefabName": "Slime"},
    {"IntID": 102, "Chapter": 1, "ChapterSubID": 2, "Type": 2, "PrefabName": "King"},
    {"IntID": 201, "Chapter": 2, "ChapterSubID": 1, "Type": 3, "PrefabName": "Tree"}])");
  const MonsterDataConfig& table = MonsterDataConfig::Instance();
  ASSERT_EQ(table.GetDataByChapter(1).size(), 2u);
  EXPECT_TRUE(table.GetDataByChapter(9).empty());
  const battle::MonsterData* king = table.GetChapterMonster(1, 2);
  ASSERT_NE(king, nullptr);
  EXPECT_EQ(king->IntID, 102);
  EXPECT_TRUE(king->IsBoss());
  EXPECT_EQ(king->TemplatePath(), "Monsters/King");
  // Sub id 2 exists only in chapter 1, so both keys have to match.
  EXPECT_EQ(table.GetChapterMonster(2, 2), nullptr);
  MonsterDataConfig::FreeInstance();
}

TEST_F(MonsterPoolTest, HandsOutMonstersByRowIdOnlyAfterInit) {
  auto* pool = engine::GameObject::Create("MonsterPool")->AddComponent<MonsterPool>();
  // Set before Init, which fills each pool with this many objects up front.
  pool->InitialCapacity = 2;
  {
    battle_test::ConsoleCapture log;
    EXPECT_EQ(pool->CreateObject(101), nullptr);
    EXPECT_EQ(log.Count("Pool not init."), 1);
  }
  std::vector<Monster*> alive;
  pool->Init({{101, MonsterTemplate(), nullptr}}, &alive);
  ASSERT_NE(pool->GetPool(101), nullptr);
  EXPECT_EQ(pool->GetPool(101)->GetObjectList().size(), 2u);
  EXPECT_EQ(pool->CreateObject(999), nullptr);

  Monster* a = pool->CreateObject(101);
  Monster* b = pool->CreateObject(101);
  Monster* c = pool->CreateObject(101);  // the pool grows when it runs dry
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  // Two prebuilt objects plus one made for the third request.
  EXPECT_EQ(pool->GetPool(101)->InstantiatedCount(), 3);
  EXPECT_EQ(a->transform()->parent()->gameObject()->name(), "101");

  // Init received the address of this vector, so a later assignment shows through at once; c was
  // handed out but is not listed, so it is not reported.
  alive = {b, a};
  EXPECT_EQ(pool->GetAllAliveMonsters(), (std::vector<Monster*>{b, a}));
}

}  // namespace
