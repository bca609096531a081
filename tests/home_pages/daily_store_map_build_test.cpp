// The daily store on the home map: its tables show today's daily offers in order, follow the day
// change, and each table's price tag opens the shop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/app.h"
#include "framework/ui_manager.h"
#include "home/daily_shop_data.h"
#include "home/shop_system.h"
#include "home_pages/daily_store_map_build.h"
#include "home_pages/home_shop_ui.h"
#include "home_pages/reward_table.h"
#include "home_ui/home.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/tip_trigger.h"
#include "support/home_page_fixture.h"

namespace {

using home_pages::DailyStoreMapBuild;

class DailyStoreMap : public test_support::HomePageFixture {
 protected:
  void SetUp() override {
    HomePageFixture::SetUp();
    EnterHome();
    auto builds = home->gameObject()->GetComponentsInChildren<DailyStoreMapBuild>(true);
    ASSERT_EQ(builds.size(), 1u);
    store = builds[0];
  }
  home::ShopSystem& shop() { return framework::App::Instance().GetSystem<home::ShopSystem>(); }
  // Every table shows the offer of its index, goods and count, on the strip and on the map.
  void ExpectTablesShow(const std::vector<home::CommodityData>& offers) {
    ASSERT_EQ(store->_allRewardTables.size(), offers.size()) << "one table per daily offer";
    for (size_t i = 0; i < offers.size(); ++i) {
      home_pages::RewardTable* table = store->_allRewardTables[i];
      EXPECT_EQ(table->Reward().GoodsID, offers[i].GoodsID) << "table " << i;
      EXPECT_EQ(table->Reward().Count, offers[i].Number) << "table " << i;
      EXPECT_EQ(table->Data.GoodsID, offers[i].GoodsID) << "table " << i;
    }
  }
  static std::vector<int> Goods(const std::vector<home::CommodityData>& offers) {
    std::vector<int> out;
    for (const auto& o : offers) out.push_back(o.GoodsID);
    return out;
  }
  DailyStoreMapBuild* store = nullptr;
};

TEST_F(DailyStoreMap, TablesShowTodaysOffersInOrderAndOnTheMap) {
  ASSERT_TRUE(store->gameObject()->activeInHierarchy()) << "the shop building stands";
  ExpectTablesShow(home::DailyShopDataConfig::Instance().GetDailyShopData());
  // The goods strip is a UI row; the map shows the offer's icon on the table's own sprite.
  auto* icon = home_ui::FindNode(store->_allRewardTables[1]->gameObject(), "_goodsIcon")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(icon->sprite(), nullptr);
  EXPECT_TRUE(icon->sprite()->hasImage()) << "the strip's icon picture, not the template's placeholder";
}

TEST_F(DailyStoreMap, TheOffersChangeWithTheDay) {
  const std::vector<int> first = Goods(home::DailyShopDataConfig::Instance().GetDailyShopData());
  bool changed = false;
  for (int day = 0; day < 20 && !changed; ++day) {
    shop().CrossDayHandle();
    StepFrames(1);
    const auto today = home::DailyShopDataConfig::Instance().GetDailyShopData();
    ExpectTablesShow(today);
    changed = Goods(today) != first;
  }
  EXPECT_TRUE(changed) << "twenty days drew the same store";
}

TEST_F(DailyStoreMap, ANewVisitDrawsTheNewDaysStore) {
  shop().DailyShopRandomID->Value(-1);  // the day changed while away from the home
  EnterHome();
  auto builds = home->gameObject()->GetComponentsInChildren<DailyStoreMapBuild>(true);
  ASSERT_EQ(builds.size(), 1u);
  store = builds[0];
  EXPECT_NE(shop().DailyShopRandomID->Value(), -1) << "drawn on the building's first frame";
  ExpectTablesShow(home::DailyShopDataConfig::Instance().GetDailyShopData());
}

TEST_F(DailyStoreMap, TappingATablesTagOpensTheShop) {
  auto* tag = home_ui::FindNode(store->_allRewardTables[2]->gameObject(), "_shopGet")->GetComponent<home_ui::TipTrigger>();
  ASSERT_NE(tag, nullptr);
  tag->RayClick();
  StepFrames(2);
  EXPECT_NE(Opened<home_pages::HomeShopUI>(framework::UIName::HomeShopUI), nullptr);
}

}  // namespace
