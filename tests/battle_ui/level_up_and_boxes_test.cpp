// The take phase's level-up choice, box and ad-box dialogs, driven by taps.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/game_props_data.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_static.h"
#include "battle/in_game_weapon_model.h"
#include "battle/shop_refresh_data.h"
#include "battle/upgrade_intensify_data.h"
#include "battle/weapon_data.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/in_game_choose_box_ui.h"
#include "battle_ui/in_game_upgrade_intensify_ui.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGameChooseBoxUI;
using battle_ui::InGameOpenADBoxUI;
using battle_ui::InGameUpgradeIntensifyUI;

class TakePhaseTest : public ScreensFixture {
 protected:
  // Every test starts inside a running wave with a weapon already picked. It then adds its
  // upgrades or boxes and switches to the take state by hand.
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
    EnterAndPick();
  }
  int Crystals() { return game().Model->CrystalNum.Value(); }
  // Spends whatever is there before adding, so the result is exactly n however many crystals the
  // run began with.
  void SetCrystals(int n) {
    game().Model->ConsumeCrystal(Crystals());
    game().Model->AddCrystal(n);
  }
  bool Playing() { return state() == battle::InGameState::Playing; }
};

TEST_F(TakePhaseTest, LevelUpRevealsFourOptionsAndThePickIsAppliedToTheHero) {
  auto* ui = View<InGameUpgradeIntensifyUI>();
  // The upgrade has to be waiting before the switch, because the take state opens its dialogs for
  // what is pending at that time.
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  ASSERT_TRUE(ui->gameObject()->activeInHierarchy());
  ASSERT_EQ(ui->Strips().size(), 4u);
  for (auto* strip : ui->Strips()) {
    ASSERT_NE(strip->Data(), nullptr);
    // The select button is hidden until the reveal has played.
    EXPECT_FALSE(strip->SelectButton()->gameObject()->activeSelf());
  }
  EXPECT_FALSE(ui->RefreshByAdButton()->gameObject()->activeSelf());
  // Longer than the reveal, after which the buttons may be tapped.
  StepRealSeconds(1.7f);
  // Without a ticket the redraw is offered for an ad. The two buttons are never expected together.
  EXPECT_TRUE(ui->RefreshByAdButton()->gameObject()->activeSelf());
  EXPECT_FALSE(ui->RefreshByTicketButton()->gameObject()->activeSelf());

  auto* strip = ui->Strips()[0];
  const battle::UpgradeIntensifyData& option = *strip->Data();
  battle::AttGroup::Attribute* att = battle::AttGroup::Instance()->GetVariable(option.Att.AttID);
  ASSERT_NE(att, nullptr);
  // The attribute is a live object that the pick changes, so its old value is copied first.
  const int before = att->Value();
  EXPECT_EQ(strip->OldAttText()->text(), std::to_string(before));
  Tap(strip->SelectButton());
  EXPECT_FALSE(ui->gameObject()->activeSelf());
  // The test does not fix which option is on the first strip, so it asks for a change and not for
  // a certain amount.
  EXPECT_NE(att->Value(), before);
  // The preview showed the value the hero now has.
  EXPECT_NE(strip->NewAttText()->text().find(std::to_string(att->Value())), std::string::npos);
  EXPECT_TRUE(StepUntil([this] { return Playing(); }));
}

TEST_F(TakePhaseTest, PaidRedrawsCostMoreEachTimeAndStartAgainForTheNextUpgrade) {
  auto* ui = View<InGameUpgradeIntensifyUI>();
  const battle::ShopRefreshData& row = battle::ShopRefreshDataConfig::Instance().GetRefreshDataByWave(1);
  const int start = row.StartPrice, step = row.Accumulate;
  // The price of three redraws, each one step dearer than the last. With a start of 2 and a step
  // of 1 that is 2 + 3 + 4 = 9.
  const int total = start + (start + step) + (start + 2 * step);
  // Exactly enough for three: a wrong price at any of them would leave crystals over or refuse a
  // redraw, and the zero below would fail.
  SetCrystals(total);
  game().Model->AddUpgradeNum(2);
  game().ChangeToTakeState();
  EXPECT_EQ(ui->RefreshConsumeText()->text(), std::to_string(start));
  for (int i = 0; i < 3; ++i) Tap(ui->RefreshButton());
  EXPECT_EQ(Crystals(), 0);
  EXPECT_EQ(ui->RefreshPrice(), start + 3 * step);
  // No crystals left: nothing happens and the price text is red.
  Tap(ui->RefreshButton());
  EXPECT_EQ(ui->RefreshPrice(), start + 3 * step);
  // The colour is checked one frame after the refused tap.
  StepFrames(1);
  EXPECT_EQ(ui->RefreshConsumeText()->color(), (engine::Color{1, 0, 0, 1}));
  // The redraws started the reveal again, so it is waited out before an option is taken.
  StepRealSeconds(1.7f);
  ui->TestClickStrip01();
  // The second upgrade of the same take phase starts at the wave's price again.
  ASSERT_TRUE(ui->gameObject()->activeSelf());
  // Only the price starts again. The dialog stays open in between, because two upgrades were
  // added.
  EXPECT_EQ(ui->RefreshPrice(), start);
}

TEST_F(TakePhaseTest, AnAdTicketPaysTheRedrawAndOnlyTheTicketButtonShows) {
  // The ticket is there before the dialog opens, so the ticket button takes the place of the ad
  // button from the start.
  framework::App::Instance().CurrencyModel().ADTicket.Value(1);
  auto* ui = View<InGameUpgradeIntensifyUI>();
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  StepRealSeconds(1.7f);
  EXPECT_TRUE(ui->RefreshByTicketButton()->gameObject()->activeSelf());
  EXPECT_FALSE(ui->RefreshByAdButton()->gameObject()->activeSelf());
  Tap(ui->RefreshByTicketButton());
  EXPECT_EQ(framework::App::Instance().CurrencyModel().ADTicket.Value(), 0);
  // The paid redraw plays the reveal once more. With no ticket left, the ad button is back
  // afterwards.
  StepRealSeconds(1.7f);
  EXPECT_TRUE(ui->RefreshByAdButton()->gameObject()->activeSelf());
}

TEST_F(TakePhaseTest, TheLevelUpPreviewNeverPassesTheCap) {
  battle::AttGroup::Attribute* att = battle::AttGroup::Instance()->GetVariable(1);
  // The maximum is raised before the base value is set, so that 20000 fits under it.
  att->SetMaxValue(999999);
  att->Base(20000);
  const battle::UpgradeIntensifyData* row = battle::UpgradeIntensifyDataConfig::Instance().GetConfigByID(1);
  auto* ui = View<InGameUpgradeIntensifyUI>();
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  // Replaces the drawn option with a known row, so the result does not depend on the draw.
  ui->Strips()[0]->SetData(row);
  EXPECT_EQ(ui->Strips()[0]->OldAttText()->text(), "20000");
  // The attribute itself may go up to 999999 here, so the 9999 comes from the preview's own limit.
  // The old value beside it is shown uncut.
  EXPECT_NE(ui->Strips()[0]->NewAttText()->text().find("9999"), std::string::npos);
}

TEST_F(TakePhaseTest, ABoxFliesInThenItsPropIsTakenOrRecycled) {
  auto* ui = View<InGameChooseBoxUI>();
  game().Model->AddBoxNum(2);
  game().ChangeToTakeState();
  ASSERT_TRUE(ui->gameObject()->activeInHierarchy());
  // The contents stay hidden while the box flies in, and so nothing can be taken yet.
  EXPECT_FALSE(ui->ContextObj()->activeSelf());
  StepRealSeconds(1.8f);
  ASSERT_TRUE(ui->ContextObj()->activeSelf());
  battle::InGameShopItem* first = ui->Item();
  ASSERT_NE(first, nullptr);
  // No ad ready: no doubled take.
  EXPECT_FALSE(ui->ADDoubleButton()->gameObject()->activeSelf());
  Tap(ui->TakeButton());
  EXPECT_NE(game().PropsModel->GetOwnItem(first->PropsData->IntID), nullptr);

  // The second box.
  StepRealSeconds(1.8f);
  ASSERT_TRUE(ui->ContextObj()->activeSelf());
  // Price and crystals are read before the tap, as recycling the last box closes the dialog and
  // changes the sum.
  const int price = ui->RecyclePrice();
  EXPECT_EQ(price, ui->Item()->PropsData->GetRecyclePrice(flow().Model->WaveIndex));
  const int crystals = Crystals();
  Tap(ui->RecycleButton());
  EXPECT_EQ(Crystals(), crystals + price);
  // Both boxes are used up, so the take phase ends by itself.
  EXPECT_TRUE(StepUntil([this] { return Playing(); }));
  EXPECT_FALSE(ui->gameObject()->activeSelf());
}

TEST_F(TakePhaseTest, TheDoubledTakeNeedsAnAdAndIsHiddenDuringATutorial) {
  screensBridge().AdReady = true;
  auto* ui = View<InGameChooseBoxUI>();
  game().Model->AddBoxNum(1);
  game().ChangeToTakeState();
  StepRealSeconds(1.8f);
  battle::InGameShopItem* item = ui->Item();
  ASSERT_NE(item, nullptr);
  // Whether the item in the box may be doubled depends on the item, so the button is compared with
  // the item's own answer and not with a fixed one.
  EXPECT_EQ(ui->ADDoubleButton()->gameObject()->activeSelf(), item->CanDoubleGet());
  // While a hint runs the offer is never made.
  battle::InGameStatic::IsPlayingTutorial = true;
  ui->ShowSelected(item, [] {});
  EXPECT_FALSE(ui->ADDoubleButton()->gameObject()->activeSelf());
  // The flag is static and would otherwise stay on for the rest of this test and beyond it.
  battle::InGameStatic::IsPlayingTutorial = false;
  // Doubling by ad grants the prop twice.
  ui->ShowSelected(item, [] {});
  // A prop that the hero does not own has no entry, which counts as 0 here.
  const int before = game().PropsModel->GetOwnItem(item->PropsData->IntID)
                         ? game().PropsModel->GetOwnItem(item->PropsData->IntID)->OwnNum.Value()
                         : 0;
  // False pays with an ad and not with a ticket, which is why an ad placement is recorded next.
  ui->ClickADDouble(false);
  EXPECT_EQ(screensBridge().AdPlacements.back(), "ClimeBoxDouble");
  EXPECT_EQ(game().PropsModel->GetOwnItem(item->PropsData->IntID)->OwnNum.Value(), before + 2);
}

TEST_F(TakePhaseTest, AnAdBoxShowsItsRewardAndTheDeclineButtonAfterTwoSeconds) {
  screensBridge().AdReady = true;
  // Holds the ad's answer back in PendingAd, so the test can decide when it comes and that it
  // fails.
  screensBridge().AnswerAdsAtOnce = false;
  auto* ui = View<InGameOpenADBoxUI>();
  game().Model->AddADBoxNum(1);
  game().ChangeToTakeState();
  ASSERT_TRUE(ui->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ui->LoseButton()->gameObject()->activeSelf());
  StepSeconds(2.1f);
  EXPECT_TRUE(ui->LoseButton()->gameObject()->activeSelf());
  // A failed ad leaves the dialog open.
  Tap(ui->ClaimButton());
  // Stops the test if no ad was asked for, since calling an empty callback on the next lines would
  // throw.
  ASSERT_TRUE(static_cast<bool>(screensBridge().PendingAd));
  EXPECT_EQ(screensBridge().AdPlacements.back(), "OpenADBox");
  screensBridge().PendingAd(false);
  EXPECT_TRUE(ui->gameObject()->activeSelf());
  Tap(ui->LoseButton());
  EXPECT_FALSE(ui->gameObject()->activeSelf());
  EXPECT_TRUE(StepUntil([this] { return Playing(); }));
}

TEST_F(TakePhaseTest, AWeaponFromTheAdBoxWithFullSlotsShowsItsLevelUp) {
  // With a single slot, the weapon equipped at the start already fills it, so another one can only
  // come in as a level-up.
  battle::AttGroup::Instance()->WeaponSlot = 1;
  auto* ui = View<InGameOpenADBoxUI>();
  game().Model->AddADBoxNum(1);
  game().ChangeToTakeState();
  ASSERT_TRUE(ui->gameObject()->activeSelf());
  battle::InGameShopItem* pistol = nullptr;
  // Looks up the item of weapon 1. IsWeapon is tested first, so WeaponData is only read on weapon
  // items.
  for (const auto& item : game().ShopModel->AllItems())
    if (item->IsWeapon && item->WeaponData->IntID == 1) pistol = item.get();
  ASSERT_NE(pistol, nullptr);
  bool claimed = false;
  battle::InGameShopItem* got = nullptr;
  // Shows the chosen item instead of the box's own draw. The callback writes to locals by
  // reference and has to run before the test ends.
  ui->ShowSelected(pistol, [&](bool ok, battle::InGameShopItem* item) {
    claimed = ok;
    got = item;
  });
  EXPECT_TRUE(ui->LevelUpPanel()->activeSelf());
  EXPECT_FALSE(ui->OtherObj()->activeSelf());
  // Weapon 2 is the next quality after weapon 1, so the text describes what the hero will get and
  // not the item in the box.
  EXPECT_EQ(ui->Description()->text(), battle::WeaponDataConfig::Instance().GetConfigByID(2)->GetDes());
  framework::App::Instance().CurrencyModel().ADTicket.Value(1);
  // True pays with the ticket: the claim succeeds at once and the ticket count falls from 1 to 0.
  ui->ClickAdClaim(true);
  EXPECT_TRUE(claimed);
  // The callback still hands over the item that was shown, weapon 1, and not the higher quality
  // from the description.
  EXPECT_EQ(got, pistol);
  EXPECT_EQ(framework::App::Instance().CurrencyModel().ADTicket.Value(), 0);
}

}  // namespace
}  // namespace screens_test
