/*
 * Follows granted items from their table rows to the values they change. A group holds an item for
 * a row, DoEffect raises that item's count, and the queries by type see only items whose count is
 * above zero. The talent tests grant items first and then run the entry step, which turns the row
 * parameters into percentages and flags on the attribute group; effects applied before that step
 * keep their plain value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/att_group.h"
#include "battle/character_special_action_handler.h"
#include "battle/special_action_group.h"
#include "rules_fixture.h"

namespace {

using battle::SpecialActionData;
using battle::SpecialActionGroup;
using framework::AttEffectData;

SpecialActionData Row(int id, int type) {
  SpecialActionData row;
  row.IntID = id;
  row.SpecialActionType = type;
  return row;
}

TEST(SpecialActionGroup, ListsActiveItemsOfATypeInTableOrder) {
  const std::vector<SpecialActionData> rows = {Row(1001, 5), Row(1002, 7), Row(1003, 5), Row(1004, 5)};
  SpecialActionGroup group(rows);
  battle::SpecialActionItem* item = nullptr;
  // 1003 is activated before 1001, so the order found below can only come from the table. 1004 has
  // the right type but is never activated and must stay out.
  ASSERT_TRUE(group.TryGetItem(1003, item));
  item->DoEffect();
  group.GetItemByID(1001)->DoEffect();
  group.GetItemByID(1001)->DoEffect();
  std::vector<battle::SpecialActionItem*> active;
  EXPECT_EQ(group.TryGetActiveTypeItems(5, active), 2);
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(active[0]->Data->IntID, 1001);
  EXPECT_EQ(active[1]->Data->IntID, 1003);
  EXPECT_EQ(active[0]->EffectNum, 2);
  // The sum counts repeats, 2 for 1001 and 1 for 1003, while the list above names each item once.
  EXPECT_EQ(group.SumActiveEffectNum(5), 3);
  EXPECT_EQ(group.TryGetActiveTypeItems(7, active), 0);    // rows, none active
  EXPECT_EQ(group.TryGetActiveTypeItems(404, active), 0);  // no rows at all
  // The list still held two items from the first query, so a query without a match has to empty
  // it.
  EXPECT_TRUE(active.empty());
  EXPECT_FALSE(group.TryGetItem(1005, item));
  // A failed lookup also overwrites the pointer, which until now pointed at item 1003.
  EXPECT_EQ(item, nullptr);
}

TEST(SpecialActionData, DamageShareIndexByType) {
  for (int type : {2, 9, 12, 17, 101, 105, 118, 126, 406}) EXPECT_EQ(Row(1, type).GetMinDamageIndex(), 1) << type;
  EXPECT_EQ(Row(1, 111).GetMinDamageIndex(), 2);
  for (int type : {4, 107, 136, 4006}) EXPECT_EQ(Row(1, type).GetMinDamageIndex(), 0) << type;
}

TEST(SpecialActionData, AMissingParameterIsAZeroNotARead) {
  SpecialActionData row = Row(1, 201);
  row.Parameters = {0.5f};
  EXPECT_FLOAT_EQ(row.Param(0), 0.5f);
  EXPECT_FLOAT_EQ(row.Param(3), 0.0f);
  // With no effects in the row, a default one with id 0 comes back instead of a read past the end.
  EXPECT_EQ(row.FirstEffect().AttID, 0);
}

using TalentTest = battle_test::RulesTest;

TEST_F(TalentTest, FixPercentageTalentBoostsOnlyLaterEffects) {
  battle::AttGroup& g = group();
  g.DoEffect(AttEffectData(6, 10));  // before the talent step: not boosted
  Grant(1201);                       // P0 = 0.2: ranged damage +20 % of later changes
  talents().EnterGameHandleTalent();
  EXPECT_EQ(g.RangedDamage.FixPercentage, 20);
  EXPECT_EQ(g.RangedDamage.Value(), 10);
  g.DoEffect(AttEffectData(6, 10));
  EXPECT_EQ(g.RangedDamage.Base(), 20);
  // The base gains the plain 10, but the value gains 10 * 1.2 = 12, so 10 + 12 = 22. The loss
  // below is scaled alike: 22 - 12 = 10.
  EXPECT_EQ(g.RangedDamage.Value(), 22);
  g.DoEffect(AttEffectData(6, -10));
  EXPECT_EQ(g.RangedDamage.Value(), 10);
  EXPECT_EQ(g.WeaponLimit, battle::CharacterWeaponLimit::NoMelee);
}

TEST_F(TalentTest, RunStartTalentsSetTheirFlags) {
  battle::AttGroup& g = group();
  for (int id : {1202, 1203, 1222, 1224, 1225}) Grant(id);
  talents().EnterGameHandleTalent();
  EXPECT_FLOAT_EQ(g.ExtendType9WeaponAddAttackSpeed, 0.3f);
  EXPECT_EQ(g.EngineeringDamage.FixPercentage, 30);
  EXPECT_EQ(g.MeleeDamage.FixPercentage, -20);
  EXPECT_EQ(g.ElementalDamage.FixPercentage, -20);
  EXPECT_TRUE(g.IsEngineeringNear);
  EXPECT_TRUE(g.IsOpenEngineerFastHalo);
  EXPECT_TRUE(g.IsFatalNotDead);
  EXPECT_EQ(g.WeaponSlot, 8);
}

TEST_F(TalentTest, TheTalentStepReadsTheFirstItemAndIgnoresTheCount) {
  Grant(1225, 3);
  talents().EnterGameHandleTalent();
  // Three grants give the same 8 slots as the single grant in the test above; only the item's
  // count shows the difference.
  EXPECT_EQ(group().WeaponSlot, 8);
  EXPECT_EQ(group().ActionGroup.GetItemByID(1225)->EffectNum, 3);
}

TEST_F(TalentTest, MissingHealthGrantsAttackSpeed) {
  battle::AttGroup& g = group();
  auto& handler = talents();
  g.MaxHP.ResetValue(200);
  // With 70 % of the health missing, a granted talent would give a bonus here, so the 0 shows that
  // the grant is checked.
  handler.HPChangeHandleType229(60);  // not granted yet: nothing
  EXPECT_EQ(g.ExtendAttackSpeed_Prec, 0);
  Grant(1229);  // P0 = 10, v = 5
  struct Case {
    int hp;
    int bonus;
  };
  // Each 10 % of missing health is worth 5: at 140 of 200, 30 % is missing, which makes 3 * 5 =
  // 15, and at 0 it is 10 * 5 = 50.
  for (const Case c : {Case{200, 0}, Case{140, 15}, Case{100, 25}, Case{0, 50}}) {
    handler.HPChangeHandleType229(c.hp);
    EXPECT_EQ(g.ExtendAttackSpeed_Prec, c.bonus) << c.hp;
  }
  g.MaxHP.ResetValue(0);
  handler.HPChangeHandleType229(0);
  // The bonus was 50 after the last case, so it is actively put back to 0 rather than left alone.
  EXPECT_EQ(g.ExtendAttackSpeed_Prec, 0);  // no health at all: no division by zero
}

}  // namespace
