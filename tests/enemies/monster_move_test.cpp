// Movement kinds and speed, the skill list and its factory.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/att_group.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "enemies/monster_move.h"
#include "enemies/monster_slow_control.h"
#include "battle/console_capture.h"
#include "monster_fixture.h"

namespace monster_test {
namespace {

using battle::MonsterDoMoveType;
using enemies::Monster;
using enemies::MonsterSkillType;

class MonsterMoveTest : public MonsterFixture {
 protected:
  // One monster step (the fight flow's call) without the physics moving anything.
  void StepMonster(Monster* m) { m->EnableUpdate(); }
  engine::Vec2 Velocity(Monster* m) { return m->Rigidbody2D->velocity(); }
  float FacingSign(Monster* m) { return m->ScaleDirectionTransform()->localScale.x < 0 ? -1.0f : 1.0f; }
  // A plain follower at 1.9 world units a second (MoveSpeed 100) at the origin, the hero there.
  Monster* Follower(engine::Vec2 heroAt) {
    battle::MonsterData& row = Row();
    row.MoveSpeed = 100;
    BuildPool();
    PlaceHero(heroAt);
    return Spawn(row, {0, 0});
  }
};

TEST_F(MonsterMoveTest, FactoryPicksTheStrategyAndFollowsForUnknownKinds) {
  using F = enemies::MonsterDoMoveDelegateFactory;
  EXPECT_NE(dynamic_cast<enemies::MonsterDoMoveKeepDisDelegate*>(F::Create(MonsterDoMoveType::KeepDistancePlayer).get()), nullptr);
  EXPECT_NE(dynamic_cast<enemies::MonsterDoMoveRandomDelegate*>(F::Create(MonsterDoMoveType::RandomMove).get()), nullptr);
  EXPECT_NE(dynamic_cast<enemies::MonsterDoMoveStandDelegate*>(F::Create(MonsterDoMoveType::Stand).get()), nullptr);
  for (int odd : {0, 1, 5, 99})
    EXPECT_NE(dynamic_cast<enemies::MonsterDoMoveFollowPlayer*>(F::Create(static_cast<MonsterDoMoveType>(odd)).get()),
              nullptr)
        << odd;
}

TEST_F(MonsterMoveTest, FollowWalksAtTheSlowedSpeedAndFacesTheHero) {
  Monster* m = Follower({-3, 4});
  ASSERT_NE(m, nullptr);
  StepMonster(m);
  EXPECT_NEAR(Velocity(m).x, -0.6f * 1.9f, 1e-4f);
  EXPECT_NEAR(Velocity(m).y, 0.8f * 1.9f, 1e-4f);
  EXPECT_EQ(FacingSign(m), -1.0f);

  // Both slows multiply, and the skills' added speed is slowed with the base.
  m->DoSlowEffect(5, 0.5f);
  m->DoAccSlowEffect(0.5f, 3);
  m->Model.AddMoveSpeed = 1.9f;
  EXPECT_NEAR(m->Move()->GetCurrentMoveSpeed(), 0.25f * 3.8f, 1e-5f);

  PlaceHero({3, 0});
  StepMonster(m);
  EXPECT_EQ(FacingSign(m), 1.0f);
}

TEST_F(MonsterMoveTest, NoSpeedMeansNoWalkNoTurn) {
  battle::MonsterData& follow = Row();
  follow.MoveSpeed = 0;
  battle::MonsterData& keep = Row();
  keep.MoveSpeed = 0;
  keep.MoveType = MonsterDoMoveType::KeepDistancePlayer;
  BuildPool();
  PlaceHero({-5, 0});
  for (battle::MonsterData* row : {&follow, &keep}) {
    Monster* m = Spawn(*row, {0, 0});
    StepMonster(m);
    EXPECT_EQ(Velocity(m), engine::Vec2{});
    EXPECT_EQ(FacingSign(m), 1.0f);
  }
}

TEST_F(MonsterMoveTest, KeepDistanceRings) {
  battle::MonsterData& row = Row();
  row.MoveType = MonsterDoMoveType::KeepDistancePlayer;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  const float speed = 1.9f;
  struct Case {
    float sqr;
    float vx;  // velocity along +x (the hero sits on +x)
  };
  for (const Case c : {Case{5.0f, speed}, Case{4.0f, -0.75f * speed}, Case{4.5f, 0.0f}, Case{9.0f, speed}}) {
    SCOPED_TRACE(c.sqr);
    PlaceHero({std::sqrt(c.sqr), 0});
    m->Rigidbody2D->setVelocity({7, 7});
    StepMonster(m);
    EXPECT_NEAR(Velocity(m).x, c.vx, 1e-4f);
    EXPECT_NEAR(Velocity(m).y, 0, 1e-4f);
  }
  // Being knocked back, it leaves its velocity alone.
  m->Model.SetRepel(10);
  m->Rigidbody2D->setVelocity({7, 7});
  StepMonster(m);
  EXPECT_EQ(Velocity(m), (engine::Vec2{7, 7}));
}

TEST_F(MonsterMoveTest, StandHoldsStill) {
  battle::MonsterData& row = Row("SlimeTree");
  row.MoveType = MonsterDoMoveType::Stand;
  row.Type = battle::MonsterType::Tree;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  m->Rigidbody2D->setVelocity({3, 0});
  StepMonster(m);
  EXPECT_EQ(Velocity(m), engine::Vec2{});
  EXPECT_FLOAT_EQ(m->Rigidbody2D->mass(), 9999.0f);
}

TEST(MonsterRandomWalk, MirrorsAtTheSurface) {
  using W = enemies::MonsterDoMoveRandomDelegate;
  const float d = 0.70710677f;
  struct Case {
    engine::Vec2 in, normal, out;
  };
  const Case cases[] = {
      {{d, d}, {-1, 0}, {-d, d}},   // right wall
      {{d, -d}, {-1, 0}, {-d, -d}},
      {{-d, d}, {0, -1}, {-d, -d}},  // ceiling
      {{1, 0}, {-1, 0}, {-1, 0}},    // head-on: straight back
  };
  for (const Case& c : cases) {
    const engine::Vec2 out = W::Mirror(c.in, c.normal);
    EXPECT_NEAR(out.x, c.out.x, 1e-4f);
    EXPECT_NEAR(out.y, c.out.y, 1e-4f);
  }
}

TEST_F(MonsterMoveTest, RandomWalkerStaysInsideItsWallsAndTurnsFromOtherMonsters) {
  MakeWalls({8, 6});
  battle::MonsterData& row = Row();
  row.MoveType = MonsterDoMoveType::RandomMove;
  row.MoveSpeed = 150;
  BuildPool();
  PlaceHero({100, 100});  // far away: the walker ignores the hero
  Monster* m = Spawn(row, {0, 0});
  StepFrames(2);  // the end-of-frame hook picks the first diagonal
  auto* walk = dynamic_cast<enemies::MonsterDoMoveRandomDelegate*>(m->Move()->DoMoveDelegate());
  ASSERT_NE(walk, nullptr);
  EXPECT_NEAR(walk->MoveDirection().Length(), 1.0f, 1e-4f);
  int turns = 0;
  engine::Vec2 last = walk->MoveDirection();
  for (int frame = 0; frame < 60 * 20; ++frame) {
    m->EnableUpdate();
    StepFrames(1);
    const engine::Vec2 p = m->Position();
    ASSERT_LT(std::fabs(p.x), 4.0f);
    ASSERT_LT(std::fabs(p.y), 3.0f);
    if (!(walk->MoveDirection() == last)) ++turns;
    last = walk->MoveDirection();
  }
  EXPECT_GE(turns, 4);

  // A body in the way counts as a wall: its contact normal turns the walker.
  const engine::Vec2 before = walk->MoveDirection();
  m->Model.OnColliderAnyWhere.Invoke(m->Position(), -before);
  EXPECT_NEAR(walk->MoveDirection().x, -before.x, 1e-4f);
  EXPECT_NEAR(walk->MoveDirection().y, -before.y, 1e-4f);
}

TEST_F(MonsterMoveTest, SkillsInstallInOrderAndUnknownTypesDoNothing) {
  battle::MonsterData& row = Row();
  row.Skill = {1, 1, 20, 777};  // two sprints, the null skill, an id without a row
  BuildPool();
  {
    battle_test::ConsoleCapture log;
    Monster* m = Spawn(row, {0, 0});
    const auto& skills = m->Move()->SkillDelegates();
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_NE(skills[0], skills[1]);  // independent strategies
    EXPECT_EQ(skills[0]->Type(), MonsterSkillType::Sprint);
    EXPECT_EQ(skills[2]->Type(), MonsterSkillType::Normal);
    EXPECT_GE(log.Count("777"), 1);
  }
  for (int type : {15, 16, 18, 20, 22, 24, 99, 102, 200, 202, 1000})
    EXPECT_NE(dynamic_cast<enemies::MonsterNullSkillDelegate*>(
                  enemies::MonsterSkillDelegateFactory::Create(static_cast<MonsterSkillType>(type)).get()),
              nullptr)
        << type;
}

TEST_F(MonsterMoveTest, HeldStillBySkillTheMovementRests) {
  battle::MonsterData& row = Row();
  BuildPool();
  PlaceHero({5, 0});
  Monster* m = Spawn(row, {0, 0});
  m->Move()->NeedStopMove = true;
  m->Rigidbody2D->setVelocity({});
  StepMonster(m);
  EXPECT_EQ(Velocity(m), engine::Vec2{});
  m->Move()->NeedStopMove = false;
  StepMonster(m);
  EXPECT_GT(Velocity(m).x, 0);
}

// Most of a crowd has nothing in its step but the follow: such a monster walks alone, with the
// whole step's result, until something the whole step handles comes.
TEST_F(MonsterMoveTest, APlainFollowerWalksAloneWithTheWholeStepsResult) {
  Monster* m = Follower({-3, 4});
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->Walking());  // a new life first runs the whole step (its statuses may be awake)
  StepMonster(m);
  ASSERT_TRUE(m->Walking());
  m->Rigidbody2D->setVelocity({});
  StepMonster(m);
  EXPECT_NEAR(Velocity(m).x, -0.6f * 1.9f, 1e-4f);
  EXPECT_NEAR(Velocity(m).y, 0.8f * 1.9f, 1e-4f);
  EXPECT_EQ(FacingSign(m), -1.0f);
  PlaceHero({3, 0});
  StepMonster(m);
  EXPECT_NEAR(Velocity(m).x, 1.9f, 1e-4f);
  EXPECT_NEAR(Velocity(m).y, 0.0f, 1e-4f);
  EXPECT_EQ(FacingSign(m), 1.0f);
}

TEST_F(MonsterMoveTest, SlowsTakeTheWholeStepBackAndTheWalkResumesAtFullSpeed) {
  Monster* m = Follower({5, 0});
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      StepFrames(1, 0.1f);
      StepMonster(m);
    }
  };
  run(1);
  ASSERT_TRUE(m->Walking());

  m->DoSlowEffect(1, 0.5f);  // a timed slow: 1 s
  EXPECT_FALSE(m->Walking());
  run(1);
  EXPECT_NEAR(Velocity(m).x, 0.95f, 1e-4f);
  run(12);
  EXPECT_TRUE(m->Walking());
  EXPECT_NEAR(Velocity(m).x, 1.9f, 1e-4f);

  m->DoAccSlowEffect(0.25f, 3);  // stacks last the life: the whole step keeps the speed from then on
  EXPECT_FALSE(m->Walking());
  run(20);
  EXPECT_FALSE(m->Walking());
  EXPECT_NEAR(Velocity(m).x, 0.75f * 1.9f, 1e-4f);
}

TEST_F(MonsterMoveTest, OnlyAMonsterWithNothingElseToDoEachFrameWalksAlone) {
  struct Case {
    const char* what;
    std::vector<int> skills;
    MonsterDoMoveType move;
    bool walks;
  };
  const Case cases[] = {
      {"a skill that acts on events only", {20}, MonsterDoMoveType::FollowPlayer, true},
      {"a skill that acts each frame (speeding up)", {5}, MonsterDoMoveType::FollowPlayer, false},
      {"a skill that only counts down its cooldown", {1}, MonsterDoMoveType::FollowPlayer, true},
      {"another movement", {}, MonsterDoMoveType::KeepDistancePlayer, false},
  };
  std::vector<battle::MonsterData*> rows;
  for (const Case& c : cases) {
    battle::MonsterData& row = Row();
    row.Skill = c.skills;
    row.MoveType = c.move;
    rows.push_back(&row);
  }
  battle::MonsterData& held = Row();
  BuildPool();
  PlaceHero({5, 0});
  for (size_t i = 0; i < rows.size(); ++i) {
    Monster* m = Spawn(*rows[i], {0, 0});
    StepMonster(m);
    StepMonster(m);
    EXPECT_EQ(m->Walking(), cases[i].walks) << cases[i].what;
  }
  // Held still before its first step: it does not walk, and rests until let go.
  Monster* m = Spawn(held, {0, 0});
  m->Move()->NeedStopMove = true;
  StepMonster(m);
  StepMonster(m);
  EXPECT_FALSE(m->Walking());
  EXPECT_EQ(Velocity(m), engine::Vec2{});
}

TEST_F(MonsterMoveTest, LeavingPlayOrLosingItsMovementEndsTheWalk) {
  battle::MonsterData& row = Row();
  BuildPool();
  PlaceHero({5, 0});
  Monster* m = Spawn(row, {0, 0});
  StepMonster(m);
  ASSERT_TRUE(m->Walking());
  m->Move()->setEnabled(false);
  EXPECT_FALSE(m->Walking());
  m->Rigidbody2D->setVelocity({});
  StepMonster(m);
  StepMonster(m);
  EXPECT_FALSE(m->Walking());
  EXPECT_EQ(Velocity(m), engine::Vec2{});  // as the whole step: a switched-off movement does nothing
  m->Move()->setEnabled(true);

  m->ClearDead();
  EXPECT_FALSE(m->Walking());
  StepFrames(60);  // the death presentation ends and the monster goes back to its pool
  Monster* again = Spawn(row, {0, 0});
  EXPECT_FALSE(again->Walking());
  StepMonster(again);
  EXPECT_TRUE(again->Walking());
}

}  // namespace
}  // namespace monster_test
