// The wave shop in a take phase: cards from the shop model, buying, locking, refreshing, leaving.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/game_props_data.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/shop_refresh_data.h"
#include "battle/weapon_data.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/in_game_shop_ui.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGameShopStrip;
using battle_ui::InGameShopUI;

// Each test calls OpenShop itself, so it can first set up what the opening reads, such as free
// refreshes, an empty purse or a ready ad.
class ShopTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
    EnterAndPick();
    shop = View<InGameShopUI>();
  }
  // The take phase with the shop first; the cards' buttons show once their reveal has played.
  void OpenShop() {
    // The flag goes up before the state change, since the shop is expected to be active as soon as
    // ChangeToTakeState returns.
    game().Model->NeedOpenShop = true;
    game().ChangeToTakeState();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
    StepSeconds(1.2f);
  }
  // The first card that offers a prop (or a weapon), or null.
  InGameShopStrip* Card(bool weapon) {
    // A card can be without an item, so the pointer is tested before IsWeapon is read. Null means
    // no card holds the wanted kind, and callers must check for it.
    for (InGameShopStrip* card : shop->Strips())
      if (card->Item() && card->Item()->IsWeapon == weapon) return card;
    return nullptr;
  }
  int Crystals() { return game().Model->CrystalNum.Value(); }
  void SetCrystals(int n) {
    // Emptying the purse first makes the balance exactly n: with 7 held, SetCrystals(3) consumes 7
    // and adds 3.
    game().Model->ConsumeCrystal(Crystals());
    game().Model->AddCrystal(n);
  }

  // Borrowed from the battle's views and valid only after EnterAndPick; the fixture never deletes
  // it.
  InGameShopUI* shop = nullptr;
};

TEST_F(ShopTest, OpensWithTheModelsOffersAndContinueHandsBackToPlaying) {
  OpenShop();
  const auto& shown = game().ShopModel->DisplayItems;
  ASSERT_EQ(shown.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    InGameShopStrip* card = shop->Strips()[i];
    // Pointers are compared, so each card must hold the very item the model displays at that
    // index, not an equal one.
    EXPECT_EQ(card->Item(), shown[i]);
    EXPECT_EQ(battle_ui::FindDescendant(card->gameObject(), "textName")->GetComponent<engine::ui::Text>()->text(),
              shown[i]->Name());
    EXPECT_EQ(battle_ui::FindDescendant(card->gameObject(), "buyPrice")->GetComponent<engine::ui::Text>()->text(),
              std::to_string(card->CurrentPrice()));
  }
  const int start = battle::ShopRefreshDataConfig::Instance().GetRefreshDataByWave(flow().Model->WaveIndex).StartPrice;
  EXPECT_EQ(shop->RefreshConsumeText()->text(), std::to_string(start));

  Tap(shop->ContinueButton());
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  // The state is polled, so the test does not depend on how many frames the hand-over takes.
  EXPECT_TRUE(StepUntil([this] { return state() == battle::InGameState::Playing; }));
}

TEST_F(ShopTest, BuyingAPropSpendsItsPriceAndEmptiesTheCard) {
  OpenShop();
  InGameShopStrip* card = Card(false);
  ASSERT_NE(card, nullptr);
  // Kept before the tap, because the later checks need the bought item after the card has been
  // emptied.
  battle::InGameShopItem* item = card->Item();
  // The 3 spare crystals tell a purchase that takes the price from one that clears the purse.
  SetCrystals(card->CurrentPrice() + 3);
  Tap(card->BuyButton());
  EXPECT_EQ(Crystals(), 3);
  EXPECT_TRUE(card->IsSold());
  EXPECT_EQ(item->PurchaseTime, 1);
  const auto& shown = game().ShopModel->DisplayItems;
  EXPECT_EQ(std::find(shown.begin(), shown.end(), item), shown.end());
}

TEST_F(ShopTest, TooFewCrystalsShowTheToastAndSpendNothing) {
  OpenShop();
  InGameShopStrip* card = shop->Strips()[0];
  // One crystal short is the closest balance that must still be refused.
  SetCrystals(card->CurrentPrice() - 1);
  Tap(card->BuyButton());
  EXPECT_EQ(Crystals(), card->CurrentPrice() - 1);
  EXPECT_FALSE(card->IsSold());
  EXPECT_EQ(LastToast(), "Not enough crystals");
}

TEST_F(ShopTest, BuyingAWeaponWithAFreeSlotEquipsIt) {
  OpenShop();
  InGameShopStrip* card = Card(true);
  // The display is drawn, so a shop without a weapon is no failure and the test is skipped.
  if (!card) GTEST_SKIP() << "no weapon on display in this draw";
  const int id = card->Item()->WeaponData->IntID;
  // Exactly the price, the smallest balance that must be enough.
  SetCrystals(card->CurrentPrice());
  Tap(card->BuyButton());
  EXPECT_EQ(hero().Weapons.back(), id);
  EXPECT_TRUE(card->IsSold());
}

TEST_F(ShopTest, ALockedOfferComesBackInItsSlotUnlocked) {
  OpenShop();
  // The second slot is used so that an offer merely moved to the front of the next display would
  // fail.
  InGameShopStrip* card = shop->Strips()[1];
  battle::InGameShopItem* item = card->Item();
  Tap(card->LockButton());
  EXPECT_TRUE(item->IsLocked.Value());
  EXPECT_TRUE(battle_ui::FindDescendant(card->gameObject(), "lockIcon")->activeSelf());
  Tap(shop->ContinueButton());
  ASSERT_TRUE(StepUntil([this] { return state() == battle::InGameState::Playing; }));
  OpenShop();
  EXPECT_EQ(shop->Strips()[1]->Item(), item);
  // Coming back uses up the lock, on the item and on the card's icon alike.
  EXPECT_FALSE(item->IsLocked.Value());
  EXPECT_FALSE(battle_ui::FindDescendant(card->gameObject(), "lockIcon")->activeSelf());
}

TEST_F(ShopTest, FreeRefreshesComeFirstThenEachPaidOneCostsMore) {
  // Set before the shop opens, so the label already shows 0 on the first look.
  game().ShopModel->FreeRefreshTime = 2;
  OpenShop();
  const battle::ShopRefreshData& row = battle::ShopRefreshDataConfig::Instance().GetRefreshDataByWave(flow().Model->WaveIndex);
  SetCrystals(100);
  EXPECT_EQ(shop->RefreshConsumeText()->text(), "0");
  Tap(shop->RefreshButton());
  // One of the two free refreshes is left, so the label stays at 0; the second tap uses it up and
  // the label moves to StartPrice.
  EXPECT_EQ(shop->RefreshConsumeText()->text(), "0");
  Tap(shop->RefreshButton());
  EXPECT_EQ(shop->RefreshConsumeText()->text(), std::to_string(row.StartPrice));
  EXPECT_EQ(Crystals(), 100);
  Tap(shop->RefreshButton());
  // The third tap is the first paid one. It costs StartPrice, and the label then shows the next
  // cost, higher by Accumulate.
  EXPECT_EQ(Crystals(), 100 - row.StartPrice);
  EXPECT_EQ(shop->RefreshConsumeText()->text(), std::to_string(row.StartPrice + row.Accumulate));
  // Too few crystals: nothing happens.
  SetCrystals(0);
  const battle::InGameShopItem* before = shop->Strips()[0]->Item();
  Tap(shop->RefreshButton());
  EXPECT_EQ(shop->Strips()[0]->Item(), before);
}

TEST_F(ShopTest, ShownPriceFollowsWaveAndShopPriceAttribute) {
  // ((p x 0.1 + 1) x (w - 1) + p) x (1 + s %), rounded half to even.
  struct Case {
    int price, wave, attribute, shown;
  };
  // The first case gives (10 x 0.1 + 1) x 2 + 10 = 14, then 14 x 0.9 = 12.6, shown as 13. The
  // others land on halves: 27.5 becomes 28, 5.5 becomes 6, and 16.5 becomes 16, where rounding
  // halves up would give 17.
  for (const Case& c : {Case{10, 3, -10, 13}, Case{25, 1, 10, 28}, Case{5, 1, 10, 6}, Case{15, 1, 10, 16}})
    EXPECT_EQ(battle::InGameShopItem::GetShopPrice(c.price, c.wave, c.attribute), c.shown)
        << c.price << " at wave " << c.wave << " with " << c.attribute;
  OpenShop();
  InGameShopStrip* card = shop->Strips()[0];
  const int before = card->CurrentPrice();
  // The attribute changes while the shop is open, so both the price and its text must follow
  // without a new opening.
  battle::AttGroup::Instance()->ShopPrice.Base(50);
  EXPECT_GT(card->CurrentPrice(), before);
  EXPECT_EQ(battle_ui::FindDescendant(card->gameObject(), "buyPrice")->GetComponent<engine::ui::Text>()->text(),
            std::to_string(card->CurrentPrice()));
}

TEST_F(ShopTest, ShortOfCrystalsWithAnAdReadyTheBuyButtonTurnsIntoTheAdButton) {
  screensBridge().AdReady = true;
  SetCrystals(0);
  OpenShop();
  InGameShopStrip* card = shop->Strips()[0];
  // OpenShop has already stepped 1.2 seconds, and the ad button must still be hidden then; 2.2
  // seconds later it must show.
  EXPECT_FALSE(card->ADBuyButton()->gameObject()->activeSelf());
  StepSeconds(2.2f);
  ASSERT_TRUE(card->ADBuyButton()->gameObject()->activeSelf());
  StepSeconds(1.2f);
  battle::InGameShopItem* item = card->Item();
  Tap(card->ADBuyButton());
  EXPECT_EQ(screensBridge().AdPlacements.back(), "WaveShopBuy");
  EXPECT_TRUE(card->IsSold());
  EXPECT_EQ(item->PurchaseTime, 1);
}

TEST_F(ShopTest, AFailedAdGrantsNothing) {
  screensBridge().AdReady = true;
  screensBridge().AdAnswer = false;
  OpenShop();
  InGameShopStrip* card = shop->Strips()[0];
  // The handlers are called directly, so the test need not wait for the ad buttons to appear.
  card->ClickADBuy(false);
  EXPECT_FALSE(card->IsSold());
  shop->ClickRefreshByAD(false);
  EXPECT_EQ(screensBridge().AdPlacements.back(), "RefreshProps");
}

}  // namespace
}  // namespace screens_test
