#include <gtest/gtest.h>

#include "battle/in_game_static.h"
#include "combat/player_health.h"
#include "combat/player_input.h"
#include "combat/player_views.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"
#include "support/hero_fixture.h"
#include "support/simple_target.h"

namespace {

using combat::PlayerColliderControl;
using combat::PlayerHPControl;
using combat::PlayerState;
using test_support::SimpleTarget;

class HeroHealthTest : public test_support::HeroFixture {
 protected:
  int Hp() { return hero().DataModel->CurrentHp.Value(); }
  PlayerColliderControl& Body() { return *Get<PlayerColliderControl>(); }
};

TEST_F(HeroHealthTest, ArmourAndReductionsShapeEachHit) {
  struct Case {
    int armor, ranged, all, damage, removed;
  } cases[] = {
      {0, 0, 0, 5, 5},     // plain
      {15, 0, 0, 10, 5},   // half: c = round(5) = 5
      {15, 0, 0, 5, 3},    // c = round(2.5) = 2, half to even
      {-15, 0, 0, 10, 15}, // negative armour raises the damage
      {0, 2, 1, 10, 7},    // ranged and all reductions
      {0, 8, 4, 10, 0},    // reduced below zero: no damage, and no heal
  };
  for (const Case& c : cases) {
    att().Armor.Base(c.armor);
    att().RangedReduction.Base(c.ranged);
    att().AllReduction.Base(c.all);
    hero().DataModel->CurrentHp.Value(50);
    hero().Model->IsInDamageInvincible = false;
    Body().DoMonsterHeart(c.damage);
    EXPECT_EQ(50 - Hp(), c.removed) << "armor " << c.armor << " damage " << c.damage;
  }
  // MeleeReduction never acts on the hero's hits.
  att().Armor.Base(0);
  att().RangedReduction.Base(0);
  att().AllReduction.Base(0);
  att().MeleeReduction.Base(100);
  EXPECT_EQ(Body().GetAfterReduceDamage(10, true), 10);
  EXPECT_EQ(Body().GetAfterReduceDamage(10, false), -90);  // unbounded; the hit entry ignores it
}

TEST_F(HeroHealthTest, HitsNeedMovingPlayAndNoInvincibility) {
  att().DamageInvincible.Base(5);  // half a second
  Body().DoMonsterHeart(10);
  EXPECT_EQ(Hp(), 90);
  EXPECT_TRUE(hero().Model->IsInDamageInvincible);
  Body().DoMonsterHeart(10);  // invincible
  EXPECT_EQ(Hp(), 90);
  StepSeconds(0.6f);
  EXPECT_FALSE(hero().Model->IsInDamageInvincible);
  Body().DoMonsterHeart(0);
  EXPECT_EQ(Hp(), 90);
  battle::InGameStatic::SetGameExitPlaying();
  Body().DoMonsterHeart(10);
  EXPECT_EQ(Hp(), 90);
  battle::InGameStatic::SetGameEnterPlaying();
  hero().EnterStop();
  Body().DoMonsterHeart(10);
  EXPECT_EQ(Hp(), 90);
}

TEST_F(HeroHealthTest, ADodgedHitRemovesNothingButStillGrantsInvincibility) {
  att().Dodge_Prec.SetMaxValue(100);
  att().Dodge_Prec.Base(100);
  att().DamageInvincible.Base(4);
  int dodges = 0;
  hero().Model->OnDodgeHappen.Add([&] { ++dodges; });
  Body().DoMonsterHeart(30);
  EXPECT_EQ(Hp(), 100);
  EXPECT_EQ(dodges, 1);
  EXPECT_TRUE(hero().Model->IsInDamageInvincible);
  EXPECT_TRUE(hero().GetView<combat::PlayerBlinkEffect>()->IsBlinking());
}

TEST_F(HeroHealthTest, ContactHurtsOnTouchAndEveryTenthFrame) {
  att().DamageInvincible.Base(0);
  SimpleTarget* monster = SimpleTarget::Spawn(hero().Position() + engine::Vec2{0.5f, 0.3f}, 100, 0.4f);
  monster->Model.ColliderAttack = 3;
  SyncPhysics();
  StepFrames(1);
  StepFrames(1);
  const int afterTouch = Hp();
  EXPECT_EQ(afterTouch, 97);
  StepFrames(60);
  // One hurt every tenth frame: 6 more in a second (physics at 50 Hz sees about every frame).
  EXPECT_GE(100 - Hp(), 3 + 3 * 4);
  EXPECT_LE(100 - Hp(), 3 + 3 * 7);
  monster->Kill();  // a dead monster does not hurt
  const int dead = Hp();
  StepFrames(30);
  EXPECT_EQ(Hp(), dead);
}

TEST_F(HeroHealthTest, HealsOfRegenerationLifeStealAndSupply) {
  PlayerHPControl& hp = *Get<PlayerHPControl>();
  struct Case {
    int maxHp, heal;
  } steal[] = {{250, 2}, {350, 4}, {100, 2}, {1000, 10}};
  for (const Case& c : steal) {
    att().MaxHP.Base(c.maxHp);
    hero().DataModel->CurrentHp.Value(1);
    hp.HandlePlayerStealLife();
    EXPECT_EQ(Hp(), 1 + c.heal) << c.maxHp;
  }
  // Healing never goes above MaxHP.
  att().MaxHP.Base(100);
  hero().DataModel->CurrentHp.Value(99);
  hp.HandlePlayerStealLife();
  EXPECT_EQ(Hp(), 100);
  // No regeneration at level 0.
  att().HPRegeneration.Base(0);
  EXPECT_EQ(hp.Data().CD, 0);
  hero().DataModel->CurrentHp.Value(50);
  StepSeconds(10);
  EXPECT_EQ(Hp(), 50);
  // Level 1 heals max(RecoverMin, round(share x MaxHP)) every CD seconds.
  att().HPRegeneration.Base(1);
  ASSERT_GT(hp.Data().CD, 0);
  const int each = std::max(hp.Data().RecoverMin, static_cast<int>(std::lround(hp.Data().RecoverPercentage * 100)));
  StepSeconds(hp.Data().CD * 2 + 0.05f);
  EXPECT_EQ(Hp(), 50 + 2 * each);
}

TEST_F(HeroHealthTest, ContinuousDamageTruncatesAndBypassesInvincibility) {
  att().MaxHP.Base(150);
  hero().DataModel->CurrentHp.Value(150);
  hero().Model->IsInContinueDamage = true;
  hero().Model->ContinueDamagePercentage = 0.01f;
  hero().Model->IsInDamageInvincible = true;
  StepSeconds(3.05f);
  EXPECT_EQ(Hp(), 147);  // truncate(1.5) = 1 a second
}

TEST_F(HeroHealthTest, StatesFollowTheirWhitelist) {
  hero().EnterStop();
  EXPECT_EQ(hero().CurrentState(), PlayerState::Stop);
  EXPECT_FALSE(Get<combat::PlayerMove>()->enabled());
  hero().InputModel->XAxis = 1;
  hero().EnterMoving();
  EXPECT_TRUE(Get<combat::PlayerMove>()->enabled());
  hero().EnterStop();
  EXPECT_EQ(hero().InputModel->XAxis, 0);  // Stop clears the input
  // Standby cannot be reached again: the Stop state stays in force.
  hero().EnterStandby();
  EXPECT_FALSE(Get<combat::PlayerMove>()->enabled());
}

}  // namespace
