// A scripted take phase in a headless run: the shop after a wave is refilled, an offer locked and
// kept over a paid refresh whose price grows, a weapon bought and two equal weapons merged; then the
// level-up choice is drawn and applied, and play resumes.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/att_group.h"
#include "battle/fight_flow_controls.h"
#include "battle/game_props_data.h"
#include "battle/in_game_controls.h"
#include "battle/in_game_intensify_model.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_static.h"
#include "battle/in_game_weapon_model.h"
#include "battle/shop_refresh_data.h"
#include "battle/shop_refresh_price.h"
#include "battle/weapon_data.h"
#include "support/battle_sides.h"

namespace {

using battle::InGameShopItem;
using battle::InGameState;

class TakePhaseTest : public test_support::BattleRunFixture {};

TEST_F(TakePhaseTest, BuyLockRefreshMergeAndLevelUpThenPlayResumes) {
  bridge().Unlock = 3;  // the shop offers the weapons and props of three chapters
  EnterNormal();
  screens().PickWeapon(1);
  ASSERT_EQ(state(), InGameState::Playing);
  battle::InGame& run = game();
  run.Model->AddCrystal(500);
  run.Model->AddUpgradeNum(1);  // a level gained during the wave waits for the take phase

  // The wave runs out: the next wave starts and the shop opens in the take phase.
  run.GetController<battle::InGameFinishControl>()->NormalModeTimeout();
  ASSERT_EQ(state(), InGameState::Take);
  ASSERT_EQ(screens().Shown.back(), "Shop");
  const int wave = flow().Model->WaveIndex;
  battle::InGameShopModel& shop = *run.ShopModel;

  // Opening: refill, then every lock cleared; the visit's refresh price starts from its wave row.
  shop.RefreshDisplayItems(1, wave, battle::InGameStatic::ChapterNum(), false);
  shop.ClearLock();
  ASSERT_EQ(shop.DisplayItems.size(), 4u);
  battle::ShopRefreshPrice price;
  const battle::ShopRefreshData& row = battle::ShopRefreshDataConfig::Instance().GetRefreshDataByWave(wave);
  price.Start(row, &shop);

  // Lock the first prop, refresh twice: the lock holds, the price grows, the crystals pay.
  auto prop = std::find_if(shop.DisplayItems.begin(), shop.DisplayItems.end(),
                           [](const InGameShopItem* item) { return !item->IsWeapon; });
  ASSERT_NE(prop, shop.DisplayItems.end());
  InGameShopItem* locked = *prop;
  locked->IsLocked.Value(true);
  for (int refresh = 0; refresh < 2; ++refresh) {
    const int crystals = run.Model->CrystalNum.Value();
    int cost = 0;
    ASSERT_TRUE(price.TryRefresh(crystals, cost));
    EXPECT_EQ(cost, row.StartPrice + refresh * row.Accumulate);
    run.Model->ConsumeCrystal(cost);
    shop.RefreshDisplayItems(1, wave, battle::InGameStatic::ChapterNum(), false);
    EXPECT_NE(std::find(shop.DisplayItems.begin(), shop.DisplayItems.end(), locked), shop.DisplayItems.end());
    EXPECT_EQ(run.Model->CrystalNum.Value(), crystals - cost);
  }

  // Buy the locked prop: its price is charged, it is given and goes back to its pool bought.
  const int propPrice = locked->GetShopPrice(wave);
  const int before = run.Model->CrystalNum.Value();
  run.Model->ConsumeCrystal(propPrice);
  shop.RemoveDisplayItems(locked);
  run.RewardProps(*locked->PropsData);
  locked->Buy();
  EXPECT_EQ(run.Model->CrystalNum.Value(), before - propPrice);
  EXPECT_EQ(locked->PurchaseTime, 1);
  EXPECT_FALSE(locked->IsLocked.Value());
  ASSERT_NE(run.PropsModel->GetOwnItem(locked->PropsData->IntID), nullptr);

  // Buy a second copy of the equipped weapon 1 and merge the two into the next quality.
  const battle::WeaponData& pistol = *battle::WeaponDataConfig::Instance().GetConfigByID(1);
  run.AddNewWeapon(pistol, -1);
  const auto& slots = run.WeaponModel->EquipWeapons;
  const auto countOf = [&](int id) { return std::count_if(slots.begin(), slots.end(), [&](auto* w) { return w->IntID == id; }); };
  ASSERT_GE(countOf(1), 2);
  const int ones = static_cast<int>(countOf(1));
  const auto first = std::find_if(slots.begin(), slots.end(), [](auto* w) { return w->IntID == 1; });
  const auto second = std::find_if(first + 1, slots.end(), [](auto* w) { return w->IntID == 1; });
  run.GetController<battle::InGameWeaponControl>()->TryMergeWeapon(static_cast<int>(second - slots.begin()),
                                                                   static_cast<int>(first - slots.begin()));
  EXPECT_EQ(countOf(1), ones - 2);
  EXPECT_EQ(countOf(2), 1);

  // Leave the shop: the level-up comes next, four options of different kinds at level 1's quality.
  ASSERT_TRUE(screens().Complete());
  ASSERT_EQ(screens().Shown.back(), "Intensify");
  const auto options = run.IntensifyModel->GetRandomFourIntensify_(1, 0, bridge().Unlock);
  ASSERT_EQ(options.size(), 4u);
  for (const auto* option : options) EXPECT_EQ(option->Quality, 1);
  const framework::AttEffectData chosen = options[0]->Att;
  auto* attribute = battle::AttGroup::Require().GetVariable(chosen.AttID);
  ASSERT_NE(attribute, nullptr);
  const int value = attribute->Value();
  ASSERT_TRUE(screens().PickUpgrade(chosen));
  EXPECT_NE(attribute->Value(), value);
  EXPECT_EQ(run.Model->UpgradeNum.Value(), 0);

  // The queue is empty: play resumes and the clock runs again.
  EXPECT_EQ(state(), InGameState::Playing);
  EXPECT_EQ(flow().CurrentState(), battle::FightFlowState::Working);
  const int time = flow().Model->WaveTime;
  StepSeconds(1.1f);
  EXPECT_EQ(flow().Model->WaveTime, time + 1);
}

}  // namespace
