// Death, summon, healing and boss skills: what a death leaves (a blast, a venom pool, an ad box),
// the timed vanishing, the healer's cooldown and share, the two rages; and a boss that leaves play
// without dying does not carry its rage effect into its next life.
#include <gtest/gtest.h>

#include <functional>

#include "battle/in_game_static.h"
#include "combat/player_health.h"
#include "enemies/monster_circle_bullet_delegate.h"
#include "enemies/monster_move.h"
#include "enemies/monster_split_skill_delegate.h"
#include "skill_fixture.h"

namespace monster_test {
namespace {

using enemies::Monster;
using enemies::MonsterSkillType;

class MonsterDeathSkillTest : public SkillFixture {
 public:
  int Hits() { return Get<combat::PlayerColliderControl>()->HitsTaken(); }

  // A healer at the origin (its cure skill: scope 250, a quarter of the maximum health, that
  // cooldown) and a patient of 10 HP at patientAt, the hero away from both.
  struct Healing {
    Monster* healer;
    Monster* patient;
    battle::MonsterData* patientRow;
  };
  Healing HealerAndPatient(float cooldown, engine::Vec2 patientAt) {
    const auto& skill = Skill(MonsterSkillType::Cure, {250, 0.25f}, cooldown);
    battle::MonsterData& healerRow = Row({skill.IntID});
    battle::MonsterData& patientRow = Row({});
    patientRow.HP = 10;
    BuildPool();
    PlaceHero({5, 5});
    Monster* healer = Spawn(healerRow, {0, 0});
    return {healer, Spawn(patientRow, patientAt), &patientRow};
  }
};

TEST_F(MonsterDeathSkillTest, WhatADeathLeavesBehind) {
  using T = MonsterDeathSkillTest;
  struct Case {
    const char* name;
    MonsterSkillType type;
    std::vector<float> parameters;
    engine::Vec2 heroFromMonster;
    std::vector<std::pair<float, std::function<void(T&, Monster*, engine::Vec2 diedAt)>>> checks;  // after the death
  } cases[] = {
      {"self-explosion: the hero within 2.0 takes 20, 1.5 s after the death, where it died",
       MonsterSkillType::SelfExplode, {1.5f, 250, 2}, {1.5f, 0},
       {{1.4f, [](T& t, Monster* m, engine::Vec2 at) {
          EXPECT_EQ(t.Hits(), 0);
          EXPECT_TRUE(m->gameObject()->activeSelf()) << "the body lies still until the blast";
          EXPECT_EQ(m->Position(), at);
        }},
        {1.6f, [](T& t, Monster* m, engine::Vec2) {
          EXPECT_EQ(t.Hits(), 1);
          EXPECT_EQ(t.HeroHp(), 80);
          EXPECT_FALSE(m->gameObject()->activeSelf()) << "cleared as the blast goes off, without the spin";
        }}}},
      {"self-explosion: a hero outside the radius is not hurt", MonsterSkillType::SelfExplode, {1.5f, 250, 2},
       {2.6f, 0}, {{1.6f, [](T& t, Monster*, engine::Vec2) { EXPECT_EQ(t.Hits(), 0); }}}},
      {"venom: a pool of a twentieth of MaxHP where it died, for 2 s", MonsterSkillType::Venom, {0.05f, 2}, {5, 5},
       {{0.1f, [](T& t, Monster*, engine::Vec2 at) {
          const auto pools = t.LiveOf<enemies::VenomArea>("VenomArea");
          ASSERT_EQ(pools.size(), 1u);
          EXPECT_EQ(pools[0]->Transform()->position(), at);
          EXPECT_EQ(pools[0]->Attack(), 5);
        }},
        {2.1f, [](T& t, Monster*, engine::Vec2) { EXPECT_EQ(t.Live("VenomArea"), 0); }}}},
      {"ad box: one ad box stone", MonsterSkillType::DropADBox, {}, {5, 5},
       {{0.1f, [](T& t, Monster*, engine::Vec2) { EXPECT_EQ(t.Live("ADBoxStone"), 1); }}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const auto& skill = Skill(c.type, c.parameters);
    battle::MonsterData& row = Row({skill.IntID});
    BuildPool();
    PlaceHero({0, 0});
    Monster* m = Spawn(row, HeroAt() - c.heroFromMonster);
    Run(0.1f);
    const engine::Vec2 at = m->Position();
    m->SimpleHeart(1000);
    float t = 0;
    for (const auto& [when, check] : c.checks) {
      Run(when - t);
      t = when;
      check(*this, m, at);
    }
  }
}

TEST_F(MonsterDeathSkillTest, AVanishingMonsterLeavesPlayAsAKillWithoutDrops) {
  const auto& skill = Skill(MonsterSkillType::AfterTimeFree, {1});
  battle::MonsterData& row = Row({skill.IntID});
  row.XpDropPrec = 1;
  row.XP = 1;
  BuildPool();
  PlaceHero({5, 5});
  Monster* m = Spawn(row, {0, 0});
  Run(0.9f);
  EXPECT_EQ(alive.size(), 1u);
  Run(0.2f);
  EXPECT_TRUE(alive.empty()) << "OnDead raised";
  EXPECT_EQ(Live("XpStone"), 0);
  Run(0.6f);
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(MonsterDeathSkillTest, AHealerHealsOnContactOnlyAfterItsCooldown) {
  const auto [healer, patient, patientRow] = HealerAndPatient(2.0f, {1, 0});
  Monster* doomed = Spawn(*patientRow, {-1, 0});
  patient->SimpleHeart(5);
  doomed->SimpleHeart(5);
  healer->SimpleHeart(50);
  Run(1.0f);
  healer->Model.OnColliderMonster.Invoke(patient);  // too soon: nobody is healed, the timer goes on
  Run(0.6f);
  EXPECT_EQ(patient->Model.CurrHP.Value(), 5);
  Run(0.5f);
  healer->Model.OnColliderMonster.Invoke(patient);
  doomed->SimpleHeart(5);  // dies before the heal arrives
  EXPECT_EQ(patient->Model.CurrHP.Value(), 5) << "the heal comes 0.5 s later";
  Run(0.55f);
  EXPECT_EQ(patient->Model.CurrHP.Value(), 7);  // + trunc(0.25 x 10)
  EXPECT_EQ(healer->Model.CurrHP.Value(), 75);  // the healer heals itself too
  EXPECT_EQ(doomed->Model.CurrHP.Value(), 0) << "a monster that died meanwhile stays dead";
  // A healer taken off the map with a heal pending: the heal is dropped with it.
  Run(2.0f);
  patient->SimpleHeart(5);
  healer->Model.OnColliderMonster.Invoke(patient);
  Recycle(healer);
  Run(0.6f);
  EXPECT_EQ(patient->Model.CurrHP.Value(), 2);
}

// A healer's touches and its pending heal find the skill again by its place among the monster's
// skills.
TEST_F(MonsterDeathSkillTest, AHealerWhoseCureIsNotItsFirstSkillHeals) {
  const auto& fan = Skill(MonsterSkillType::Shoot3Split, {3, 1}, 100.0f);
  const auto& cure = Skill(MonsterSkillType::Cure, {250, 0.25f}, 0.5f);
  battle::MonsterData& healerRow = Row({fan.IntID, cure.IntID});
  battle::MonsterData& patientRow = Row({});
  patientRow.HP = 10;
  BuildPool();
  PlaceHero({5, 5});
  Monster* healer = Spawn(healerRow, {0, 0});
  Monster* patient = Spawn(patientRow, {1, 0});
  patient->SimpleHeart(5);
  Run(1.0f);
  healer->Model.OnColliderMonster.Invoke(patient);
  Run(0.55f);
  EXPECT_EQ(patient->Model.CurrHP.Value(), 7);  // + trunc(0.25 x 10)
}

// Heals waiting at the same time each come once, from their own healer's touch.
TEST_F(MonsterDeathSkillTest, TwoHealersTouchingAtOnceHealOnceEach) {
  const auto& cure = Skill(MonsterSkillType::Cure, {250, 0.25f}, 0.5f);
  battle::MonsterData& healerRow = Row({cure.IntID});
  battle::MonsterData& patientRow = Row({});
  BuildPool();
  PlaceHero({5, 5});
  Monster* first = Spawn(healerRow, {0, 0});
  Monster* second = Spawn(healerRow, {-1, 0});
  Monster* patient = Spawn(patientRow, {1, 0});
  patient->SimpleHeart(80);
  Run(1.0f);
  first->Model.OnColliderMonster.Invoke(patient);
  Run(0.2f);
  second->Model.OnColliderMonster.Invoke(patient);
  Run(0.4f);
  EXPECT_EQ(patient->Model.CurrHP.Value(), 45) << "the first heal: + trunc(0.25 x 100)";
  Run(0.2f);
  EXPECT_EQ(patient->Model.CurrHP.Value(), 70) << "and the second";
}

// The touch itself, through the crowd's physics: a healer's skill listens for its touches, so they
// reach it though most monsters' touches are kept quiet.
TEST_F(MonsterDeathSkillTest, AHealerTouchingAWoundedMonsterInTheCrowdHealsIt) {
  const auto [healer, patient, patientRow] = HealerAndPatient(0.0f, {0.2f, 0});
  patient->SimpleHeart(5);
  Run(1.0f);
  EXPECT_GT(patient->Model.CurrHP.Value(), 5) << "healed through the touch";
  EXPECT_TRUE(healer->Model.IsAlive());
}

// Through its cooldown the healer leaves its touches alone, and after it listens again: a new touch
// then heals, through the crowd's physics, told of the change by the monster's own collider.
TEST_F(MonsterDeathSkillTest, AfterItsCooldownAHealerHealsAgainThroughANewTouch) {
  const auto [healer, patient, patientRow] = HealerAndPatient(1.0f, {0.2f, 0});
  patient->SimpleHeart(6);
  auto hp = [p = patient] { return p->Model.CurrHP.Value(); };
  auto touchAgain = [&, p = patient] {  // away and back: a new touch, and 0.5 s for its heal
    p->transform()->setPosition({3, 0});
    Run(0.1f);
    p->transform()->setPosition({0.2f, 0});
    Run(0.7f);
  };
  Run(1.2f);
  EXPECT_EQ(hp(), 4) << "the touch began in the cooldown";
  touchAgain();
  EXPECT_EQ(hp(), 6);  // + trunc(0.25 x 10)
  touchAgain();
  EXPECT_EQ(hp(), 6) << "this touch began in the next cooldown";
  Run(0.5f);
  touchAgain();
  EXPECT_EQ(hp(), 8);
  EXPECT_TRUE(healer->Model.IsAlive());
}

TEST_F(MonsterDeathSkillTest, RagesActOnlyInExtraTime) {
  const auto& speed = Skill(MonsterSkillType::BossRate01, {1.5f, 2}, 3.0f);
  const auto& weak = Skill(MonsterSkillType::BossRate01, {0.8f, 2}, 0.5f);
  const auto& attack = Skill(MonsterSkillType::BossRate02, {2});
  battle::MonsterData& row = Row({speed.IntID, weak.IntID, attack.IntID});
  BuildPool();
  PlaceHero({5, 5});
  Monster* m = Spawn(row, {0, 0});
  Run(2.0f);
  EXPECT_EQ(m->Model.AddMoveSpeed, 0.0f);
  EXPECT_EQ(m->Model.CurrentAttack, 10);
  battle::InGameStatic::IsEnterExtraTime = true;
  Run(0.9f);
  EXPECT_EQ(m->Model.AddMoveSpeed, 0.0f) << "the first rage one cooldown less its duration in";
  EXPECT_EQ(m->Model.CurrentAttack, 20);
  EXPECT_EQ(Live("BossRage"), 1);
  Run(0.2f);
  EXPECT_NEAR(m->Model.AddMoveSpeed, 0.95f, 1e-4f) << "0.5 x 100 x 0.019; the factor 0.8 adds nothing";
  Run(2.0f);
  EXPECT_NEAR(m->Model.AddMoveSpeed, 0.0f, 1e-4f) << "two seconds fast, then normal";
  EXPECT_EQ(m->Model.CurrentAttack, 20) << "once per life";
  // Cleared from the map without dying: the effect goes back with the monster.
  Recycle(m);
  EXPECT_EQ(Live("BossRage"), 0);
  battle::InGameStatic::IsEnterExtraTime = false;
  Monster* again = Spawn(row, {0, 0});
  ASSERT_EQ(again, m);
  Run(0.5f);
  EXPECT_EQ(m->Model.CurrentAttack, 10);
  battle::InGameStatic::IsEnterExtraTime = true;
  Run(0.1f);
  EXPECT_EQ(m->Model.CurrentAttack, 20) << "a new life rages again";
  m->SimpleHeart(1000);
  EXPECT_EQ(Live("BossRage"), 0);
}

}  // namespace
}  // namespace monster_test
