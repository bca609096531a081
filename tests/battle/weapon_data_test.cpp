/*
 * Checks the weapon rules by putting one hand-built row, or rows of the real table, against the
 * hero's attributes. The row's getters take no group argument, yet their results follow what
 * group() is set to. A value set on the group or the row therefore stays in force for every later
 * check of the same test until it is set again, and the expected numbers build on each other from
 * top to bottom. The last tests cover the AttHelper conversions and effect lists, ending with a
 * list that is applied to the group and then reverted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/weapon_data.h"
#include "rules_fixture.h"

namespace {

using battle::AttHelper;
using battle::WeaponAttackMode;
using battle::WeaponBondType;
using battle::WeaponData;
using battle::WeaponDataConfig;
using framework::AttEffectData;

// Rate and time are 1, so the results show the attribute's effect directly. Fields not set here
// keep the defaults of WeaponData.
WeaponData Row(WeaponAttackMode mode = WeaponAttackMode::Stab) {
  WeaponData row;
  row.IntID = 900;
  row.AttackMode = mode;
  row.AttackRate = 1.0f;
  row.AttackTime = 1.0f;
  row.CritPrec = 0.05f;
  row.CritDamagePrec = 1.5f;
  return row;
}

using WeaponTest = battle_test::RulesTest;

TEST_F(WeaponTest, AttackFormulas) {
  battle::AttGroup& g = group();
  g.OutAttack = 7;
  WeaponData row = Row();
  row.AttackRate = 1.5f;
  EXPECT_EQ(row.Attack(), 10);  // 10.5 truncated
  EXPECT_EQ(row.GetAttack(), 10);
  row.DamageShiftInfoList = {{battle::DamageShiftType::Melee, 1.0f}};
  // The full share of 34 melee damage raises the result by 9 only, from 10 to 19, so the points
  // are not added one for one.
  g.MeleeDamage.ResetValue(34);
  EXPECT_EQ(row.GetAttack(), 19);
  g.Damage_Prec.ResetValue(50);
  EXPECT_EQ(row.GetAttack(), 28);  // 1.5 x 19 = 28.5 -> 28
  // A bond listed twice counts twice: 2 x 0.1 gives the factor 1.2. It works on the untruncated
  // 28.5, since 28 x 1.2 = 33.6 would end at 33 instead of 34.
  row.Bounds = {WeaponBondType::Gun, WeaponBondType::Gun};
  g.SetBondTypeAddDamage(WeaponBondType::Gun, 0.1f);
  EXPECT_EQ(row.GetAttack(), 34);  // x 1.2 = 34.2
  g.Damage_Prec.ResetValue(-300);
  EXPECT_LE(row.GetAttack(), 0);  // not clamped below
}

TEST_F(WeaponTest, CriticalAndLifeSteal) {
  battle::AttGroup& g = group();
  WeaponData row = Row();
  row.Bounds = {WeaponBondType::Gun};
  g.CritChance_Prec.ResetValue(10);
  g.SetBondTypeCritPrec(WeaponBondType::Gun, 0.05f);
  // Row, group percent and bond are summed: 0.05 + 10 / 100 + 0.05 = 0.2.
  EXPECT_FLOAT_EQ(row.GetCritPrec(), 0.2f);
  g.CritChance_Prec.ResetValue(-50);
  // The sum would be 0.05 - 0.5 + 0.05 = -0.4, and the floor at zero catches it. Critical damage
  // has the same floor below: 1.5 - 2 = -0.5 reads as 0.
  EXPECT_FLOAT_EQ(row.GetCritPrec(), 0.0f);
  g.CritDamage_Prec.ResetValue(25);
  EXPECT_FLOAT_EQ(row.GetCritDamage(), 1.75f);
  g.CritDamage_Prec.ResetValue(-200);
  EXPECT_FLOAT_EQ(row.GetCritDamage(), 0.0f);
  row.LifeSteal = 0.02f;
  g.LifeSteal.ResetValue(-5);
  EXPECT_FLOAT_EQ(row.GetStealPercentage(), -0.03f);  // not clamped
}

TEST_F(WeaponTest, CooldownAndRanges) {
  battle::AttGroup& g = group();
  WeaponData stab = Row(WeaponAttackMode::Stab);
  stab.AttackScope = 200;
  WeaponData shoot = stab;
  shoot.AttackMode = WeaponAttackMode::Shoot;
  shoot.BulletFlyRage = 500;
  g.AttackScope.ResetValue(45);
  // A stabbing weapon gets half of the scope bonus, truncated: 200 + 45 / 2 = 222.5 gives 222. A
  // shooting one gets all 45.
  EXPECT_EQ(stab.GetAttackScope(), 222);
  EXPECT_EQ(shoot.GetAttackScope(), 245);
  // Built on the truncated scope: 222 x 0.008 = 1.776, doubled for stabbing. Shooting takes 1.5
  // times instead.
  EXPECT_FLOAT_EQ(stab.GetMonsterFindRange(), 3.552f);
  EXPECT_FLOAT_EQ(shoot.GetMonsterFindRange(), 1.5f * 245 * 0.008f);
  EXPECT_EQ(shoot.GetBulletFlyRage(), 545);
  g.AttackSpeed_Prec.ResetValue(50);
  // Attack speed divides the time: 1 / (1 + 0.5). The unarmed bonus below joins the same sum, 1 /
  // (1 + 0.5 + 0.5) = 0.5.
  EXPECT_NEAR(stab.GetAttackCD(), 0.6666667f, 1e-6f);
  stab.Bounds = {WeaponBondType::Unarmed};
  g.ExtendType9WeaponAddAttackSpeed = 0.5f;
  EXPECT_FLOAT_EQ(stab.GetAttackCD(), 0.5f);
  shoot.BulletSpeed = 100;
  EXPECT_FLOAT_EQ(shoot.GetBulletSpeed(), 1.9f);
  EXPECT_EQ(shoot.GetCatapult(2), 2);
}

TEST_F(WeaponTest, RecyclePriceAndClasses) {
  WeaponData row = Row();
  row.BasePrice = 20;
  // The three prices are 25 %, 100 % and 150 % of the base price of 20, so a late sale pays more
  // than the base.
  EXPECT_EQ(row.GetRecyclePrice(0), 5);
  EXPECT_EQ(row.GetRecyclePrice(9), 20);
  EXPECT_EQ(row.GetRecyclePrice(14), 30);
  struct Case {
    float time;
    int scope;
    const char* speed;
    const char* range;
  };
  // The scopes sit on the edges of the tags: 150 still counts as very close and 151 no longer
  // does, and 450 and 451 part far from very far in the same way.
  for (const Case c : {Case{0.45f, 150, "very_fast", "very_close"}, Case{0.5f, 151, "fast", "close"},
                       Case{1.0f, 350, "slow", "middle"}, Case{1.5f, 450, "very_slow", "far"},
                       Case{2.0f, 451, "very_slow", "very_far"}}) {
    row.AttackTime = c.time;
    row.AttackScope = c.scope;
    EXPECT_STREQ(row.SpeedTag(), c.speed);
    EXPECT_STREQ(row.RangeTag(), c.range);
  }
  for (auto [id, effect] : {std::pair{28, 1}, {59, 3}, {84, 2}, {1, 1}}) {
    row.IntID = id;
    EXPECT_EQ(row.GetExplodeEffectID(), effect);
  }
}

TEST_F(WeaponTest, Descriptions) {
  battle::AttGroup& g = group();
  g.OutAttack = 10;
  WeaponData row = Row(WeaponAttackMode::Shoot);
  row.AttackScope = 300;
  const std::string plain = row.GetFullDes();
  EXPECT_NE(plain.find(":</color>10\n"), std::string::npos) << plain;  // no shares: no empty brackets
  EXPECT_EQ(plain.find("Life steal"), std::string::npos);
  row.DamageShiftInfoList = {{battle::DamageShiftType::Melee, 0.5f}, {battle::DamageShiftType::Luck, 1.0f}};
  EXPECT_EQ(row.GetAttackShiftString(), "50%Melee + 100%Luck");
  row.Bounds = {WeaponBondType::Gun, WeaponBondType::Heavy};
  EXPECT_EQ(row.GetBoundString(), "Gun | Heavy");
  EXPECT_NE(row.GetFullDes().find(":</color>10 (50%Melee + 100%Luck)\n"), std::string::npos) << row.GetFullDes();
  // Twice the speed halves the 1 s attack time, and the improved value is printed in its own
  // colour.
  g.AttackSpeed_Prec.ResetValue(100);
  g.Luck.ResetValue(20);
  const std::string boosted = row.GetFullDes();
  EXPECT_NE(boosted.find("<color=#8DFF4C>0.50S</color>"), std::string::npos) << boosted;
  EXPECT_NE(boosted.find("(Ranged)"), std::string::npos);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. What follows the 10 is not compared.
  EXPECT_EQ(row.GetDes().rfind("<color=#E1A736>Damage:</color>10", 0), 0u) << row.GetDes();
}

TEST_F(WeaponTest, QualityChainsOfTheTable) {
  const WeaponDataConfig& table = WeaponDataConfig::Instance();
  auto ids = [](const WeaponDataConfig::Rows& rows) {
    std::vector<int> out;
    for (const WeaponData* r : rows) out.push_back(r->IntID);
    return out;
  };
  // Spear 9..12 (qualities 1..4), then the shotgun's chain starts at 13.
  EXPECT_EQ(ids(table.GetAllQualitySameWeapon(10)), (std::vector<int>{10, 11, 9, 12}));
  // The asked row comes first, then the others by growing distance, the higher id before the lower
  // one. Row 10 gives 11, 9, 12. Ids outside the chain, such as 13 here, are passed over.
  EXPECT_EQ(ids(table.GetAllQualitySameWeapon(12)), (std::vector<int>{12, 11, 10, 9}));
  EXPECT_EQ(ids(table.GetAllQualitySameWeapon(13)), (std::vector<int>{13, 14, 15, 16}));
  EXPECT_TRUE(table.GetAllQualitySameWeapon(999).empty());
  EXPECT_EQ(ids(table.GetAllQualityWeapons({1, 12})), (std::vector<int>{1, 2, 3, 4, 12, 11, 10, 9}));
  EXPECT_EQ(table.GetTargetQualityWeaponBy(9, 2)->IntID, 10);
  // A quality that the chain does not have gives back the asked row, not null.
  EXPECT_EQ(table.GetTargetQualityWeaponBy(9, 7)->IntID, 9);
  EXPECT_EQ(table.GetHighQualityWeapon(*table.GetConfigByID(11))->IntID, 12);
  EXPECT_EQ(table.GetHighQualityWeapon(*table.GetConfigByID(12)), nullptr);  // Legend: top of the chain
  for (const WeaponData* row : table.GetDatasByChapterNum(0)) EXPECT_EQ(row->UnlockChapter, 0);
  EXPECT_GE(table.GetDatasByChapterNum(0).size(), 8u);
  // The chapter is an upper limit, not an exact match: a number as high as 99 lets the whole table
  // through.
  EXPECT_EQ(table.GetDatasByChapterNum(99).size(), table.All().size());
}

TEST(AttHelper, Conversions) {
  EXPECT_FLOAT_EQ(AttHelper::GetTrueMoveSpeed(100), 1.9f);
  EXPECT_FLOAT_EQ(AttHelper::GetTrueScope(250), 2.0f);
  EXPECT_FLOAT_EQ(AttHelper::GetTrueDamageInvincibleTime(5), 0.5f);
  EXPECT_FLOAT_EQ(AttHelper::GetTruePickupScope(20), 0.08f);
  EXPECT_FLOAT_EQ(AttHelper::GetTrueBulletSize(15), 1.5f);
  EXPECT_FLOAT_EQ(AttHelper::GetRepelDis(15), 1.5f);
}

TEST(AttHelper, EffectLists) {
  const auto pct = AttEffectData::ViewDataType::Percentage;
  const std::vector<AttEffectData> list = {{5, 10, pct}, {8, 3}, {5, -4}};
  // Equal ids are summed at the place of the first: 10 - 4 = 6 for id 5. Reverting does not merge,
  // so both entries of id 5 stay, each with its sign turned.
  EXPECT_EQ(AttHelper::Merge(list), (std::vector<AttEffectData>{{5, 6, pct}, {8, 3}}));
  EXPECT_EQ(AttHelper::GetRevertAttEffects(list), (std::vector<AttEffectData>{{5, -10, pct}, {8, -3}, {5, 4}}));
  EXPECT_TRUE(AttHelper::GetRevertAttEffects({}).empty());
  EXPECT_EQ(AttHelper::GetMultipleEffect(list, 3)[1], AttEffectData(8, 9));
  EXPECT_EQ(list[0].Value, 10);  // inputs untouched
}

TEST_F(WeaponTest, ApplyingThenRevertingRestoresAddRowsOnly) {
  battle::AttGroup& g = group();
  const std::vector<AttEffectData> effects = {{3, 4}, {20, 50}};  // Armor adds, PickUpRange is a percentage
  g.DoEffect(effects);
  EXPECT_EQ(g.PickUpRange.Value(), 30);
  g.DoEffect(AttHelper::GetRevertAttEffects(effects));
  EXPECT_EQ(g.Armor.Value(), 0);
  // A percentage works on the current value, so its opposite does not undo it: 20 becomes 30, then
  // 15.
  EXPECT_EQ(g.PickUpRange.Value(), 15);  // -50 % of 30
}

}  // namespace
