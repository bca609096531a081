/*
 * Checks how effects change the hero's attributes, first on a single table row and then on the
 * whole attribute group. An attribute keeps a base and a cap, and its value reads as the base held
 * at that cap, so many tests check the two apart. Effects enter the group by id: 1 to 52 reach an
 * attribute, ids such as 1112 reach a special action, and an unknown id is logged. DoEffect
 * follows the rule of the attribute's row, while DoReset sets the base directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/att_data.h"
#include "battle/att_group.h"
#include "framework/log_capture.h"
#include "rules_fixture.h"

namespace {

using battle::AttData;
using battle::AttGroup;
using battle::AttPlusType;
using framework::AttEffectData;
using Attribute = framework::WrapperAdditionData<int>;

// One worked example: start and expected are the base before and after, and value is in points for
// Add but in percent for OriginMultiple.
struct RuleCase {
  AttPlusType type;
  int start;
  float value;
  int expected;
};

class EffectRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EffectRule, ChangesTheBaseByTheRowsRule) {
  const RuleCase c = GetParam();
  AttData row;
  row.PlusType = c.type;
  // The cap lies far above every expected result, so only the row's rule shapes the numbers.
  Attribute attribute(c.start, 99999);
  row.DoEffect(attribute, c.value);
  EXPECT_EQ(attribute.Base(), c.expected);
}

constexpr auto kAdd = AttPlusType::Add;
constexpr auto kPct = AttPlusType::OriginMultiple;

// A percentage change is rounded to the nearest whole, ties to even, and then made at least 1
// point in its direction. For example 200 with -25 loses 50 and gives 150, while 10 with 1 would
// change by 0.1 and still gains a full point.
INSTANTIATE_TEST_SUITE_P(WorkedValues, EffectRule,
                         ::testing::Values(RuleCase{kAdd, 10, 2.9f, 12},    // truncated toward zero
                                           RuleCase{kAdd, 10, -2.9f, 8},
                                           RuleCase{kAdd, 10, -0.5f, 10},   // nothing
                                           RuleCase{kPct, 10, 1, 11},       // 0.1 rounds to 0, raised to 1
                                           RuleCase{kPct, 10, -1, 9},
                                           RuleCase{kPct, 10, 0, 9},        // 0 % counts as negative
                                           RuleCase{kPct, 3, 50, 5},        // 1.5 -> 2
                                           RuleCase{kPct, 5, 50, 7},        // 2.5 -> 2 (ties to even)
                                           RuleCase{kPct, 7, 50, 11},       // 3.5 -> 4
                                           RuleCase{kPct, 0, 50, 1},        // at least one point
                                           RuleCase{kPct, 200, -25, 150}));

TEST(EffectRule, APercentageIsTakenOfTheCappedValueAndAddedToTheBase) {
  AttData row;
  row.PlusType = AttPlusType::OriginMultiple;
  Attribute attribute(100, 60);  // value 60, base 100
  // 50 % of the capped 60 is 30, so the base goes from 100 to 130. Taken of the base it would be
  // 150. The value cannot show the gain, as it is already at the cap.
  row.DoEffect(attribute, 50);
  EXPECT_EQ(attribute.Base(), 130);
  EXPECT_EQ(attribute.Value(), 60);
}

TEST(EffectRule, AnAddBelowOnePointRaisesNoEvent) {
  AttData row;
  Attribute attribute(10, 99999);
  int events = 0;
  attribute.OnValueChange.Add([&](int, int) { ++events; });
  // The row keeps its default rule, which adds. Both -0.5 and 0.99 truncate to 0, so nothing
  // changes and no listener runs; the 1 below is the first real change.
  row.DoEffect(attribute, -0.5f);
  row.DoEffect(attribute, 0.99f);
  EXPECT_EQ(events, 0);
  row.DoEffect(attribute, 1);
  EXPECT_EQ(events, 1);
}

using AttGroupTest = battle_test::RulesTest;

TEST_F(AttGroupTest, StartsWithTheTableBasesAndCaps) {
  AttGroup& g = group();
  EXPECT_EQ(g.PickUpRange.Value(), 20);
  EXPECT_EQ(g.BodySize.Value(), 1);
  EXPECT_EQ(g.Dodge_Prec.MaxValue(), 60);
  EXPECT_EQ(g.MaxHP.MaxValue(), 99999);
  EXPECT_EQ(g.PoisonousEffectSpeed.MaxValue(), 99999);
  EXPECT_EQ(g.WeaponSlot, 6);
  EXPECT_EQ(g.WeaponLimit, battle::CharacterWeaponLimit::Null);
  for (int id = 1; id <= 52; ++id) ASSERT_NE(g.GetVariable(id), nullptr) << id;
  // The addresses are compared because GetVariable hands out the group's own member: an effect
  // written through it must land in the group. Ids 39 and 40 pin which id belongs to which member.
  EXPECT_EQ(g.GetVariable(40), &g.ExplodeRange);
  EXPECT_EQ(g.GetVariable(39), &g.ExtendEXP_Crystal);
}

TEST_F(AttGroupTest, OnlyIdsOneToFiftyTwoAreAttributes) {
  // 0 and 53 lie just outside the two ends; an id out of range gives null and is not moved to the
  // nearest attribute.
  for (int id : {0, 53, -1, 1001}) EXPECT_EQ(group().GetVariable(id), nullptr) << id;
}

TEST_F(AttGroupTest, DoEffectUsesTheAttributeTablesRule) {
  AttGroup& g = group();
  g.DoEffect(AttEffectData(3, 5));  // Armor adds
  EXPECT_EQ(g.Armor.Value(), 5);
  g.DoEffect(AttEffectData(20, 50, AttEffectData::ViewDataType::Percentage));  // PickUpRange: percent of 20
  EXPECT_EQ(g.PickUpRange.Value(), 30);
}

TEST_F(AttGroupTest, DodgeStaysAtItsCapUntilTheTalentRaisesIt) {
  AttGroup& g = group();
  // Eight effects of 10 bring the base to 80 while the value stops at 60. The surplus is kept in
  // the base, which is why raising the cap later can show it.
  for (int i = 0; i < 8; ++i) g.DoEffect(AttEffectData(13, 10));
  EXPECT_EQ(g.Dodge_Prec.Value(), 60);
  EXPECT_EQ(g.Dodge_Prec.Base(), 80);
  int events = 0;
  // The listener is added after the eight effects, so it could only count an event raised by the
  // talent.
  g.Dodge_Prec.OnValueChange.Add([&](int, int) { ++events; });
  Grant(1223);  // ghost talent: cap + P1 x 100 = 75
  talents().EnterGameHandleTalent();
  EXPECT_EQ(g.Dodge_Prec.MaxValue(), 75);
  EXPECT_EQ(g.Dodge_Prec.Value(), 75);  // the held-back base reads higher at once
  EXPECT_EQ(events, 0);                 // without an event
}

TEST_F(AttGroupTest, LockedHpDropsMaxHpEffectsWithoutTheirHooks) {
  AttGroup& g = group();
  g.MaxHP.ResetValue(100);
  g.IsLockHP = true;
  int hooks = 0;
  g.OnEffectApplied.Add([&] { ++hooks; });
  // The ids are 1 for MaxHP, 3 for Armor and 4 for Damage_Prec. The lock drops the first alone,
  // and the hook runs once for each applied effect, not once for the list: 2 runs for 3 entries.
  g.DoEffect(std::vector<AttEffectData>{{1, 50}, {3, 2}, {4, 10}});
  EXPECT_EQ(g.MaxHP.Value(), 100);
  EXPECT_EQ(g.Armor.Value(), 2);
  EXPECT_EQ(g.Damage_Prec.Value(), 10);
  EXPECT_EQ(hooks, 2);
  // The return value tells the caller whether the growth was taken; under the lock it is false and
  // MaxHP stays at 100.
  EXPECT_FALSE(g.HandleLevelUpGrowHP(5));
  EXPECT_EQ(g.MaxHP.Value(), 100);
  g.IsLockHP = false;
  EXPECT_TRUE(g.HandleLevelUpGrowHP(5));
  EXPECT_EQ(g.MaxHP.Value(), 105);
}

TEST_F(AttGroupTest, SpecialActionIdsActivateAndCountTheirItem) {
  AttGroup& g = group();
  battle::SpecialActionItem* item = g.ActionGroup.GetItemByID(1112);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->IsActive);
  // For a special action a reset does the same as an effect: it activates the item and adds one to
  // its count. The 7 is not used as a count.
  g.DoReset(AttEffectData(1112, 7));
  EXPECT_TRUE(item->IsActive);
  EXPECT_EQ(item->EffectNum, 1);
  g.DoEffect(AttEffectData(1112, 0));
  EXPECT_EQ(item->EffectNum, 2);
  // The item is looked up by its row id, 1112, but the sum is asked for by 112.
  EXPECT_EQ(g.ActionGroup.SumActiveEffectNum(112), 2);
}

TEST_F(AttGroupTest, AnUnknownIdIsLoggedChangesNothingAndStillRunsTheHooks) {
  LogCapture log;
  AttGroup& g = group();
  int hooks = 0;
  g.OnEffectApplied.Add([&] { ++hooks; });
  g.DoEffect(AttEffectData(999, 5));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "DoEffect ID:999 not get right att variable."), 1);
  // A listener therefore cannot take a hook run as proof that an attribute changed.
  EXPECT_EQ(hooks, 1);
  g.DoReset(AttEffectData(998, 5));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "DoEffect ID:998 not get right att variable."), 1);
}

TEST_F(AttGroupTest, DoResetSetsTheTruncatedBaseWithoutTheRow) {
  AttGroup& g = group();
  // The fraction is cut off, giving 35. By the percentage rule the base would have become 20 + 7 =
  // 27. The -2.7 below is cut toward zero to -2, not down to -3.
  g.DoReset(AttEffectData(20, 35.8f));  // a percentage row, but a reset sets the base
  EXPECT_EQ(g.PickUpRange.Base(), 35);
  g.DoReset(AttEffectData(3, -2.7f));
  EXPECT_EQ(g.Armor.Base(), -2);
}

TEST_F(AttGroupTest, DerivedValues) {
  AttGroup& g = group();
  struct ArmorCase {
    int armor;
    float share;
  };
  // The share is |armor| / (|armor| + 15), so 5 gives 5 / 20 = 0.25. Negative armor gives the same
  // positive share as its opposite; the sign has to be read from Armor itself.
  for (const ArmorCase c : {ArmorCase{15, 0.5f}, ArmorCase{0, 0.0f}, ArmorCase{-15, 0.5f}, ArmorCase{5, 0.25f}}) {
    g.Armor.ResetValue(c.armor);
    EXPECT_FLOAT_EQ(g.GetArmorReducePrec(), c.share) << c.armor;
  }
  g.MaxHP.ResetValue(300);
  g.SupplyRecovery_Prec.ResetValue(10);
  EXPECT_EQ(g.GetSupplyRecoveryValue(), 30);
  g.SupplyRecovery_Prec.ResetValue(5);
  EXPECT_EQ(g.GetSupplyRecoveryValue(), 20);  // 15, raised to 20
  // 99999 x 99999 is about 10 billion, beyond a 32-bit int, so the product must be formed in a
  // wider type.
  g.MaxHP.ResetValue(99999);
  g.SupplyRecovery_Prec.ResetValue(99999);
  EXPECT_GT(g.GetSupplyRecoveryValue(), 20);  // no wrap-around of the product
  // The result is 1.5 x (1 - range / 100): a positive range makes it smaller, 20 giving 1.2, and a
  // negative one larger, -20 giving 1.8.
  for (auto [range, expected] : {std::pair{0, 1.5f}, {20, 1.2f}, {-20, 1.8f}}) {
    g.ExplodeRange.ResetValue(range);
    EXPECT_FLOAT_EQ(g.GetTrueExplodeRange(), expected) << range;
  }
  g.OutAttack = 45;
  // Ties go to the even number. Rounding halves up would give 23 here, and truncating would give
  // 31 on the next line.
  EXPECT_EQ(g.GetMinAttackUseShift(0.5f), 22);  // 22.5 -> 22
  EXPECT_EQ(g.GetMinAttackUseShift(0.7f), 32);  // 31.5 -> 32
  g.Damage_Prec.ResetValue(25);
  EXPECT_FLOAT_EQ(g.GetDamage_PrecFloat(), 0.25f);
}

TEST_F(AttGroupTest, AttackSpeedAddsTheUnarmedBonusOnlyForUnarmedWeapons) {
  AttGroup& g = group();
  g.AttackSpeed_Prec.ResetValue(50);
  g.ExtendType9WeaponAddAttackSpeed = 0.25f;
  g.ExtendAttackSpeed_Prec = 10;
  using B = battle::WeaponBondType;
  // The two percentages are added first, (50 + 10) / 100 = 0.6. The unarmed bonus is already a
  // fraction and is added once, even when the list below names Unarmed twice.
  EXPECT_FLOAT_EQ(g.GetAttackSpeed_Prec({B::Gun}), 0.6f);
  EXPECT_FLOAT_EQ(g.GetAttackSpeed_Prec({B::Blunt, B::Unarmed, B::Unarmed}), 0.85f);
  EXPECT_FLOAT_EQ(g.GetAttackSpeed_Prec({}), 0.6f);
}

TEST_F(AttGroupTest, WaveCountersStopAtZeroAndBondBonusesAccumulate) {
  AttGroup& g = group();
  g.BoxDropAddWaveNum = 1;
  EXPECT_EQ(g.GetFreeAddBoxNum(), 2);
  // The second cut meets a counter already at 0, and the tree counter was never raised; neither
  // may go negative.
  g.CutBoxDropAddWaveNum();
  g.CutBoxDropAddWaveNum();
  g.CutTreeDropSupplyDoubleWaveNum();
  EXPECT_EQ(g.BoxDropAddWaveNum, 0);
  EXPECT_EQ(g.TreeDropSupplyDoubleWaveNum, 0);
  EXPECT_EQ(g.GetFreeAddBoxNum(), 0);
  g.SetBondTypeCritPrec(battle::WeaponBondType::Gun, 0.05f);
  g.SetBondTypeCritPrec(battle::WeaponBondType::Gun, 0.05f);
  EXPECT_FLOAT_EQ(g.BondTypeToAddCritPrec[battle::WeaponBondType::Gun], 0.1f);
  g.SetExecuteKill(0.03f);
  EXPECT_TRUE(g.CanExecuteKill);
  EXPECT_FLOAT_EQ(g.ExecuteKillPercentage, 0.03f);
}

TEST_F(AttGroupTest, InstallResetsTheBaseRowThenAppliesTalents) {
  AttGroup& g = group();
  // The first list sets the starting attributes and the second adds to them, so Armor is 4 + 1 =
  // 5. Ids above 1000 in either list are special actions.
  g.Install(40, 250, "Hero", {{3, 4}, {12, 380}, {1224, 0}}, {{3, 1}, {4, 5}, {1201, 0}});
  EXPECT_EQ(g.OutAttack, 40);
  EXPECT_EQ(g.MaxHP.Value(), 250);
  EXPECT_EQ(g.Armor.Value(), 5);
  EXPECT_EQ(g.MoveSpeed.Value(), 380);
  EXPECT_EQ(g.Damage_Prec.Value(), 5);
  EXPECT_TRUE(g.IsFatalNotDead);  // innate special action 224, handled at the talent step
  EXPECT_EQ(g.WeaponLimit, battle::CharacterWeaponLimit::NoMelee);
  EXPECT_EQ(g.RangedDamage.FixPercentage, 20);
  // MaxHP still reads 250 above, so the 10 is held beside the value and not worked into it.
  EXPECT_EQ(g.MaxHP.FixPercentage, 10);
}

}  // namespace
