// The ad box in a headless run: its reward chosen by the hero's slots, granted when claimed; the ad
// props' wave bonuses and full heal, and their counters counting down at each wave change.
#include <gtest/gtest.h>

#include <vector>

#include "battle/att_group.h"
#include "battle/fight_flow_ad_model.h"
#include "battle/fight_flow_ad_props_action_handler.h"
#include "battle/fight_flow_controls.h"
#include "battle/game_helper.h"
#include "battle/game_props_data.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_weapon_model.h"
#include "battle/special_action_data.h"
#include "battle/weapon_data.h"
#include "support/battle_sides.h"

namespace {

using battle::AttGroup;
using battle::InGameShopItem;
using battle::InGameState;
using framework::AttEffectData;

class AdPropsTest : public test_support::BattleRunFixture {
 protected:
  void Play() {
    EnterNormal();
    screens().PickWeapon(1);
    ASSERT_EQ(state(), InGameState::Playing);
  }
  battle::FightFlowADPropsActionHandler& ads() { return *flow().GetController<battle::FightFlowADPropsActionHandler>(); }
  battle::FightFlowADBoxControl& adBox() { return *flow().GetController<battle::FightFlowADBoxControl>(); }
  AttGroup& group() { return AttGroup::Require(); }
  // An offer of a prop whose one effect is the special action of that row.
  InGameShopItem& Offer(int actionId) {
    battle::GamePropsData row;
    row.IntID = 900 + static_cast<int>(rows_.size());
    row.EffectDatas = {AttEffectData(actionId, 0)};
    rows_.push_back(std::make_unique<battle::GamePropsData>(row));
    offers_.push_back(std::make_unique<InGameShopItem>(*rows_.back()));
    return *offers_.back();
  }
  // The special-action rows of the test, in place of the table's.
  void Use(std::vector<battle::SpecialActionData> rows) {
    actions_ = std::move(rows);
    group().ActionGroup = battle::SpecialActionGroup(actions_);
  }
  static battle::SpecialActionData Action(int id, int type, std::vector<float> params) {
    battle::SpecialActionData row;
    row.IntID = id;
    row.SpecialActionType = type;
    row.Parameters = std::move(params);
    return row;
  }

  std::vector<std::unique_ptr<battle::GamePropsData>> rows_;
  std::vector<std::unique_ptr<InGameShopItem>> offers_;
  std::vector<battle::SpecialActionData> actions_;
};

TEST_F(AdPropsTest, TheAdPropsOfTheTableTakeTheSpecialPath) {
  Play();
  for (int id : {101, 102, 103, 104, 105}) EXPECT_TRUE(ads().IsSpecialADProps(id)) << id;
  for (int id : {1, 17, 50}) EXPECT_FALSE(ads().IsSpecialADProps(id)) << id;
}

TEST_F(AdPropsTest, WaveBonusesAddUpRoundedAndCountDownAtWaveChanges) {
  Play();
  Use({Action(1, 2052, {2.5f, 0}), Action(2, 2052, {3.5f, 0}), Action(3, 2053, {0, 2}), Action(4, 2054, {1.4f, 0}),
       Action(5, 2056, {0, 2.6f}), Action(6, 2055, {})});
  struct Case {
    int action;
    int AttGroup::*counter;
    int expected;
  };
  const Case cases[] = {
      {1, &AttGroup::EndCollectCrystalWaveNum, 2},  // 2.5 rounds to even
      {2, &AttGroup::EndCollectCrystalWaveNum, 6},  // + 3.5 rounds to 4
      {3, &AttGroup::TreeDropSupplyDoubleWaveNum, 2},
      {3, &AttGroup::TreeDropSupplyDoubleWaveNum, 4},  // two rewards add up
      {4, &AttGroup::SlowMonsterMoveSpeedWaveNum, 1},
      {5, &AttGroup::BoxDropAddWaveNum, 3},
  };
  for (const Case& c : cases) {
    ads().DoEffect(Offer(c.action));
    EXPECT_EQ(group().*c.counter, c.expected) << c.action;
  }
  // Ad props are not activated: they stack through their counters only.
  EXPECT_FALSE(group().ActionGroup.GetItemByID(3)->IsActive);
  EXPECT_EQ(group().GetFreeAddBoxNum(), 2);
  // Each change to the next wave takes one off every counter, never below 0.
  for (int change = 1; change <= 4; ++change) {
    flow().GetController<battle::FightFlowWaveControl>()->ChangeNextWave();
    EXPECT_EQ(group().TreeDropSupplyDoubleWaveNum, std::max(0, 4 - change)) << change;
  }
  EXPECT_EQ(group().EndCollectCrystalWaveNum, 2);
  EXPECT_EQ(group().SlowMonsterMoveSpeedWaveNum, 0);
  EXPECT_EQ(group().BoxDropAddWaveNum, 0);
  // The full heal; at full health it changes nothing.
  hero().Hp.Value(30);
  ads().DoEffect(Offer(6));
  EXPECT_EQ(hero().Hp.Value(), hero().MaxHp);
  ads().DoEffect(Offer(6));
  EXPECT_EQ(hero().Hp.Value(), hero().MaxHp);
  // A prop whose first effect has no special-action row does nothing.
  ads().DoEffect(Offer(4040));
  EXPECT_EQ(group().EndCollectCrystalWaveNum, 2);
}

TEST_F(AdPropsTest, TheRewardFollowsTheSlotsAndIsGrantedWhenClaimed) {
  Play();  // the hero's own weapon 1 and the picked weapon 1: two slots of six
  InGameShopItem* reward = adBox().ChooseReward();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->IsWeapon);  // more than two slots free
  EXPECT_EQ(reward->WeaponData->IntID, 2);  // the quality-2 version of the weapon held most
  game().Model->AddADBoxNum(1);
  game().ChangeToTakeState();
  ASSERT_EQ(screens().Shown.back(), "ADBox");
  ASSERT_TRUE(screens().AnswerADBox(true));
  EXPECT_EQ(hero().Weapons, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(state(), InGameState::Playing);
  // Every slot full with weapons of quality 3 or more: a prop.
  const auto& table = battle::WeaponDataConfig::Instance();
  while (!game().WeaponModel->EquipWeapons.empty()) game().DropWeapon(0);
  while (!game().WeaponModel->IsWeaponFull()) game().AddNewWeapon(*table.GetConfigByID(3), -1);
  game().DropWeapon(0);
  game().AddNewWeapon(*table.GetConfigByID(4), -1);
  ASSERT_TRUE(game().WeaponModel->IsAllWeaponIsMaxQuality());
  for (int i = 0; i < 20; ++i) {
    InGameShopItem* prop = adBox().ChooseReward();
    ASSERT_NE(prop, nullptr);
    EXPECT_FALSE(prop->IsWeapon);
    EXPECT_TRUE(prop->PropsData->IsAdGet);
  }
  // A claimed prop is marked bought and given; given up, nothing is.
  game().Model->AddADBoxNum(1);
  game().ChangeToTakeState();
  InGameShopItem* offered = screens().ADBoxOffers.back();
  const int before = offered->PurchaseTime;
  ASSERT_TRUE(screens().AnswerADBox(true));
  EXPECT_EQ(offered->PurchaseTime, before + 1);
  game().Model->AddADBoxNum(1);
  game().ChangeToTakeState();
  InGameShopItem* declined = screens().ADBoxOffers.back();
  const int declinedBefore = declined->PurchaseTime;
  ASSERT_TRUE(screens().AnswerADBox(false));
  EXPECT_EQ(declined->PurchaseTime, declinedBefore);
  EXPECT_EQ(state(), InGameState::Playing);
}

TEST_F(AdPropsTest, AnAdBoxWithNothingToOfferOpensEmpty) {
  Play();
  // Every ad offer bought up to its limit and no weapon to give: nothing is shown, play resumes.
  for (InGameShopItem* item : flow().ADModel->AllCanUseADProps) item->PurchaseTime = 1000;
  for (InGameShopItem* item : flow().ADModel->AllCanUseADProps) {
    if (item->PropsData->LimitGet < 0) const_cast<battle::GamePropsData*>(item->PropsData)->LimitGet = 1;
  }
  while (!game().WeaponModel->EquipWeapons.empty()) game().DropWeapon(0);
  EXPECT_EQ(adBox().ChooseReward(), nullptr);
  game().Model->AddADBoxNum(1);
  game().ChangeToTakeState();
  EXPECT_EQ(state(), InGameState::Playing);
  EXPECT_TRUE(screens().ADBoxOffers.empty());
  EXPECT_EQ(game().Model->OwnADBoxNum.Value(), 0);
}

}  // namespace
