/*
 * Checks hit rolls and damage figures against numbers worked out by hand. The AttOnce tests either
 * hand in the draw, which makes the outcome exact, or seed the engine's random generator and judge
 * a whole run. The DamageShift test feeds a sum straight into the multiplier, while the DamageTest
 * cases set attributes on the shared group() and let the damage functions read them from there.
 * Attributes therefore have to be set before the call they affect, and they stay set for the rest
 * of that test, so later figures build on earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/att_group.h"
#include "battle/att_once.h"
#include "battle/damage_helper.h"
#include "battle/damage_shift_data.h"
#include "engine/random.h"
#include "rules_fixture.h"

namespace {

using battle::AttOnce;
using battle::DamageShiftData;
using battle::DamageShiftType;

TEST(AttOnce, CriticalDrawsFollowTheChance) {
  struct Case {
    float chance;
    int criticalDraws;
  };
  // The draws run from 0 to 100 inclusive, which is 101 values. A chance of 0.5 wins on 0 to 49,
  // so 50 times; a chance of 1.0 still loses on a draw of 100, and it takes 1.01 to win on all
  // 101.
  for (const Case c : {Case{0.5f, 50}, Case{1.0f, 100}, Case{1.01f, 101}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
    int critical = 0;
    for (int draw = 0; draw <= 100; ++draw) critical += AttOnce::IsCriticalDraw(c.chance, draw) ? 1 : 0;
    EXPECT_EQ(critical, c.criticalDraws) << c.chance;
  }
  // The draw must be strictly below the chance in percent: 49 is under 50, but 50 itself is not
  // critical.
  EXPECT_TRUE(AttOnce::IsCriticalDraw(0.5f, 49));
  EXPECT_FALSE(AttOnce::IsCriticalDraw(0.5f, 50));
}

TEST(AttOnce, CriticalAttackRoundsHalfToEven) {
  struct Case {
    int attack;
    float multiple;
    int expected;
  };
  // The products are 10.5, 7.5, 3.5 and 17.5. Only the first goes down, to the even 10; plain
  // rounding up of halves would give 11 there, and truncation would give 7 instead of 8 for the
  // second.
  for (const Case c : {Case{7, 1.5f, 10}, Case{3, 2.5f, 8}, Case{7, 0.5f, 4}, Case{10, 1.75f, 18}}) {
    // A draw of 0 against a chance of 2.0 is certain to be critical, so only the rounding is under
    // test.
    const AttOnce hit = AttOnce::CreateWithDraw(0, c.attack, 2.0f, c.multiple, 0.1f);
    EXPECT_TRUE(hit.IsCrit);
    EXPECT_EQ(hit.AttackValue, c.expected) << c.attack << " x " << c.multiple;
    EXPECT_FLOAT_EQ(hit.StealPercentage, 0.1f);
    EXPECT_EQ(hit.Repeal, 0);
    EXPECT_FALSE(hit.IsEngineering);
  }
  // A draw of 100 misses a chance of 0.5, so the multiple of 3 is not applied and the attack stays
  // 7, not 21.
  const AttOnce plain = AttOnce::CreateWithDraw(100, 7, 0.5f, 3.0f, 0);
  EXPECT_FALSE(plain.IsCrit);
  EXPECT_EQ(plain.AttackValue, 7);
}

TEST(AttOnce, ASeededRunRollsTheSameHits) {
  auto roll = [] {
    // Seeding inside the lambda puts both runs at the same starting state; seeding once outside
    // would let the second run continue where the first ended.
    engine::Random::InitState(77);
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(AttOnce::Create(10, 0.3f, 2.0f, 0).AttackValue);
    return values;
  };
  const std::vector<int> first = roll();
  EXPECT_EQ(first, roll());
  int critical = 0;
  // A critical hit is recognised by its value, 10 x 2 = 20. With a chance of 0.3 about 15 of 50
  // are expected, and the wide bounds leave room for the luck of the seed.
  for (int v : first) critical += v == 20 ? 1 : 0;
  EXPECT_GT(critical, 5);
  EXPECT_LT(critical, 30);
}

TEST(AttOnce, LifeStealAtOneAlwaysAndBelowZeroNever) {
  engine::Random::InitState(3);
  AttOnce always(false, 1, 1.0f);
  AttOnce never(false, 1, -0.01f);
  int calls = 0;
  always.OnStealLife = [&] { ++calls; };
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(always.TryStealLife());
    EXPECT_FALSE(never.TryStealLife());
  }
  never.OnStealLife();  // the shared do-nothing handler is callable
  always.SetEngineering();
  EXPECT_TRUE(always.IsEngineering);
}

TEST(DamageShift, MultiplierWorkedValues) {
  struct Case {
    float sum;
    int base;
    int expected;
  };
  // A sum of 0 leaves the base as it is, and 66 multiplies it by 2.39. Large sums flatten out, as
  // 10000 only turns 10 into 38, and the negative sums here bottom out at 1 rather than 0.
  for (const Case c : {Case{0, 10, 10}, Case{34, 10, 19}, Case{66, 100, 239}, Case{-500, 1, 1}, Case{-66, 5, 1},
                       Case{-30, 3, 1}, Case{10000, 10, 38}}) {
    EXPECT_EQ(DamageShiftData::GetAttackWithSum(c.sum, c.base), c.expected) << c.sum << " " << c.base;
  }
}

using DamageTest = battle_test::RulesTest;

TEST_F(DamageTest, SharesReadTheAttributeTheirTypeNames) {
  battle::AttGroup& g = group();
  const std::vector<DamageShiftData> melee = {{DamageShiftType::Melee, 1.0f}};
  EXPECT_EQ(DamageShiftData::GetAttack(melee, 10), 10);
  g.MeleeDamage.ResetValue(34);
  EXPECT_EQ(DamageShiftData::GetAttack(melee, 10), 19);
  g.Armor.ResetValue(10);
  g.Luck.ResetValue(20);
  g.MaxHP.ResetValue(100);
  // Each share is its attribute times its factor: 10 x 0.5 + 20 x 0.5 + 100 x 0.1 = 25, the sum
  // expected below.
  const std::vector<DamageShiftData> mixed = {
      {DamageShiftType::Armor, 0.5f}, {DamageShiftType::Luck, 0.5f}, {DamageShiftType::Life, 0.1f}};
  EXPECT_FLOAT_EQ(mixed[2].GetTrueValue(), 10.0f);
  EXPECT_EQ(DamageShiftData::GetAttack(mixed, 100), DamageShiftData::GetAttackWithSum(25, 100));
  const DamageShiftData unknown{static_cast<DamageShiftType>(9), 1.0f};
  EXPECT_FLOAT_EQ(unknown.GetTrueValue(), 0.0f);
}

TEST_F(DamageTest, EffectDamagesFollowTheHeroAttack) {
  battle::AttGroup& g = group();
  // With an attack of 40 the burn is 40 x 0.1 = 4 and the fog 40 x 0.2 = 8 before any bonus.
  g.OutAttack = 40;
  battle::SpecialActionItem* burn = g.ActionGroup.GetItemByID(1107);  // P0 0.1, elemental 1.0
  battle::SpecialActionItem* fog = g.ActionGroup.GetItemByID(1136);   // P1 0.2, elemental 1.0
  ASSERT_NE(burn, nullptr);
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(battle::DamageHelper::GetBurnDefaultDamage(*burn), 4);
  EXPECT_EQ(battle::DamageHelper::GetBurnDamage(*burn), 4);
  EXPECT_EQ(battle::DamageHelper::GetPoisonousFogDefaultDamage(*fog), 8);
  EXPECT_EQ(battle::DamageHelper::GetPoisonousFogDamage(*fog), 0);  // EffectNum 0
  // The fog damage scales with how often the action is held, while its default figure does not.
  // The pointer fetched earlier sees the new count, so granting updates the same item.
  Grant(1136, 2);
  g.Damage_Prec.ResetValue(50);
  EXPECT_EQ(battle::DamageHelper::GetPoisonousFogDamage(*fog), 24);  // 1.5 x (8 x 2)
  g.ElementalDamage.ResetValue(66);
  // Damage_Prec is still 50 here, yet the burn is 4 x 2.39 and not half as much again: that bonus
  // does not enter the burn damage.
  EXPECT_EQ(battle::DamageHelper::GetBurnDamage(*burn), 10);  // 4 x 2.39 = 9.56
}

TEST_F(DamageTest, FormatValueColoursADamageThatDiffersFromItsDefault) {
  battle::AttGroup& g = group();
  g.OutAttack = 40;
  std::string text;
  // The default burn is 4, and a figure equal to it stays without colour. Raised to 10 it turns
  // green, and lowered to 1 it turns red.
  EXPECT_TRUE(battle::DamageHelper::TryGetFormatValue({1107, 0}, text));
  EXPECT_EQ(text, "4");
  g.ElementalDamage.ResetValue(66);
  EXPECT_TRUE(battle::DamageHelper::TryGetFormatValue({1107, 0}, text));
  EXPECT_EQ(text, "<color=#8DFF4C>10</color>");
  g.ElementalDamage.ResetValue(-60);
  EXPECT_TRUE(battle::DamageHelper::TryGetFormatValue({1107, 0}, text));
  EXPECT_EQ(text, "<color=#FF0000>1</color>");
  // The text is filled beforehand so that an empty result proves the failing call clears it,
  // instead of leaving what was there.
  text = "stale";
  EXPECT_FALSE(battle::DamageHelper::TryGetFormatValue({5, 10}, text));
  EXPECT_EQ(text, "");
  // A stat-only action (the standing bonus) has no damage parameter, so no figure.
  text = "stale";
  EXPECT_FALSE(battle::DamageHelper::TryGetFormatValue({1119, 0}, text));
  EXPECT_EQ(text, "");
}

}  // namespace
