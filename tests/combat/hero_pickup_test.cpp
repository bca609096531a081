/*
 * Checks how pickups reach the hero and what they give, and how timed buffs run out. Pickups are
 * placed near the hero and physics is synced; the trigger circles then catch them while time is
 * stepped, and a collected object goes inactive. The circles' size follows PickUpRange at 0.004
 * units a point, which decides the offsets used in the tests. Experience and buff timers are also
 * driven directly, without frames, to pin down their exact limits.
 */
#include <gtest/gtest.h>

#include "battle/in_game_static.h"
#include "battle/pickups.h"
#include "combat/buff_module.h"
#include "combat/player_buff_controller.h"
#include "combat/player_pickup.h"
#include "engine/physics/collider2d.h"
#include "support/hero_fixture.h"

namespace {

using battle::InGamePoolAbstractObject;
using engine::Vec2;

class HeroPickupTest : public test_support::HeroFixture {
 protected:
  combat::PlayerDataModel& Data() { return *hero().DataModel; }
  battle::XpStone* Crystal(Vec2 at, float value) {
    battle::XpStone* s = battle::XpStone::Create();
    s->SetData(value, false);
    s->transform()->setPosition(at);
    // The landing point equals the starting point, so the crystal comes down where the test put
    // it.
    s->PlaySpawnAnim(at);
    return s;
  }
};

TEST_F(HeroPickupTest, TheCirclesFollowPickUpRangeAndHealth) {
  auto* xp = Get<combat::PlayerXpTrigger>();
  auto* supply = Get<combat::PlayerSupplyStoneTrigger>();
  att().PickUpRange.Base(20);
  EXPECT_FLOAT_EQ(xp->Collider()->radius(), 0.08f);
  att().PickUpRange.Base(100);
  EXPECT_FLOAT_EQ(xp->Collider()->radius(), 0.4f);
  EXPECT_FLOAT_EQ(supply->Collider()->radius(), 0.2f);  // full health: half
  // Losing health widens the supply circle to the full range at once, without a frame in between.
  Data().CurrentHp.Value(50);
  EXPECT_FLOAT_EQ(supply->Collider()->radius(), 0.4f);
}

TEST_F(HeroPickupTest, ExperienceScalesAndRaisesOneLevelPerCrystal) {
  auto* up = Get<combat::PlayerUpgradeControl>();
  att().ExtendEXP_Prec.Base(50);
  // A need of 100 is well above the 10 x 1.5 = 15 gained, so no level-up disturbs the amount being
  // checked.
  Data().UpgradeXp = 100;
  up->AddXp(10);
  EXPECT_FLOAT_EQ(Data().CollectionXP, 15);
  att().ExtendEXP_Prec.Base(0);
  Data().CollectionXP = 9;
  Data().UpgradeXp = 10;
  // 9 + 1 = 10 only equals the need, and the comparison is strict; the next point makes 11 and
  // raises the level.
  up->AddXp(1);
  EXPECT_EQ(Data().Level.Value(), 1);  // 10 is not above the need
  up->AddXp(1);
  EXPECT_EQ(Data().Level.Value(), 2);
  // A crystal worth several levels raises one now, the rest waits for the next crystal.
  Data().CollectionXP = 0;
  up->AddXp(1000);
  EXPECT_EQ(Data().Level.Value(), 3);
  up->AddXp(0.001f);
  EXPECT_EQ(Data().Level.Value(), 4);
  // LevelUP below the need leaves nothing, never a negative amount.
  Data().CollectionXP = 1;
  Data().LevelUP();
  EXPECT_EQ(Data().CollectionXP, 0);
}

TEST_F(HeroPickupTest, CrystalsFlyInAndCountOneEach) {
  att().PickUpRange.Base(250);  // 1 unit
  int crystals = 0;
  auto token = battle::InGameStaticEvent::OnPickCrystal.Add([&](int n) { crystals += n; });
  const Vec2 hero0 = hero().Position();
  // About 0.72 units away, and the next one about 0.71, so both lie within the reach of 1; the
  // third is over 5 units off. Their values, 5 and 120, differ on purpose: each still counts as
  // one crystal.
  battle::XpStone* a = Crystal(hero0 + Vec2{0.6f, 0.4f}, 5);
  battle::XpStone* b = Crystal(hero0 + Vec2{-0.5f, 0.5f}, 120);
  battle::XpStone* far = Crystal(hero0 + Vec2{4, 4}, 1);
  SyncPhysics();
  StepSeconds(0.1f);
  EXPECT_FALSE(a->IsColliderOn());  // on its way: it cannot be taken twice
  StepSeconds(0.6f);
  EXPECT_EQ(crystals, 2);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_TRUE(far->gameObject()->activeSelf());
  EXPECT_EQ(Get<combat::PlayerXpTrigger>()->Collected(), 2);
  // The event is static and the handler holds a reference to a local, so it must be removed before
  // the test returns.
  battle::InGameStaticEvent::OnPickCrystal.Remove(token);
}

TEST_F(HeroPickupTest, TheMagnetPullsEveryCrystalOnTheMap) {
  att().PickUpRange.Base(100);
  std::vector<battle::XpStone*> stones;
  // The crystals lie 1 unit apart while the reach is 0.4, so at most one could ever be picked up
  // without the magnet.
  for (int i = 0; i < 12; ++i) stones.push_back(Crystal({-6.0f + static_cast<float>(i), 8}, 1));
  auto* magnet = InGamePoolAbstractObject::Create<battle::MagnetStone>();
  ASSERT_NE(magnet, nullptr);
  magnet->transform()->setPosition(hero().Position() + Vec2{0.3f, 0.3f});
  // It lands about 0.28 units from the hero, inside the 0.4 reach.
  magnet->PlaySpawnAnim(hero().Position() + Vec2{0.2f, 0.2f});
  SyncPhysics();
  StepSeconds(2.5f);  // the magnet's landing and fly-in, the crystals' 1 s flight and their fly-in
  EXPECT_FALSE(magnet->gameObject()->activeSelf());
  for (battle::XpStone* s : stones) EXPECT_FALSE(s->gameObject()->activeSelf());
  EXPECT_EQ(Get<combat::PlayerXpTrigger>()->Collected(), 12);
}

TEST_F(HeroPickupTest, BoxesCoinsAndSupplyReachTheHero) {
  att().PickUpRange.Base(100);
  int boxes = 0, coins = 0;
  hero().Model->OnPickBoxStone.Add([&] { ++boxes; });
  hero().Model->OnPickCoin.Add([&](int v) { coins += v; });
  auto* box = InGamePoolAbstractObject::Create<battle::BoxStone>();
  box->transform()->setPosition(hero().Position());
  box->PlaySpawnAnim(hero().Position() + Vec2{0.2f, 0});
  auto* coin = InGamePoolAbstractObject::Create<battle::CoinStone>();
  coin->SetData(50);
  coin->transform()->setPosition(hero().Position());
  coin->PlaySpawnAnim(hero().Position() + Vec2{-0.2f, 0});
  // Being hurt gives the supply circle its full 0.4 radius. Starting from 40 also leaves room for
  // the heal: 40 + 2 x 20 = 80, below the maximum of 100.
  hero().DataModel->CurrentHp.Value(40);
  battle::SupplyStone* supply = battle::SupplyStone::Create(true);
  supply->PlaySpawnAnim(hero().Position() + Vec2{0, 0.2f});
  SyncPhysics();
  StepSeconds(1.2f);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(coins, 50);
  EXPECT_FALSE(supply->gameObject()->activeSelf());
  EXPECT_EQ(hero().DataModel->CurrentHp.Value(), 80);  // a big stone heals twice the supply value (20)
}

TEST_F(HeroPickupTest, BuffTimersCountWholeSeconds) {
  // Static because the module's slots point straight at these rows, as the first check shows; they
  // have to outlive the module.
  static const std::vector<combat::PlayerBuffData> rows = [] {
    std::vector<combat::PlayerBuffData> r(2);
    r[0].IntID = 1;
    r[0].LifeTime = 3;
    r[1].IntID = 2;
    r[1].LifeTime = 5;
    return r;
  }();
  combat::BuffModule module(rows);
  EXPECT_EQ(module.BuffContainer.GetBuffItem(1)->Data, &rows[0]);
  int timeouts = 0;
  combat::PlayerBuffItem* slot = module.BuffContainer.GetBuffItem(1);
  // This handler only counts. The slot must still turn inactive on its own when the time is up.
  slot->Timer->OnTimeOut = [&](combat::PlayerBuffItem*) { ++timeouts; };
  module.AddBuff(rows[0]);
  EXPECT_TRUE(slot->IsActive());
  slot->Timer->TickTime(2.5f);  // one second at most a frame
  EXPECT_EQ(slot->Timer->RemainingTime(), 2);
  slot->Timer->TickTime(0.6f);  // 1.1 s accumulated
  EXPECT_EQ(slot->Timer->RemainingTime(), 1);
  EXPECT_EQ(timeouts, 0);
  // 0.1 s was left over; with 0.9 s more the third and last second is complete.
  slot->Timer->TickTime(0.9f);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(slot->IsActive());
  // Adding buff 2 twice overlays it; adding buff 1 to an active slot restarts it.
  module.AddBuff(rows[1]);
  module.AddBuff(rows[1]);
  EXPECT_EQ(module.BuffContainer.GetBuffItem(2)->OverlayTime, 2);
  // Outside the table: no slot, logged.
  EXPECT_EQ(module.BuffContainer.GetBuffItem(9), nullptr);
}

TEST_F(HeroPickupTest, TheHerosBuffControllerRemovesTimedOutBuffs) {
  combat::BuffModule& module = *hero().BuffModule;
  // The lines below use front(), which is undefined on an empty container, so the test has to stop
  // here if there are no slots.
  ASSERT_FALSE(module.BuffContainer.Buffs.empty());
  const combat::PlayerBuffData& row = *module.BuffContainer.Buffs.front()->Data;
  module.AddBuff(row);
  ASSERT_TRUE(module.BuffContainer.Buffs.front()->IsActive());
  // Here the hero's own controller ticks the timer frame by frame. The extra 0.1 s makes sure that
  // the last whole second has been counted.
  StepSeconds(static_cast<float>(row.LifeTime) + 0.1f);
  EXPECT_FALSE(module.BuffContainer.Buffs.front()->IsActive());
}

}  // namespace
