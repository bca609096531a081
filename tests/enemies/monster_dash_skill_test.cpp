// Dash and movement skills: the single dash, the dash with side shots, the dash chain, the
// acceleration, the teleport with its death drops and the run to the edge; and a monster reused in
// the middle of a dash starts its next life plain.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "enemies/monster_move.h"
#include "enemies/monster_sprint_delegate.h"
#include "skill_fixture.h"

namespace monster_test {
namespace {

using enemies::Monster;
using enemies::MonsterSkillType;

class MonsterDashSkillTest : public SkillFixture {
 protected:
  static bool Kinematic(Monster* m) { return m->Rigidbody2D->isKinematic(); }
  static bool Held(Monster* m) { return m->Move()->NeedStopMove; }
  // Still dashing in every respect, or back to normal in every respect.
  static void ExpectDashing(Monster* m, bool dashing, const char* when) {
    EXPECT_EQ(m->Model.IsSprinting, dashing) << when;
    EXPECT_EQ(Kinematic(m), dashing) << when;
    EXPECT_EQ(Held(m), dashing) << when;
  }
};

struct DashCase {
  const char* name;
  MonsterSkillType type;
  std::vector<float> parameters;
  float cd;
  engine::Vec2 offset;  // the monster from the hero
  // Checks run at these seconds after the spawn, in order.
  std::vector<std::pair<float, std::function<void(MonsterDashSkillTest&, Monster*, engine::Vec2 start)>>> checks;
};

TEST_F(MonsterDashSkillTest, DashesHoldTheMonsterHitHarderAndPutEverythingBack) {
  using T = MonsterDashSkillTest;
  const DashCase cases[] = {
      {"sprint: 1.9 s gives a one-second wind-up, then 2.0 towards the hero in 0.5 s",
       MonsterSkillType::Sprint, {1.9f, 250, 1.5f}, 2.0f, {3, 0},
       {{1.9f, [](T&, Monster* m, engine::Vec2) { ExpectDashing(m, false, "cooldown"); }},
        {2.05f, [](T&, Monster* m, engine::Vec2 start) {
          ExpectDashing(m, true, "wind-up");
          EXPECT_EQ(m->Model.SprintAttack, 15);  // trunc(1.5 x contact 10)
          EXPECT_NEAR(m->Position().x, start.x, 1e-3f) << "still in the wind-up";
          EXPECT_LT(m->Renderer->color.g, 1.0f) << "reddening";
        }},
        {2.95f, [](T&, Monster* m, engine::Vec2 start) { EXPECT_NEAR(m->Position().x, start.x, 1e-3f); }},
        {3.6f, [](T&, Monster* m, engine::Vec2 start) {
          ExpectDashing(m, false, "after the dash");
          EXPECT_NEAR(m->Position().x, start.x - 2.0f, 0.02f);
          EXPECT_EQ(m->Renderer->color, engine::Color::White());
        }}}},
      {"sprint: a hero farther than sqrt(10) is never dashed at",
       MonsterSkillType::Sprint, {0, 250, 1.5f}, 0.2f, {3.3f, 0},
       {{3.0f, [](T&, Monster* m, engine::Vec2 start) {
          ExpectDashing(m, false, "far");
          EXPECT_NEAR(m->Position().x, start.x, 1e-3f);
        }},
        {3.02f, [](T& t, Monster*, engine::Vec2) {
          t.PlaceHero(t.Hero().transform()->position() + engine::Vec2{0.5f, 0});  // now within reach
        }},
        {3.05f, [](T&, Monster* m, engine::Vec2) { ExpectDashing(m, true, "the first frame it is near"); }}}},
      {"sprint: a dash past the walkable area ends on its border",
       MonsterSkillType::Sprint, {0, 1500, 1}, 0.1f, {1.5f, 0},
       {{0.15f, [](T& t, Monster*, engine::Vec2) { t.PlaceHero({0, 5}); }},
        {1.0f, [](T&, Monster* m, engine::Vec2) {
          ExpectDashing(m, false, "after the dash");
          EXPECT_NEAR(m->Position().x, -7.4f, 0.02f);  // GameMap0's move area reaches x = -7.4
        }}}},
      {"sprint shoot: four pairs of side shots while it dashes for a second",
       MonsterSkillType::SprintShoot, {0, 1, 250, 1.5f}, 3.0f, {3, 0},
       {{3.95f, [](T& t, Monster* m, engine::Vec2) {
          ExpectDashing(m, true, "wind-up");
          EXPECT_TRUE(t.BulletVelocities().empty());
        }},
        {4.7f, [](T& t, Monster* m, engine::Vec2 start) {
          const auto v = t.BulletVelocities();
          ASSERT_EQ(v.size(), 8u);
          for (engine::Vec2 b : v) EXPECT_NEAR(std::fabs(b.Normalized().y), 1.0f, 1e-3f) << "at right angles";
          EXPECT_LT(m->Position().x, start.x - 1.0f) << "dashing";
        }},
        {5.1f, [](T&, Monster* m, engine::Vec2 start) {
          ExpectDashing(m, false, "after the dash");
          EXPECT_NEAR(m->Position().x, start.x - 2.0f, 0.02f);
          EXPECT_EQ(m->Model.ShootAttack, 10);
        }}}},
      {"dash chain: two dashes of 2.0 after a half-second wind-up, damage from the attack",
       MonsterSkillType::ContinueSprint, {0.5f, 2, 250, 1.2f}, 0.5f, {6.5f, 0},
       {{0.6f, [](T&, Monster* m, engine::Vec2) {
          ExpectDashing(m, true, "chain");
          EXPECT_EQ(m->Model.SprintAttack, 12);  // round(1.2 x attack 10)
        }},
        {4.2f, [](T& t, Monster* m, engine::Vec2) {
          ExpectDashing(m, false, "after the chain");
          EXPECT_NEAR((t.HeroAt() - m->Position()).Length(), 2.5f, 0.05f);
        }}}},
  };
  for (const DashCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const enemies::MonsterSkillData& skill = Skill(c.type, c.parameters, c.cd);
    battle::MonsterData& row = Row({skill.IntID});
    BuildPool();
    PlaceHero({0, 0});
    const engine::Vec2 start = HeroAt() + c.offset;
    Monster* m = Spawn(row, start);
    float t = 0;
    for (const auto& [at, check] : c.checks) {
      Run(at - t);
      t = at;
      check(*this, m, start);
    }
  }
}

TEST_F(MonsterDashSkillTest, AccelerationReachesItsBonusInAFixedNumberOfSteps) {
  const auto& skill = Skill(MonsterSkillType::ContinueAccelerate, {2, 1.5f});
  battle::MonsterData& row = Row({skill.IntID});
  BuildPool();
  Monster* m = Spawn(row, {3, 3});
  auto* accelerate = static_cast<enemies::MonsterContinueAccelerateDelegate*>(m->Move()->SkillDelegates()[0].get());
  for (int i = 0; i < 119; ++i) m->EnableUpdate();
  EXPECT_LT(m->Model.AddMoveSpeed, 0.95f);
  EXPECT_FALSE(accelerate->ReachedFullSpeed());
  m->EnableUpdate();
  m->EnableUpdate();
  EXPECT_NEAR(m->Model.AddMoveSpeed, 0.95f, 0.01f);  // (1.5 - 1) x 100 x 0.019
  EXPECT_TRUE(accelerate->ReachedFullSpeed());
  EXPECT_EQ(m->Renderer->material().GetFloat("_Range"), 1.0f);
  // Its red look and its speed do not outlive the monster.
  Recycle(m);
  m = Spawn(row, {3, 3});
  EXPECT_EQ(m->Model.AddMoveSpeed, 0.0f);
  EXPECT_EQ(m->Renderer->material().GetFloat("_Range"), 0.0f);
}

TEST_F(MonsterDashSkillTest, AtFullSpeedTheMonsterWalksAloneUntilItsSkillsAreWoken) {
  const auto& skill = Skill(MonsterSkillType::ContinueAccelerate, {0.5f, 1.5f});
  battle::MonsterData& row = Row({skill.IntID});
  row.MoveType = battle::MonsterDoMoveType::FollowPlayer;
  BuildPool();
  PlaceHero({0, 0});
  Monster* m = Spawn(row, {6, 0});
  auto* accelerate = static_cast<enemies::MonsterContinueAccelerateDelegate*>(m->Move()->SkillDelegates()[0].get());
  Run(0.6f);
  ASSERT_TRUE(accelerate->ReachedFullSpeed());
  EXPECT_TRUE(accelerate->Resting());
  EXPECT_TRUE(m->Walking());
  // The walk goes at the whole speed, bonus included, straight at the hero.
  const float full = m->Move()->GetCurrentMoveSpeed();
  EXPECT_NEAR(m->Rigidbody2D->velocity().Length(), full, 1e-4f);
  EXPECT_LT(m->Rigidbody2D->velocity().x, 0.0f);
  const float bonus = m->Model.AddMoveSpeed;

  // A change of the added speed wakes the skills (as a rage's end does): the skill speeds up again.
  m->Model.AddMoveSpeed = 0;
  m->Move()->WakeSkills();
  EXPECT_FALSE(m->Walking());
  EXPECT_FALSE(accelerate->Resting());
  Run(0.1f);
  EXPECT_GT(m->Model.AddMoveSpeed, 0.0f);
  EXPECT_LT(m->Model.AddMoveSpeed, bonus);
  EXPECT_FALSE(m->Walking());
  Run(0.6f);
  EXPECT_NEAR(m->Model.AddMoveSpeed, bonus, 0.01f);
  EXPECT_TRUE(m->Walking());
}

TEST_F(MonsterDashSkillTest, ACooldownCountedWhileTheMonsterWalksAloneEndsInTheFrameTheSkillWouldEndIt) {
  // Cooldowns that are not a whole number of frames, so that the frame the count ends in depends
  // on summing the frame times one by one.
  for (const float cd : {0.5f, 0.7f, 1.3f}) {
    TearDown();
    SetUp();
    const auto& skill = Skill(MonsterSkillType::Sprint, {0, 400, 1.5f}, cd);
    battle::MonsterData& row = Row({skill.IntID});
    row.MoveType = battle::MonsterDoMoveType::FollowPlayer;
    BuildPool();
    PlaceHero({0, 0});
    Monster* m = Spawn(row, {2, 0});
    // The skill's own count, frame by frame: each step adds the frame time it sees.
    float timer = 0;
    int due = 0;
    bool walkedAlone = false;
    int dashedIn = 0;
    for (int frame = 1; frame <= 200 && dashedIn == 0; ++frame) {
      if (due == 0 && (timer += engine::Time::deltaTime()) >= cd) due = frame;
      Run(1.0f / 60);
      walkedAlone = walkedAlone || m->Walking();
      if (m->Move()->NeedStopMove) dashedIn = frame;
    }
    EXPECT_TRUE(walkedAlone) << cd;
    EXPECT_EQ(dashedIn, due) << cd;
  }
}

TEST_F(MonsterDashSkillTest, WhileSpeedingUpTheMonsterBlinksRedForATenthOfASecond) {
  const auto& skill = Skill(MonsterSkillType::ContinueAccelerate, {10, 1.5f});
  battle::MonsterData& row = Row({skill.IntID});
  BuildPool();
  Monster* m = Spawn(row, {3, 3});
  auto range = [&] { return m->Renderer->material().GetFloat("_Range"); };
  Run(0.75f);
  EXPECT_EQ(range(), 0.0f);
  Run(0.1f);  // the first blink comes after 0.8 s
  EXPECT_EQ(range(), 1.0f);
  Run(0.1f);
  EXPECT_EQ(range(), 0.0f);
}

TEST_F(MonsterDashSkillTest, TeleportLeavesPlayComesBackOnTheMapAndDropsAtDeath) {
  const auto& skill = Skill(MonsterSkillType::TreasureDrop, {1, 1}, 1.0f);
  battle::MonsterData& row = Row({skill.IntID});
  row.XpDropPrec = 0;
  BuildPool();
  PlaceHero({5, 5});
  Monster* m = Spawn(row, {2, 0});
  Run(1.05f);
  EXPECT_GT(m->Position().y, 9000.0f) << "out of play";
  Run(0.45f);
  EXPECT_LT(std::fabs(m->Position().x), 7.5f);
  EXPECT_LT(std::fabs(m->Position().y), 11.5f);
  const int supplies = Live("SupplyStone"), magnets = Live("MagnetStone");
  m->SimpleHeart(1000);
  EXPECT_EQ(Live("SupplyStone"), supplies + 1);
  EXPECT_EQ(Live("MagnetStone"), magnets + 1);
}

TEST_F(MonsterDashSkillTest, EdgeRunnerAtTheOriginRunsDownThenShootsBackIntoTheMap) {
  const auto& skill = Skill(MonsterSkillType::MoveToEdgeShoot, {0.5f}, 1.0f);
  battle::MonsterData& row = Row({skill.IntID});
  row.MoveType = battle::MonsterDoMoveType::FollowPlayer;  // held still by the skill all the same
  BuildPool();
  PlaceHero({5, 5});
  Monster* m = Spawn(row, {0, 0});
  Run(0.1f);
  auto* edge = static_cast<enemies::MonsterMoveToEdgeShootSkillDelegate*>(m->Move()->SkillDelegates()[0].get());
  EXPECT_EQ(edge->MoveDirection(), (engine::Vec2{0, -1}));
  EXPECT_TRUE(Held(m));
  Run(7.0f);
  ASSERT_TRUE(edge->IsArriveEdge());
  EXPECT_LT(m->Position().y, -10.0f);
  EXPECT_NEAR(m->Position().x, 0, 0.05f);
  const auto shots = BulletVelocities();
  ASSERT_FALSE(shots.empty());
  for (engine::Vec2 v : shots) EXPECT_NEAR(v.Normalized().y, 1.0f, 1e-3f);
  EXPECT_EQ(LiveOf<combat::MonsterBullet>(combat::MonsterBullet::PoolID).front()->Damage, 5);
}

TEST_F(MonsterDashSkillTest, AMonsterReusedInTheMiddleOfADashStartsPlain) {
  const auto& sprint = Skill(MonsterSkillType::Sprint, {1, 250, 1.5f}, 0.1f);
  const auto& sprintShoot = Skill(MonsterSkillType::SprintShoot, {0, 1, 250, 1.5f}, 0.3f);
  battle::MonsterData& row = Row({sprint.IntID, sprintShoot.IntID});
  BuildPool();
  PlaceHero({0, 0});
  Monster* m = Spawn(row, HeroAt() + engine::Vec2{2, 0});
  Run(0.7f);
  ASSERT_TRUE(m->Model.IsSprinting);
  ASSERT_TRUE(Kinematic(m));
  Recycle(m);  // back to the pool in the wind-up
  Monster* again = Spawn(row, {4, 4});
  ASSERT_EQ(again, m);
  Run(0.1f);  // before either cooldown comes round again
  ExpectDashing(m, false, "new life");
  for (engine::SpriteRenderer* s : m->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_EQ(s->color, engine::Color::White());
  Run(0.5f);  // the old dash's end (due now) does not move the new life; its own dash is winding up
  EXPECT_NEAR(m->Position().x, 4, 1e-3f);
}

}  // namespace
}  // namespace monster_test
