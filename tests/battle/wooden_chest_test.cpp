// Wooden chests: hits, breaking once, the drops of each kind.
#include <gtest/gtest.h>

#include "battle/in_game_tip_text_ui.h"
#include "battle/pickups.h"
#include "battle/wooden_chest.h"
#include "engine/physics/collider2d.h"
#include "support/battle_fixture.h"

namespace {

using battle::WoodenChest;
using battle::WoodenChestDropGoods;
using nlohmann::json;

json Object(const char* type, json extra = json::array()) {
  // The double braces make a JSON object out of one key and value pair. A single pair of braces
  // would give a two-element array.
  json components = {{{"type", type}}, test_support::BattleFixture::TriggerCircle(0.3f)};
  for (auto& c : extra) components.push_back(c);
  return {{"name", type}, {"components", components}};
}

class WoodenChestTest : public test_support::BattleFixture {
 protected:
  // The pools are made before any test places a chest, because chests, pickups and hit texts are
  // looked up there by name.
  void SetUp() override {
    BattleFixture::SetUp();
    json tip = {{"name", "Tip"}, {"components", {{{"type", "WorldText"}}, {{"type", "TipsText"}}}}};
    MakePools({{"WoodenChest", Object("WoodenChest"), 2},
               {"HeartText", tip, 4},
               {"SupplyStone", Object("SupplyStone"), 2},
               {"CoinStone", Object("CoinStone"), 2},
               {"MagnetStone", Object("MagnetStone"), 2}});
    engine::GameObject::Create("Tips")->AddComponent<battle::InGameTipTextUI>();
  }

  // The callback captures the fixture and counts its calls in removed_. The place (2, 1) is where
  // the drop distance is measured from later on.
  WoodenChest* Place(WoodenChestDropGoods goods, int hp = 50) {
    WoodenChest* chest = battle::InGamePoolAbstractObject::Create<WoodenChest>();
    chest->transform()->setPosition({2, 1});
    chest->SetData(goods, hp, [this] { ++removed_; });
    return chest;
  }

  // Objects at rest stay in the pool as inactive children, so only the active ones are in use.
  int Active(const char* pool) {
    int n = 0;
    for (engine::Transform* c : battle::InGamePoolManager::Instance()->GetRootTransform(pool)->children()) {
      n += c->gameObject()->activeSelf() ? 1 : 0;
    }
    return n;
  }

  // Stays 0 while the chest spins away and becomes 1 once it is back in its pool.
  int removed_ = 0;
};

TEST_F(WoodenChestTest, BreaksOnTheHitThatEmptiesItAndDropsOnce) {
  WoodenChest* chest = Place(WoodenChestDropGoods::Coin02);
  chest->Heart(30, false);
  EXPECT_EQ(chest->CurrentHp(), 20);
  EXPECT_FALSE(chest->IsBroken());
  EXPECT_EQ(Active("HeartText"), 1);
  chest->Heart(30, true);
  // 20 - 30 would be -10, so the remaining health stops at 0.
  EXPECT_EQ(chest->CurrentHp(), 0);
  EXPECT_TRUE(chest->IsBroken());
  // The collider goes off with the breaking hit itself, while the object is still active for its
  // spin.
  EXPECT_FALSE(chest->gameObject()->GetComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(Active("CoinStone"), 1);
  chest->Heart(30, false);  // while it disappears: nothing more
  EXPECT_EQ(Active("CoinStone"), 1);
  // One text for each of the first two hits and none for the third. No time passes between them,
  // so the earlier texts are still up.
  EXPECT_EQ(Active("HeartText"), 2);
  StepSeconds(0.4f);
  EXPECT_TRUE(chest->gameObject()->activeSelf());
  EXPECT_EQ(removed_, 0);
  // 0.4 + 0.5 = 0.9 s in all, just past the end of the spin.
  StepSeconds(0.5f);
  EXPECT_FALSE(chest->gameObject()->activeSelf());  // back in its pool after the 0.8 s spin
  EXPECT_EQ(removed_, 1);
  // The coins land 0.3 around the chest and are worth the chest's kind.
  battle::CoinStone* coin = nullptr;
  for (engine::Transform* c : battle::InGamePoolManager::Instance()->GetRootTransform("CoinStone")->children()) {
    if (c->gameObject()->activeSelf()) coin = c->gameObject()->GetComponent<battle::CoinStone>();
  }
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->AddCoinValue, 100);
  // The small extra allows for float rounding when the coin lands right on the radius.
  EXPECT_LE((coin->transform()->position() - engine::Vec2{2, 1}).Length(), 0.3f + 1e-4f);
}

TEST_F(WoodenChestTest, EachKindDropsItsPickup) {
  struct Case {
    WoodenChestDropGoods goods;
    const char* pool;
    // Compared only if the drop is a CoinStone, as big is only for a SupplyStone. The 0 and false
    // of the other rows are fillers.
    int coins;
    bool big;
  };
  const Case cases[] = {{WoodenChestDropGoods::SmallApple, "SupplyStone", 0, false},
                        {WoodenChestDropGoods::BigApple, "SupplyStone", 0, true},
                        {WoodenChestDropGoods::Coin01, "CoinStone", 50, false},
                        {WoodenChestDropGoods::Coin03, "CoinStone", 150, false},
                        {WoodenChestDropGoods::Magnet, "MagnetStone", 0, false}};
  for (const Case& c : cases) {
    // Takes back the chest and the drop of the previous case. Without it the second apple would
    // make the count 2.
    battle::InGamePoolManager::Instance()->FreeAll();
    Place(c.goods)->Heart(999, false);
    EXPECT_EQ(Active(c.pool), 1) << static_cast<int>(c.goods);
    for (engine::Transform* t : battle::InGamePoolManager::Instance()->GetRootTransform(c.pool)->children()) {
      // A resting object may still hold the values of an earlier case, so it must not be compared.
      if (!t->gameObject()->activeSelf()) continue;
      if (auto* coin = t->gameObject()->GetComponent<battle::CoinStone>()) {
        EXPECT_EQ(coin->AddCoinValue, c.coins);
      }
      if (auto* stone = t->gameObject()->GetComponent<battle::SupplyStone>()) {
        EXPECT_EQ(stone->IsBig, c.big);
      }
    }
  }
  battle::InGamePoolManager::Instance()->FreeAll();
  Place(static_cast<WoodenChestDropGoods>(9))->Heart(999, false);  // an unknown kind drops nothing
  // Counts cannot be negative, so a sum of 0 means that each of the three pools is idle.
  EXPECT_EQ(Active("SupplyStone") + Active("CoinStone") + Active("MagnetStone"), 0);
}

}  // namespace
