// Burn and poison rhythms, the two slows, and a reused monster starting fresh.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/in_game_static.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/monster_burn_control.h"
#include "enemies/monster_effect_object.h"
#include "enemies/monster_move.h"
#include "enemies/monster_slow_control.h"
#include "monster_fixture.h"

namespace monster_test {
namespace {

using enemies::Monster;

class MonsterStatusTest : public MonsterFixture {
 protected:
  void SetUp() override {
    MonsterFixture::SetUp();
    battle::InGameStatic::SetGameEnterPlaying();
  }
  void TearDown() override {
    battle::InGameStatic::Reset();
    MonsterFixture::TearDown();
  }
  // Frames of dt with the monster stepped in each, as the fight flow does.
  void Run(Monster* m, int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      StepFrames(1, dt);
      if (m->HasInit() && m->Model.IsAlive()) m->EnableUpdate();
    }
  }
  int Hp(Monster* m) { return m->Model.CurrHP.Value(); }
};

TEST_F(MonsterStatusTest, BurnReplacesTicksAndKeepsItsRhythm) {
  battle::MonsterData& row = Row();
  row.HP = 1000;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  auto* burn = m->BurnControl();
  ASSERT_NE(burn, nullptr);
  StepFrames(1);  // first start: the timer starts at -1
  m->DoBurnHeart(2, 10);
  EXPECT_TRUE(m->IsBurning());
  Run(m, 1);  // the first burn ticks on its next step
  EXPECT_EQ(Hp(m), 990);
  EXPECT_EQ(burn->RemainTime, 1);
  // 3 ticks of 10 on a burn with 1 tick left: the old 0.7 s rhythm goes on.
  Run(m, 3);  // 0.3 s into the gap
  m->DoBurnHeart(3, 10);
  EXPECT_EQ(burn->RemainTime, 3);
  Run(m, 3);  // 0.6 s: no tick yet
  EXPECT_EQ(Hp(m), 990);
  Run(m, 2);  // 0.8 s: one tick
  EXPECT_EQ(Hp(m), 980);
  Run(m, 14);
  EXPECT_EQ(Hp(m), 960);
  EXPECT_FALSE(m->IsBurning());
  Run(m, 10);
  EXPECT_EQ(Hp(m), 960);
}

TEST_F(MonsterStatusTest, BurnSpeedShortensTheGap) {
  battle::MonsterData& row = Row();
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  battle::AttGroup& att = *battle::AttGroup::Instance();
  att.FireEffectSpeed.Base(50);
  EXPECT_NEAR(m->GetCurrBurnSpeed(), 0.35f, 1e-6f);
  att.FireEffectSpeed.Base(100);
  EXPECT_EQ(m->GetCurrBurnSpeed(), 0.0f);
  att.PoisonousEffectSpeed.Base(20);
  EXPECT_NEAR(m->PoisonousControl()->GetCurrPoisonousTime(), 0.4f, 1e-6f);
  // At gap 0 a burn ticks once per step.
  StepFrames(1);
  m->DoBurnHeartSimple(3, 1);
  Run(m, 3);
  EXPECT_EQ(Hp(m), 97);
  // Ticks of 0 restart the timer at the gap.
  att.FireEffectSpeed.Base(0);
  m->DoBurnHeart(0, 5);
  EXPECT_NEAR(m->BurnControl()->Timer(), 0.7f, 1e-6f);
}

TEST_F(MonsterStatusTest, ATickThatKillsEndsTheBurn) {
  battle::MonsterData& row = Row();
  row.HP = 15;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  StepFrames(1);
  m->DoBurnHeart(5, 10);
  Run(m, 30);
  EXPECT_FALSE(m->Model.IsAlive());
  EXPECT_TRUE(alive.empty());  // its death was reported once
}

TEST_F(MonsterStatusTest, TimedSlowIsReplacedAndStackingSlowCaps) {
  battle::MonsterData& row = Row();
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  StepFrames(1);
  // The frost ring is a sprite on the monster's own object, shown while the slow lasts.
  auto ring = [m](const char* name) -> const enemies::MonsterEffectSprite* {
    for (const auto* s : m->gameObject()->GetComponents<enemies::MonsterEffectSprite>())
      if (s->effectName() == name) return s;
    return nullptr;
  };
  ASSERT_NE(ring("Slow"), nullptr);
  EXPECT_FALSE(ring("Slow")->isActiveAndEnabled());
  m->DoSlowEffect(2, 0.3f);
  m->DoSlowEffect(10, 0.1f);
  Run(m, 50);  // 5 s
  EXPECT_FLOAT_EQ(m->SlowControl()->EffectPercentage, 0.1f);
  EXPECT_TRUE(ring("Slow")->isActiveAndEnabled());
  Run(m, 60);
  EXPECT_FLOAT_EQ(m->SlowControl()->EffectPercentage, 0.0f);
  EXPECT_FALSE(ring("Slow")->isActiveAndEnabled());

  for (int i = 0; i < 5; ++i) m->DoAccSlowEffect(0.1f, 3);
  EXPECT_NEAR(m->AccSlowControl()->EffectPercentage, 0.3f, 1e-6f);
  EXPECT_EQ(m->AccSlowControl()->EffectTime, 3);
  Run(m, 200);
  EXPECT_NEAR(m->AccSlowControl()->EffectPercentage, 0.3f, 1e-6f);  // lasts the monster's life
}

TEST_F(MonsterStatusTest, ReusedMonsterStartsFresh) {
  battle::MonsterData& row = Row();
  row.Body = 1.5f;
  row.Skill = {1};
  BuildPool();
  PlaceHero({3, 0});
  Monster* m = Spawn(row, {0, 0}, 2);
  StepFrames(2);
  // A life full of state: burning, poisoned, slowed twice, faster, turned, faded, hurt, knocked.
  m->DoBurnHeart(5, 1);
  m->DoPoisonousHeart(5, 1);
  m->DoSlowEffect(30, 0.5f);
  m->DoAccSlowEffect(0.2f, 3);
  m->Model.AddMoveSpeed = 3;
  m->Model.StartSprint(50);
  m->Model.SetRepel(20);
  m->Model.LastHitIsCrit = true;
  m->transform()->localRotation = 90;
  m->transform()->localScale = {0.1f, 0.1f};
  for (auto* s : m->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) s->color.a = 0.2f;
  m->Model.CutHp(30);
  // Held, so that a new movement cannot be made at the old one's freed address.
  const auto oldMoveHeld = m->Move()->DoMoveDelegate()->shared_from_this();
  const auto* oldMove = oldMoveHeld.get();
  const auto oldSkill = m->Move()->SkillDelegates().at(0);
  std::weak_ptr<enemies::MonsterSkillDelegate> oldSkillLife = oldSkill;

  m->ClearHandle();  // back to the pool
  EXPECT_FALSE(m->gameObject()->activeSelf());
  Monster* again = Spawn(row, {1, 1}, 0);
  ASSERT_EQ(again, m);  // the same object
  EXPECT_EQ(m->Model.CurrHP.Value(), m->Model.MaxHP);
  EXPECT_EQ(m->Model.CurrHP.Value(), row.GetWaveHP(0));
  EXPECT_EQ(m->Model.AddMoveSpeed, 0);
  EXPECT_FALSE(m->Model.IsSprinting);
  EXPECT_EQ(m->Model.State, battle::MonsterState::Move);
  EXPECT_FALSE(m->Model.LastHitIsCrit);
  EXPECT_FALSE(m->IsBurning());
  EXPECT_FALSE(m->IsPoisonous());
  EXPECT_EQ(m->SlowControl()->EffectPercentage, 0);
  EXPECT_EQ(m->AccSlowControl()->EffectPercentage, 0);
  EXPECT_EQ(m->AccSlowControl()->EffectTime, 0);
  EXPECT_EQ(m->transform()->localRotation, 0);
  EXPECT_EQ(m->transform()->localScale, (engine::Vec2{1.5f, 1.5f}));
  for (auto* s : m->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) EXPECT_EQ(s->color.a, 1.0f);
  EXPECT_NE(m->Move()->DoMoveDelegate(), oldMove);
  EXPECT_EQ(m->Move()->SkillDelegates().size(), 1u);
  EXPECT_NE(m->Move()->SkillDelegates().at(0), oldSkill);
  EXPECT_EQ(m->Move()->GetCurrentMoveSpeed(), 1.9f);
}

TEST_F(MonsterStatusTest, AdSlowReachesMonstersSetUpWhileItLasts) {
  battle::MonsterData& row = Row();
  BuildPool();
  battle::AttGroup::Instance()->SlowMonsterMoveSpeedWaveNum = 2;
  Monster* m = Spawn(row, {0, 0});
  StepFrames(3);  // the set-up's end-of-frame hooks
  EXPECT_FLOAT_EQ(m->SlowControl()->EffectPercentage, 0.2f);
  // A monster freed before its hook ran is not slowed in its next life by the old hook.
  battle::AttGroup::Instance()->SlowMonsterMoveSpeedWaveNum = 0;
  m->ClearHandle();
  Monster* n = Spawn(row, {0, 0});
  StepFrames(3);
  EXPECT_EQ(n->SlowControl()->EffectPercentage, 0.0f);
}

}  // namespace
}  // namespace monster_test
