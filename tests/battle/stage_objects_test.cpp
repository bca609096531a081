// Ad buildings, the shop trader and wooden chests in a headless run: placing within the cap, the
// trader moved rather than duplicated, the shop opened by touch or by itself, and the chests'
// drop weights.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "battle/fight_flow_monster_spawner.h"
#include "battle/in_game_ad_build_control.h"
#include "battle/in_game_controls.h"
#include "battle/in_game_model.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_shop_npc_control.h"
#include "battle/in_game_wooden_chest_controller.h"
#include "battle/battle_components.h"
#include "engine/random.h"
#include "framework/object_template.h"
#include "support/battle_sides.h"

namespace {

using battle::InGameState;
using battle::WoodenChestDropGoods;
using nlohmann::json;

// The one string serves as both the object's name and its component's type, which is enough for
// tests that only place and count objects.
json Stage(const char* type) { return {{"name", type}, {"components", {{{"type", type}}}}}; }

// A mark that grows from nothing to full size; the length of its animation sets how long a
// placement is held back.
json Mark(float seconds) {
  json animator = {{"type", "Animator"},
                   {"defaultState", "Spawn"},
                   {"states", {{{"name", "Spawn"}, {"length", seconds}, {"tracks", {{"scale", {{0, 0}, {seconds, 1}}}}}}}}};
  return {{"name", "SpawnMark"},
          {"components", {{{"type", "SpriteRenderer"}, {"sprite", "circle"}}, {{"type", "SpawnMark"}}, animator}}};
}

class StageObjectsTest : public test_support::BattleRunFixture {
 protected:
  void SetUp() override {
    BattleRunFixture::SetUp();
    battle::RegisterBattleComponents();
    // The lambda runs when a run is entered, not here, so a test can still set markSeconds_
    // between SetUp and Play.
    OnBuild = [this](battle::BattleSceneParts& parts) {
      std::vector<framework::ObjectPoolInfo> pools = {
          {"ShopNPC", framework::ObjectTemplate::FromDocument(Stage("ShopNPC")), 1},
          {"GameADBuild", framework::ObjectTemplate::FromDocument(Stage("GameADBuild")), 2},
          {"WoodenChest", framework::ObjectTemplate::FromDocument(Stage("WoodenChest")), 2}};
      // Without this pool there is no mark to wait for, and objects appear within the spawning
      // call itself. Most tests here rely on that and count without stepping time.
      if (markSeconds_ > 0) pools.push_back({"SpawnMark", framework::ObjectTemplate::FromDocument(Mark(markSeconds_)), 2});
      parts.Root->AddComponent<battle::InGamePoolManager>(std::move(pools));
    };
  }
  // The run does not reach Playing until a weapon is picked, so the pick belongs to the start of
  // each test.
  void Play() {
    EnterNormal();
    screens().PickWeapon(1);
    ASSERT_EQ(state(), InGameState::Playing);
  }
  int Active(const char* pool) {
    int n = 0;
    // Pooled objects stay children of the pool's root while unused, so counting the children alone
    // would include the spare ones.
    for (engine::Transform* c : battle::InGamePoolManager::Instance()->GetRootTransform(pool)->children()) {
      n += c->gameObject()->activeSelf() ? 1 : 0;
    }
    return n;
  }
  battle::InGameADBuildControl& buildings() { return *game().GetController<battle::InGameADBuildControl>(); }
  battle::InGameShopNPCControl& trader() { return *game().GetController<battle::InGameShopNPCControl>(); }
  battle::InGameWoodenChestController& chests() { return *game().GetController<battle::InGameWoodenChestController>(); }

  // Seconds a spawn mark plays; 0 leaves the mark pool out. It must be set before Play, which
  // builds the pools.
  float markSeconds_ = 0;
};

TEST_F(StageObjectsTest, AdBuildingsOnEvenWavesWithinTheirCap) {
  Play();
  // The parity is that of the index itself: 3 places nothing, 4 does.
  flow().Model->WaveIndex = 3;
  buildings().WaveChangeTrySpawn();
  EXPECT_EQ(Active("GameADBuild"), 0);
  flow().Model->WaveIndex = 4;
  int announced = 0;
  game().Model->OnAdBuildCreate.Add([&](battle::GameADBuild*) { ++announced; });
  // One call more than the cap of 5; the sixth neither places nor announces a building.
  for (int i = 0; i < 6; ++i) buildings().WaveChangeTrySpawn();
  EXPECT_EQ(Active("GameADBuild"), 5);
  EXPECT_EQ(announced, 5);
  EXPECT_EQ(buildings()._existBuildNum, 5);
  // Collecting an ad box (a building's or a monster's) frees one place.
  hero().PickADBox.Invoke();
  EXPECT_EQ(screens().Shown.back(), "ADBox");  // the take phase opens it at once
  buildings().WaveChangeTrySpawn();
  // The pickup lowered the count from 5 to 4 but left the five objects standing, since only the
  // hero's event was raised. One more fits, which makes six active for a count of 5, and the next
  // call is refused again.
  EXPECT_EQ(Active("GameADBuild"), 6);
  buildings().WaveChangeTrySpawn();
  EXPECT_EQ(Active("GameADBuild"), 6);
}

TEST_F(StageObjectsTest, ATraderIsPlacedNearTheHeroMovedNotDuplicatedAndOpensTheShopWhenTouched) {
  bridge().AutoShowShop = false;
  Play();
  flow().Model->WaveTime = 0;
  flow().Model->WaveIndex = 0;
  // Called directly, as if the wave's clock had just run out.
  game().GetController<battle::InGameFinishControl>()->NormalModeTimeout();
  EXPECT_EQ(state(), InGameState::Playing) << "with the switch off the shop waits for the trader";
  ASSERT_NE(trader().Npc(), nullptr);
  battle::ShopNPC* first = trader().Npc();
  // Only the distance is checked, as the direction from the hero is left open.
  EXPECT_NEAR(first->transform()->position().Length(), 2.4f, 1e-3f);  // the hero stands at the origin
  trader().GenerateShopNPC();  // the next wave's end: the same trader moves
  // The same pointer and a single active object together show a move; a second trader taken from
  // the pool would fail one of the two.
  EXPECT_EQ(trader().Npc(), first);
  EXPECT_EQ(Active("ShopNPC"), 1);
  hero().TriggerShopNPC.Invoke();
  EXPECT_EQ(trader().Npc(), nullptr);
  EXPECT_EQ(state(), InGameState::Take);
  EXPECT_EQ(screens().Shown.back(), "Shop");
  // The shop owed since the wave's end has now been shown, so the request must be cleared along
  // with the trader.
  EXPECT_FALSE(game().Model->NeedOpenShop);
}

TEST_F(StageObjectsTest, WithTheAutomaticShopNoTraderIsEverPlaced) {
  // The switch is left at its default here, which is on; the wave's end then opens the shop in the
  // same call.
  Play();
  flow().Model->WaveIndex = 0;
  game().GetController<battle::InGameFinishControl>()->NormalModeTimeout();
  EXPECT_EQ(state(), InGameState::Take);
  EXPECT_EQ(screens().Shown.back(), "Shop");
  EXPECT_EQ(Active("ShopNPC"), 0);
}

TEST_F(StageObjectsTest, NothingIsPlacedWhenTheControllerWasDisabledDuringTheMark) {
  markSeconds_ = 0.5f;
  Play();
  flow().Model->WaveIndex = 2;
  buildings().WaveChangeTrySpawn();
  chests().GenerateWoodenChest();
  EXPECT_EQ(Active("GameADBuild"), 0) << "the mark plays first";
  // One second outlasts the half-second mark, so both objects have been placed by the next check.
  StepSeconds(1.0f);
  EXPECT_EQ(Active("GameADBuild"), 1);
  EXPECT_EQ(Active("WoodenChest"), 1);
  buildings().WaveChangeTrySpawn();
  // The order matters: the building is requested while the controller is enabled, and the
  // controller is off by the time the mark ends.
  buildings().setEnabled(false);
  StepSeconds(1.0f);
  EXPECT_EQ(Active("GameADBuild"), 1);
  // The count rises with the request, not with the placement: 1 for the building that stands and 1
  // for the one that never came.
  EXPECT_EQ(buildings()._existBuildNum, 2) << "the count stays raised";
}

TEST_F(StageObjectsTest, ChestsComeOnTheGeneratorsTimerWithFiftyHealth) {
  Play();
  // Raising the generator's event by hand stands in for its timer, and with no mark pool the chest
  // is there at once.
  flow().GetController<battle::FightFlowMonsterGenerator>()->OnGenerateWoodenChest.Invoke();
  ASSERT_EQ(Active("WoodenChest"), 1);
  for (engine::Transform* c : battle::InGamePoolManager::Instance()->GetRootTransform("WoodenChest")->children()) {
    // Spare chests in the pool are skipped, as only the placed one is expected to have its health
    // set.
    if (c->gameObject()->activeSelf()) {
      EXPECT_EQ(c->gameObject()->GetComponent<battle::WoodenChest>()->CurrentHp(), 50);
    }
  }
}

TEST_F(StageObjectsTest, DropWeightsGrowUntilAMagnetAndStartOver) {
  Play();
  std::vector<battle::WoodenChestData> rows(3);
  rows[0] = {};
  rows[0].IntID = 1, rows[0].OriginWeight = 10, rows[0].UpWeight = 0;
  rows[1].IntID = 3, rows[1].OriginWeight = 10, rows[1].UpWeight = 5;
  rows[2].IntID = 6, rows[2].OriginWeight = 1, rows[2].UpWeight = 2;
  chests().SetRows(rows);
  EXPECT_EQ(chests().Weights(), (std::vector<int>{10, 10, 1}));
  int sawMagnet = 0;
  for (int chest = 0; chest < 200; ++chest) {
    // This has to be a copy, because the draw itself changes the weights.
    const std::vector<int> before = chests().Weights();
    const WoodenChestDropGoods drop = chests().DrawDrop();
    if (drop == WoodenChestDropGoods::Magnet) {
      ++sawMagnet;
      EXPECT_EQ(chests().Weights(), (std::vector<int>{10, 10, 1}));
    } else {
      // Any other drop adds each row's UpWeight: 10, 10, 1 becomes 10, 15, 3 and then 10, 20, 5,
      // until a magnet brings back the starting weights.
      EXPECT_EQ(chests().Weights(), (std::vector<int>{before[0], before[1] + 5, before[2] + 2}));
    }
  }
  // A low bound on purpose, since the draws are random; it also proves that the branch for the
  // reset was really taken.
  EXPECT_GT(sawMagnet, 3);
  // The shipped table: the first chest of a run is more often an apple than a magnet.
  chests().SetRows(battle::WoodenChestConfig::Instance().All());
  std::map<WoodenChestDropGoods, int> first;
  for (int i = 0; i < 500; ++i) {
    // Setting the rows again restores the starting weights, so each of the 500 draws counts as a
    // run's first chest. Without it the growing weights would distort the comparison.
    chests().SetRows(battle::WoodenChestConfig::Instance().All());
    ++first[chests().DrawDrop()];
  }
  // A drop that never came up reads as 0 from the map, so the comparison holds even without a
  // single magnet.
  EXPECT_GT(first[WoodenChestDropGoods::SmallApple], first[WoodenChestDropGoods::Magnet]);
}

}  // namespace
