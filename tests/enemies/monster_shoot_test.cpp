// Aimed shots: the cooldown, the wind-up, the bullet's flight and damage, and shooters that die.
#include <gtest/gtest.h>

#include "battle/in_game_static.h"
#include "combat/base_bullet.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/time.h"
#include "enemies/monster_animator_helper.h"
#include "enemies/monster_shoot.h"
#include "monster_fixture.h"

namespace monster_test {
namespace {

using enemies::Monster;

class MonsterShootTest : public MonsterFixture {
 protected:
  void SetUp() override {
    MonsterFixture::SetUp();
    battle::InGameStatic::SetGameEnterPlaying();
    MakeDropPools();
  }
  void TearDown() override {
    battle::InGameStatic::Reset();
    MonsterFixture::TearDown();
  }
  battle::MonsterData& Shooter(float cd) {
    battle::MonsterData& row = Row("SlimeShooter");
    row.AttackMode = battle::MonsterAttackType::Shoot;
    row.MoveType = battle::MonsterDoMoveType::Stand;
    row.AttackCD = cd;
    row.Attack = 10;
    row.BulletDamagePrec = 1.5f;
    row.BulletSpeed = 100;  // 1.9 world units a second, doubled by the bullet
    row.BulletResources = "SlimeOrb";
    return row;
  }
  // Steps the monster with the frames, as the fight flow does, for the seconds.
  void Run(Monster* m, float seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) {
      if (m->HasInit() && m->Model.IsAlive()) m->EnableUpdate();
      StepFrames(1);
    }
  }
  std::vector<combat::MonsterBullet*> Bullets() {
    std::vector<combat::MonsterBullet*> out;
    framework::ObjectRecycler* pool = battle::InGamePoolManager::Instance()->GetPool("MonsterBullet");
    if (!pool) return out;
    for (const auto& ref : pool->GetObjectList())
      if (ref.Get() && !ref->IsAvailabe()) out.push_back(ref->gameObject()->GetComponent<combat::MonsterBullet>());
    return out;
  }
};

TEST_F(MonsterShootTest, WindUpThenAnAimedBulletWithTheShotDamage) {
  battle::MonsterData& row = Shooter(2.0f);
  BuildPool();
  PlaceHero({0, 5});
  Monster* m = Spawn(row, {0, 0});
  Run(m, 1.9f);
  EXPECT_FALSE(m->AnimatorHelper()->IsShootReadyShown());
  Run(m, 0.2f);  // the cooldown has run: the wind-up shows its marker and freezes the animation
  EXPECT_TRUE(m->AnimatorHelper()->IsShootReadyShown());
  EXPECT_EQ(m->Animator->speed, 0.0f);
  EXPECT_TRUE(Bullets().empty());
  Run(m, 1.1f);
  EXPECT_FALSE(m->AnimatorHelper()->IsShootReadyShown());
  EXPECT_EQ(m->Animator->speed, 1.0f);
  const auto bullets = Bullets();
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets[0]->Damage, 15);
  const engine::Vec2 v = bullets[0]->Velocity();
  EXPECT_NEAR(v.x, 0, 1e-3f);
  EXPECT_NEAR(v.y, 1.9f * 2, 1e-3f);
}

TEST_F(MonsterShootTest, ShortCooldownStillEndsEveryWindUpInAShot) {
  battle::MonsterData& row = Shooter(0.5f);
  BuildPool();
  PlaceHero({5, 0});
  Monster* m = Spawn(row, {0, 0});
  Run(m, 5.55f);  // wind-ups start at 0.5, 1.0, ... 5.0; each fires 1.1 s later (up to 4.4 s by 5.55)
  EXPECT_EQ(Bullets().size(), 8u);
}

TEST_F(MonsterShootTest, AWalkingShooterWalksAloneBetweenShotsAndStartsEachInTheFrameItsCountGives) {
  battle::MonsterData& row = Shooter(0.7f);  // not a whole number of frames
  row.MoveType = battle::MonsterDoMoveType::FollowPlayer;
  BuildPool();
  PlaceHero({8, 0});
  Monster* m = Spawn(row, {0, 0});
  // The shot's own count, frame by frame: each step adds the frame time it sees.
  float timer = 0;
  std::vector<int> due, started;
  bool walkedAlone = false;
  bool shown = false;
  for (int frame = 1; frame <= 100; ++frame) {
    timer += engine::Time::deltaTime();
    if (timer >= row.AttackCD) {
      due.push_back(frame);
      timer = 0;
    }
    Run(m, 1.0f / 60);
    walkedAlone = walkedAlone || m->Walking();
    const bool now = m->AnimatorHelper()->IsShootReadyShown();
    if (now && !shown) started.push_back(frame);
    shown = now;
    EXPECT_NEAR(m->GetComponent<enemies::MonsterShoot>()->Timer(), timer, 1e-6f) << frame;
  }
  EXPECT_TRUE(walkedAlone);
  ASSERT_GE(due.size(), 2u);
  EXPECT_EQ(started.front(), due.front());
  // Switched off while it counts, the shot's time stands where it was.
  auto* shoot = m->GetComponent<enemies::MonsterShoot>();
  const float stood = shoot->Timer();
  shoot->setEnabled(false);
  Run(m, 0.2f);
  EXPECT_EQ(shoot->Timer(), stood);
}

TEST_F(MonsterShootTest, AShooterThatDiesInItsWindUpFiresNothing) {
  battle::MonsterData& row = Shooter(1.0f);
  row.HP = 10;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  Run(m, 1.5f);  // in the wind-up
  m->SimpleHeart(10);
  Run(m, 2.0f);
  EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace monster_test
