// The shop's weapon slots: the slots shown, merging by drag, selling from the detail panel, and a
// bought copy flying into its equal when every slot is taken.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/fight_flow.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_weapon_model.h"
#include "battle/weapon_data.h"
#include "battle_ui/in_game_shop_ui.h"
#include "battle_ui/in_game_weapon_panel.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGameShopUI;
using battle_ui::InGameWeaponDetailPanel;
using battle_ui::InGameWeaponPanel;
using battle_ui::ShopWeaponStrip;

// The id must be in the table, because the result is dereferenced at once.
const battle::WeaponData& Row(int id) { return *battle::WeaponDataConfig::Instance().GetConfigByID(id); }

// Tests that need a certain number of slots set WeaponSlot before they call Equip, which fills the
// slots, and only then open the shop.
class WeaponPanelTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
    EnterAndPick();
    shop = View<InGameShopUI>();
    panel = shop->WeaponPanel;
  }
  // Drops slot 0 until nothing is left, then adds in the order given, so list position equals
  // slot: Equip({1, 5}) leaves 1 in slot 0 and 5 in slot 1.
  void Equip(std::initializer_list<int> ids) {
    while (!game().WeaponModel->EquipWeapons.empty()) game().DropWeapon(0);
    for (int id : ids) game().AddNewWeapon(Row(id), -1);
  }
  void OpenShop() {
    game().Model->NeedOpenShop = true;
    game().ChangeToTakeState();
    StepSeconds(1.2f);
  }
  // A copy of the ids in slot order, so one comparison covers what is carried, how many and where.
  std::vector<int> Ids() {
    std::vector<int> out;
    for (const battle::WeaponData* w : game().WeaponModel->EquipWeapons) out.push_back(w->IntID);
    return out;
  }
  InGameShopUI* shop = nullptr;
  // Reached through the shop view and borrowed like it; the fixture deletes neither.
  InGameWeaponPanel* panel = nullptr;
};

TEST_F(WeaponPanelTest, ShowsOneSlotPerWeaponTheHeroMayCarry) {
  battle::AttGroup::Instance()->WeaponSlot = 4;
  Equip({1, 5, 1, 5});
  OpenShop();
  const auto& slots = panel->Strips();
  // The panel has six strips whatever the hero may carry; those from index WeaponSlot on are
  // inactive, here 4 and 5.
  ASSERT_EQ(slots.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(slots[i]->gameObject()->activeSelf(), i < 4) << i;
  for (size_t i = 0; i < 4; ++i) EXPECT_NE(slots[i]->Data, nullptr);
  // One weapon fewer: the last slot shows empty.
  game().DropWeapon(3);
  // Dropping a weapon clears the strip's Data but not the slot, which stays with its empty
  // background.
  EXPECT_EQ(slots[3]->Data, nullptr);
  EXPECT_TRUE(battle_ui::FindDescendant(slots[3]->gameObject(), "emptyBG")->activeSelf());
}

TEST_F(WeaponPanelTest, DraggingOntoAnEqualWeaponMergesIt) {
  Equip({1, 5, 1});
  OpenShop();
  const auto& slots = panel->Strips();
  auto* detail = battle_ui::FindDescendant(panel->gameObject(), "weaponDetailPanel")->GetComponent<InGameWeaponDetailPanel>();
  // The pop-up of the weapon about to be merged away is open.
  Tap(slots[0]->ClickButton());
  ASSERT_TRUE(detail->gameObject()->activeSelf());
  // The dragged card keeps its slot's size under the finger, and the drag opens no pop-up.
  engine::ui::Canvas::ForceUpdateCanvases();
  auto* card = slots[2]->Content()->gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::Rect start = card->worldRect();
  // Target and start are measured before the pointer goes down, since the card moves with the
  // drag.
  const engine::Vec2 to = slots[0]->ClickButton()->GetComponent<engine::ui::RectTransform>()->worldRect().Center();
  engine::Input::InjectPointerDown(0, start.Center());
  StepFrames(1);
  // The pointer travels in ten steps of one frame each, step 5 being halfway, so the card's size
  // is checked all along the way and not just at the ends.
  for (int i = 1; i <= 10; ++i) {
    engine::Input::InjectPointerMove(0, start.Center() + (to - start.Center()) * (static_cast<float>(i) / 10.0f));
    StepFrames(1);
    engine::ui::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(card->worldRect().width, start.width, 1.0f) << "step " << i;
    EXPECT_NEAR(card->worldRect().height, start.height, 1.0f) << "step " << i;
  }
  engine::Input::InjectPointerUp(0, to);
  StepFrames(1);
  // The merge is animated, so the equipped list is read only after the wait below.
  EXPECT_TRUE(slots[2]->IsPlayingMergeAnim);
  StepRealSeconds(1.0f);
  EXPECT_FALSE(slots[0]->IsPlayingMergeAnim);
  // From {1, 5, 1}, the weapon in slot 0 becomes 2, the next quality, and the dragged copy leaves
  // the list.
  EXPECT_EQ(Ids(), (std::vector<int>{2, 5}));
  EXPECT_EQ(slots[0]->Data->IntID, 2);
  EXPECT_FALSE(detail->gameObject()->activeSelf()) << "the pop-up still shows the weapon merged away";
  // Back in place: every content under its own slot, at its slot's size.
  engine::ui::Canvas::ForceUpdateCanvases();
  for (ShopWeaponStrip* s : slots) {
    EXPECT_EQ(s->Content()->parent(), s->transform());
    EXPECT_NEAR(s->Content()->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect().width, start.width, 1.0f);
  }
}

TEST_F(WeaponPanelTest, DragsThatCannotMergeChangeNothing) {
  Equip({1, 5, 4, 4});  // 4 is the pistol's last quality
  OpenShop();
  const auto& slots = panel->Strips();
  Drag(slots[0]->ClickButton()->gameObject(), slots[1]->ClickButton()->gameObject());  // different weapons
  Drag(slots[2]->ClickButton()->gameObject(), slots[3]->ClickButton()->gameObject());  // quality 4
  // Four weapons fill slots 0 to 3, so slot 4 has nothing to merge with.
  Drag(slots[0]->ClickButton()->gameObject(), slots[4]->ClickButton()->gameObject());  // an empty slot
  // As long as the wait in the merging test, so a merge started by mistake would be finished and
  // visible in the ids.
  StepRealSeconds(1.0f);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 5, 4, 4}));
  for (ShopWeaponStrip* s : slots) EXPECT_EQ(s->Content()->parent(), s->transform());
}

TEST_F(WeaponPanelTest, TappingAWeaponOpensItsDetailsAndSellingPaysTheRecyclePrice) {
  Equip({1, 5});
  OpenShop();
  // Selling price: max(5, truncate((wave + 1) / 10 x BasePrice)).
  battle::WeaponData probe = Row(1);
  probe.BasePrice = 30;
  // (4 + 1) / 10 x 30 = 15, above the minimum.
  EXPECT_EQ(InGameWeaponDetailPanel::RecyclePrice(probe, 4), 15);
  probe.BasePrice = 8;
  // (0 + 1) / 10 x 8 = 0.8, which truncates to 0, so the minimum of 5 applies.
  EXPECT_EQ(InGameWeaponDetailPanel::RecyclePrice(probe, 0), 5);

  const auto& slots = panel->Strips();
  Tap(slots[1]->ClickButton());
  auto* detail = battle_ui::FindDescendant(panel->gameObject(), "weaponDetailPanel")->GetComponent<InGameWeaponDetailPanel>();
  ASSERT_TRUE(detail->gameObject()->activeSelf());
  EXPECT_EQ(detail->Index(), 1);
  const int price = InGameWeaponDetailPanel::RecyclePrice(Row(5), flow().Model->WaveIndex);
  EXPECT_EQ(detail->PriceText()->text(), std::to_string(price));
  // Read before the sale, so the check is on the difference and does not depend on the starting
  // balance.
  const int crystals = game().Model->CrystalNum.Value();
  Tap(detail->RecycleButton());
  EXPECT_EQ(game().Model->CrystalNum.Value(), crystals + price);
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
  EXPECT_FALSE(detail->gameObject()->activeSelf());
  // An empty slot opens nothing.
  Tap(slots[3]->ClickButton());
  EXPECT_FALSE(detail->gameObject()->activeSelf());
}

TEST_F(WeaponPanelTest, BuyingACopyWithEverySlotTakenFliesIntoItsEqualAndMerges) {
  // Two slots for two weapons: the bought pistol has no free slot and can only go into its equal.
  battle::AttGroup::Instance()->WeaponSlot = 2;
  Equip({5, 1});
  OpenShop();
  // Put the pistol offer on the first card.
  battle::InGameShopItem* pistol = nullptr;
  // Searches all items and not just the displayed ones, because the draw may have left the pistol
  // out. The model keeps ownership; get() only borrows.
  for (const auto& item : game().ShopModel->AllItems())
    if (item->IsWeapon && item->WeaponData->IntID == 1) pistol = item.get();
  ASSERT_NE(pistol, nullptr);
  battle_ui::InGameShopStrip* card = shop->Strips()[0];
  card->SetData(pistol);
  // A new item on the card needs the same wait as an opening before its buy button is tapped.
  StepSeconds(1.2f);
  game().Model->AddCrystal(card->CurrentPrice());
  Tap(card->BuyButton());
  // The card counts as sold at once, while the copy is still on its way; the weapon list is
  // checked after the flight.
  EXPECT_TRUE(shop->IsMergingWeapon());
  EXPECT_TRUE(card->IsSold());
  StepRealSeconds(1.5f);
  EXPECT_FALSE(shop->IsMergingWeapon());
  // The merge happens in the equal's own slot: {5, 1} becomes {5, 2}, with nothing added.
  EXPECT_EQ(Ids(), (std::vector<int>{5, 2}));
}

TEST_F(WeaponPanelTest, AWeaponThatCannotMergeIsRefusedWhenTheSlotsAreFull) {
  battle::AttGroup::Instance()->WeaponSlot = 1;
  // The only slot holds a different weapon, so the pistol has neither room nor an equal.
  Equip({5});
  OpenShop();
  battle::InGameShopItem* pistol = nullptr;
  for (const auto& item : game().ShopModel->AllItems())
    if (item->IsWeapon && item->WeaponData->IntID == 1) pistol = item.get();
  battle_ui::InGameShopStrip* card = shop->Strips()[0];
  card->SetData(pistol);
  StepSeconds(1.2f);
  // The price is covered, so the refusal can only come from the full slots and not from a lack of
  // crystals.
  game().Model->AddCrystal(card->CurrentPrice());
  Tap(card->BuyButton());
  EXPECT_EQ(LastToast(), "All weapon slots are full");
  EXPECT_FALSE(card->IsSold());
  EXPECT_EQ(Ids(), (std::vector<int>{5}));
}

}  // namespace
}  // namespace screens_test
