// The hero's auras and extra attacks: the petal ring, the standing bonus, the poison fog, the fire
// aura, the tower halo and the health-change talent.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/base_tower.h"
#include "battle/game_props_data.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_static.h"
#include "battle/special_action_data.h"
#include "combat/base_bullet.h"
#include "combat/player_auras.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/time.h"
#include "framework/layers.h"
#include "support/hero_fixture.h"
#include "support/simple_target.h"

namespace {

using battle::SpecialActionData;
using engine::Vec2;
using framework::AttEffectData;
using test_support::SimpleTarget;

// Sets just four fields; the rest of the row keeps its defaults. What each entry of params means
// depends on type, so the tests below spell out their own numbers.
SpecialActionData AuraRow(int id, int type, std::vector<float> params, std::vector<AttEffectData> effects = {}) {
  SpecialActionData row;
  row.IntID = id;
  row.SpecialActionType = type;
  row.Parameters = std::move(params);
  row.AttEffects = std::move(effects);
  return row;
}

class HeroAurasTest : public test_support::HeroFixture {
 protected:
  void Use(std::vector<SpecialActionData> rows) {
    rows_ = std::move(rows);
    // By this line rows has been moved from, so the group has to be built from the member. The
    // member also keeps the rows alive for the whole test.
    att().ActionGroup = battle::SpecialActionGroup(rows_);
  }
  // Each pass activates one more copy of the item. The lookup result is dereferenced at once, so
  // the id must be among the rows given to Use beforehand.
  void Grant(int id, int times = 1) {
    for (int i = 0; i < times; ++i) att().ActionGroup.GetItemByID(id)->DoEffect();
  }
  std::vector<combat::BaseBullet*> Bullets() {
    std::vector<combat::BaseBullet*> out;
    for (engine::Transform* c : battle::InGamePoolManager::Instance()->GetRootTransform("DirectBullet")->children()) {
      // Freed bullets can stay under the pool's root as inactive children, so only active ones
      // count as flying.
      if (c->gameObject()->activeSelf()) out.push_back(c->gameObject()->GetComponent<combat::BaseBullet>());
    }
    return out;
  }
  // The input of one frame as the stand control reads it (the input controls rewrite the axes on
  // every frame of their own).
  void Steer(float x, float y) {
    hero().InputModel->XAxis = x;
    hero().InputModel->YAxis = y;
    Get<combat::PlayerStandControl>()->Step();
  }
  int ActiveFogs() {
    int n = 0;
    for (engine::Transform* c : battle::InGamePoolManager::Instance()->GetRootTransform("PoisonousFog")->children()) {
      n += c->gameObject()->activeSelf() ? 1 : 0;
    }
    return n;
  }

  std::vector<SpecialActionData> rows_;
};

TEST_F(HeroAurasTest, ThePetalRingFiresEveryIntervalAtEvenAngles) {
  Use({AuraRow(1111, 111, {3, 4, 0.3f}), AuraRow(1211, 111, {3, 1.5f, 0.3f})});
  auto* ring = Get<combat::PlayerRoundShootControl>();
  ring->OnRewardProps();  // nothing active: nothing starts
  EXPECT_FALSE(ring->IsWorking());
  Grant(1111, 2);
  // The row's third parameter is the share of this attack that each petal deals: 100 x 0.3 = 30.
  att().OutAttack = 100;
  ring->OnRewardProps();
  EXPECT_EQ(ring->ShootNum(), 8);  // 4 x 2
  EXPECT_FLOAT_EQ(ring->Cd(), 3);
  EXPECT_EQ(ring->Damage(), 30);
  // 2.9 s and then 0.2 s put the two checks on either side of the 3 s cooldown, so exactly one
  // volley is in the air at the second.
  StepSeconds(2.9f);
  EXPECT_TRUE(Bullets().empty());
  StepSeconds(0.2f);
  const auto bullets = Bullets();
  ASSERT_EQ(bullets.size(), 8u);
  std::vector<float> angles;
  for (combat::BaseBullet* b : bullets) {
    const Vec2 d = b->Direction();
    // Up (0, 1) gives 0, left (-1, 0) gives 90 and right (1, 0) gives -90, which the next step
    // turns into 270.
    float a = std::atan2(-d.x, d.y) * 57.2957795f;  // from straight up, counter-clockwise
    // The small tolerance keeps a petal fired straight up at 0: a rounding error just below zero
    // would otherwise become 360 and break the sorted comparison.
    if (a < -0.01f) a += 360;
    angles.push_back(std::round(a));
    EXPECT_FLOAT_EQ(b->Speed(), 6);
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_EQ(angles, (std::vector<float>{0, 45, 90, 135, 180, 225, 270, 315}));
  // A second item adds its own truncated share: 1.5 x 1 gives 1.
  Grant(1211);
  // The ring takes up the new item in this call, which gives 8 + 1 petals.
  ring->OnRewardProps();
  EXPECT_EQ(ring->ShootNum(), 9);
  // The ring waits while the take phase is open.
  battle::InGameStatic::SetGameExitPlaying();
  // The earlier volley is cleared first, so an empty list after 4 s, longer than the cooldown, can
  // only mean that no new volley was fired.
  for (combat::BaseBullet* b : Bullets()) b->Free();
  StepSeconds(4);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(HeroAurasTest, TheStandingBonusHoldsWhileStandingAndIsTakenBackWhileMoving) {
  Use({AuraRow(1119, 119, {}, {AttEffectData(3, 5), AttEffectData(4, 10)})});
  auto* stand = Get<combat::PlayerStandControl>();
  battle::GamePropsData totem;
  // The totem refers to the row by its id, 1119. The amounts come from the row's own effects: 5
  // for Armor and 10 for Damage_Prec.
  totem.EffectDatas = {AttEffectData(1119, 0)};
  StepFrames(1);
  ASSERT_TRUE(stand->IsStand());
  EXPECT_EQ(att().Armor.Value(), 0);
  stand->OnRewardProps(totem);  // standing: the bonus holds at once
  EXPECT_EQ(att().Armor.Value(), 5);
  EXPECT_EQ(att().Damage_Prec.Value(), 10);
  Steer(1, 0);  // moving: taken back
  EXPECT_FALSE(stand->IsStand());
  EXPECT_EQ(att().Armor.Value(), 0);
  EXPECT_EQ(att().Damage_Prec.Value(), 0);
  stand->OnRewardProps(totem);  // gained while moving: nothing yet
  EXPECT_EQ(att().Armor.Value(), 0);
  // The copy taken back and the one gained on the move are both applied here, so Armor is 2 x 5 =
  // 10.
  Steer(0, 0);  // standing again: both copies
  EXPECT_EQ(att().Armor.Value(), 10);
  Steer(0.05f, 0);  // inside the dead zone: still standing
  EXPECT_EQ(att().Armor.Value(), 10);
  Steer(0, -1);
  EXPECT_EQ(att().Armor.Value(), 0);
  EXPECT_EQ(att().Damage_Prec.Value(), 0);
}

TEST_F(HeroAurasTest, TheFirstMoveNeverTakesAwayABonusThatWasNotGiven) {
  Use({AuraRow(1119, 119, {}, {AttEffectData(3, 5)})});
  // This activates the item without going through the stand control, so an active item exists
  // whose bonus was never applied. Taking it back on the first move would leave Armor at -5.
  Grant(1119);
  auto* stand = Get<combat::PlayerStandControl>();
  Steer(1, 0);
  stand->EquipHandleType119();  // the equipment's share, while moving
  EXPECT_EQ(att().Armor.Value(), 0);
  Steer(-1, 0);
  EXPECT_EQ(att().Armor.Value(), 0);
  Steer(0, 0);
  EXPECT_EQ(att().Armor.Value(), 5);
}

TEST_F(HeroAurasTest, PoisonCloudsPoisonWhoEntersOnceUntilTheirTimeIsOut) {
  Use({AuraRow(1136, 136, {3, 0.2f, 4})});
  Grant(1136);
  att().OutAttack = 100;
  auto* fog = Get<combat::PlayerPoisonousFogControl>();
  fog->InitSkill();
  ASSERT_TRUE(fog->IsWorking());
  // Spawned before the first cloud appears, so the target is already standing where the cloud
  // comes out.
  SimpleTarget* inside = SimpleTarget::Spawn(hero().Position() + Vec2{0.1f, 0.3f}, 1000);
  SyncPhysics();
  StepSeconds(0.55f);
  EXPECT_EQ(ActiveFogs(), 1);
  StepFrames(2);
  EXPECT_EQ(inside->poisonTime, 4);
  EXPECT_GT(inside->poisonDamage, 0);
  // Cleared by hand so that a second poisoning by the same cloud would show up as 4 again.
  inside->poisonTime = 0;
  StepSeconds(0.2f);
  EXPECT_EQ(inside->poisonTime, 0) << "poisoned once per cloud, on entering";
  // The clouds stop poisoning after their 3 s and go back one second later.
  fog->setEnabled(false);
  // The first cloud is now between about 3.2 and 3.8 s old: past its 3 s of poisoning but not yet
  // returned at 4 s. The late target therefore enters a cloud that is visible but spent.
  StepSeconds(3.0f);
  SimpleTarget* late = SimpleTarget::Spawn(hero().Position() + Vec2{0, 0.3f}, 1000);
  SyncPhysics();
  StepFrames(3);
  EXPECT_EQ(late->poisonTime, 0);
  EXPECT_GE(ActiveFogs(), 1);
  StepSeconds(1.2f);
  EXPECT_EQ(ActiveFogs(), 0);
}

TEST_F(HeroAurasTest, TheFireAuraBurnsEveryThirtiethFrame) {
  auto* fire = hero().GetController<combat::PlayerFireHaloControl>();
  SimpleTarget* near = SimpleTarget::Spawn(hero().Position() + Vec2{0.5f, 0}, 1000);
  SimpleTarget* far = SimpleTarget::Spawn(hero().Position() + Vec2{4, 0}, 1000);
  SyncPhysics();
  // Sixty frames contain two multiples of 30, so an aura that was already open would have burned
  // by now.
  StepFrames(60);
  EXPECT_EQ(near->burnTime, 0) << "closed until the equipment opens it";
  // Burn time 3, burn damage 12 and reach 1: the target at 0.5 is inside, the one at 4 is outside.
  fire->Open(3, 12, 1.0f);
  EXPECT_TRUE(fire->IsOpen);
  int burns = 0;
  for (int i = 0; i < 90; ++i) {
    // Reset before each frame, so a value of 3 can only come from a burn in that very frame.
    near->burnTime = 0;
    StepFrames(1);
    if (near->burnTime == 3) {
      ++burns;
      // The beat follows the global frame count, not the frames since Open. Ninety consecutive
      // frames hold three multiples of 30 wherever they start, hence exactly three burns.
      EXPECT_EQ(engine::Time::frameCount() % 30, 0);
      EXPECT_EQ(near->burnDamage, 12);
    }
  }
  EXPECT_EQ(burns, 3);
  EXPECT_EQ(far->burnTime, 0);
}

// Stands in for a real tower: it counts the halo's refreshes and keeps the last share it was
// handed.
class HaloTower : public battle::BaseTower {
 public:
  int refreshed = 0;
  float share = 0;
  void RefreshReduceCDHalo(float percentage) override {
    ++refreshed;
    share = percentage;
  }
};

TEST_F(HeroAurasTest, TheEngineerHaloSpeedsUpTheTowersInRange) {
  // 250 points give a radius of 2 units (0.008 a point), so the tower placed 1.5 units away is in
  // range.
  Use({AuraRow(1222, 222, {250, 0.25f})});
  engine::GameObject* tower = engine::GameObject::Create("Tower");
  tower->setLayer(framework::Layers::TOWER);
  tower->transform()->setPosition(hero().Position() + Vec2{1.5f, 0});
  tower->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
  tower->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
  auto* halo = tower->AddComponent<HaloTower>();
  SyncPhysics();
  StepFrames(3);
  EXPECT_EQ(halo->refreshed, 0) << "the talent's flag is off";
  // Both the flag and an active item are needed. The first frame that has both only sets the halo
  // up; after that the tower is refreshed once a frame, so two frames give two refreshes.
  att().IsOpenEngineerFastHalo = true;
  StepFrames(1);
  EXPECT_EQ(halo->refreshed, 0) << "no active item yet";
  Grant(1222);
  StepFrames(1);
  EXPECT_TRUE(Get<combat::PlayerHaloControl>()->IsInit());
  EXPECT_FLOAT_EQ(Get<combat::PlayerHaloControl>()->Radius(), 2.0f);
  EXPECT_EQ(halo->refreshed, 0) << "the set-up frame does nothing else";
  StepFrames(2);
  EXPECT_EQ(halo->refreshed, 2);
  EXPECT_FLOAT_EQ(halo->share, 0.25f);
}

TEST_F(HeroAurasTest, HealthChangesFeedTheBerserkTalentWhileMoving) {
  Use({AuraRow(1229, 229, {10}, {AttEffectData(16, 5)})});
  Grant(1229);
  hero().DataModel->CurrentHp.Value(70);  // 30 % missing: 3 steps of 5
  EXPECT_EQ(att().ExtendAttackSpeed_Prec, 15);
  // The bonus is recomputed from the current health rather than added up, so full health brings it
  // back to 0.
  hero().DataModel->CurrentHp.Value(100);
  EXPECT_EQ(att().ExtendAttackSpeed_Prec, 0);
  Get<combat::PlayerSpecialActionControl>()->Deactivate();  // as the hero's Standby does
  // Half the health missing would be 5 steps of 5, or 25, if the control were still listening.
  hero().DataModel->CurrentHp.Value(50);
  EXPECT_EQ(att().ExtendAttackSpeed_Prec, 0);
}

}  // namespace
