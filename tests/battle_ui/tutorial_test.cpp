// The in-battle tutorial: one hint per position and installation, the tutorial flag while it runs,
// the ways a hint ends, and the chain the shop asks for.
#include <gtest/gtest.h>

#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle_ui/in_game_shop_ui.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/in_game_weapon_selected_ui.h"
#include "engine/input.h"
#include "battle/in_game_weapon_model.h"
#include "battle/weapon_data.h"
#include "battle_ui/in_game_weapon_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/player_data_storage.h"
#include "framework/storage.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGameTutorialUI;
using framework::InGameTutorialPos;
using framework::PlayerDataStorage;

class TutorialTest : public ScreensFixture {
 protected:
  void Press(engine::Vec2 p) { TapAt(p); }
  bool Played(InGameTutorialPos pos) { return PlayerDataStorage::GetHasPlayedInGameTutorial(pos); }
};

TEST_F(TutorialTest, TheWeaponPickHintRunsOnceAndHoldsTheTutorialFlagUntilItEnds) {
  EnterNormal();
  auto* tutorial = View<InGameTutorialUI>();
  ASSERT_TRUE(StepUntil([tutorial] { return tutorial->CurrentPage() != nullptr; }));
  EXPECT_TRUE(battle::InGameStatic::IsPlayingTutorial);
  EXPECT_EQ(screensBridge().Events.front(), "Guide 1");
  EXPECT_FALSE(Played(InGameTutorialPos::SelectedWeapon));
  // A tap anywhere ends it; the flag is stored at the end, not at the start.
  Press({540, 300});
  EXPECT_FALSE(battle::InGameStatic::IsPlayingTutorial);
  EXPECT_TRUE(Played(InGameTutorialPos::SelectedWeapon));
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  // Asked again: nothing, no analytics.
  const size_t events = screensBridge().Events.size();
  tutorial->TryShowTutorial(InGameTutorialPos::SelectedWeapon, [] { FAIL() << "a played hint never completes"; });
  EXPECT_FALSE(battle::InGameStatic::IsPlayingTutorial);
  EXPECT_EQ(screensBridge().Events.size(), events);
}

TEST_F(TutorialTest, AButtonHintEndsOnlyOnAPressNearItsButtonAndPressesItOnce) {
  SkipTutorials();
  EnterAndPick();
  game().Model->NeedOpenShop = true;
  game().ChangeToTakeState();
  StepSeconds(1.2f);
  auto* shop = View<battle_ui::InGameShopUI>();
  int presses = 0;
  shop->ViewAttButton()->onClick.AddListener([&presses] { ++presses; });
  // Forget the played ViewAtt hint and ask for it: a ClickButton hint on the stats button.
  framework::Storage::Instance().DeleteKey(PlayerDataStorage::InGameTutorialKey(InGameTutorialPos::ViewAtt));
  auto* tutorial = View<InGameTutorialUI>();
  bool done = false;
  tutorial->TryShowTutorial(InGameTutorialPos::ViewAtt, [&done] {
    EXPECT_FALSE(battle::InGameStatic::IsPlayingTutorial);  // cleared before the completion
    done = true;
  });
  ASSERT_TRUE(StepUntil([tutorial] { return tutorial->CurrentPage() != nullptr; }));
  battle_ui::InGameTutorialPage* page = tutorial->CurrentPage();
  EXPECT_EQ(page->TargetButton(), shop->ViewAttButton());
  Press(page->ButtonScreenPoint() + engine::Vec2{300, 300});
  EXPECT_FALSE(done);
  EXPECT_EQ(presses, 0);
  Press(page->ButtonScreenPoint() + engine::Vec2{20, -20});
  EXPECT_TRUE(done);
  EXPECT_EQ(presses, 1);
}

TEST_F(TutorialTest, TheMergeHintFollowsThePurchaseHintOnceTwoEqualWeaponsCanMergeAndBlocksNoButton) {
  for (int pos = 0; pos <= 9; ++pos)
    if (pos != static_cast<int>(InGameTutorialPos::ShopPurchase) && pos != static_cast<int>(InGameTutorialPos::WeaponMerge))
      PlayerDataStorage::SetHasPlayedInGameTutorial(static_cast<InGameTutorialPos>(pos));
  EnterAndPick();
  while (!game().WeaponModel->EquipWeapons.empty()) game().DropWeapon(0);
  game().AddNewWeapon(*battle::WeaponDataConfig::Instance().GetConfigByID(5), -1);
  game().Model->NeedOpenShop = true;
  game().ChangeToTakeState();
  auto* tutorial = View<InGameTutorialUI>();
  ASSERT_TRUE(StepUntil([tutorial] { return tutorial->CurrentPage() != nullptr; }));
  Press({540, 300});
  EXPECT_TRUE(Played(InGameTutorialPos::ShopPurchase));
  // One weapon: nothing to merge, no merge hint.
  StepSeconds(1);
  EXPECT_FALSE(tutorial->IsRunning());
  EXPECT_FALSE(Played(InGameTutorialPos::WeaponMerge));
  // A second copy (a purchase) makes a merge possible: the hint points at one of the pair.
  game().AddNewWeapon(*battle::WeaponDataConfig::Instance().GetConfigByID(1), -1);
  game().AddNewWeapon(*battle::WeaponDataConfig::Instance().GetConfigByID(1), -1);
  ASSERT_TRUE(StepUntil([tutorial] { return tutorial->CurrentPage() != nullptr; }));
  battle_ui::InGameTutorialPage* page = tutorial->CurrentPage();
  EXPECT_EQ(page->Pos, InGameTutorialPos::WeaponMerge);
  auto* shop = View<battle_ui::InGameShopUI>();
  EXPECT_EQ(page->TargetScreenRect().Center(),
            shop->WeaponPanel->Strips()[1]->GetComponent<engine::ui::RectTransform>()->worldRect().Center());
  // The other buttons answer while it is up: the stats button is tapped through it, and the press
  // ends it.
  int presses = 0;
  shop->ViewAttButton()->onClick.AddListener([&presses] { ++presses; });
  Tap(shop->ViewAttButton()->gameObject());
  EXPECT_EQ(presses, 1) << "the merge hint blocks the stats button";
  EXPECT_FALSE(tutorial->IsRunning());
}

TEST_F(TutorialTest, AQuickClickEndsAHintAndAHintAskedMeanwhileWaitsItsTurn) {
  for (int pos = 0; pos <= 9; ++pos)
    if (pos != static_cast<int>(InGameTutorialPos::SelectedWeapon) && pos != static_cast<int>(InGameTutorialPos::Upgrade))
      PlayerDataStorage::SetHasPlayedInGameTutorial(static_cast<InGameTutorialPos>(pos));
  EnterNormal();
  auto* tutorial = View<InGameTutorialUI>();
  ASSERT_TRUE(StepUntil([tutorial] { return tutorial->CurrentPage() != nullptr; }));
  bool upgradeDone = false;
  tutorial->TryShowTutorial(InGameTutorialPos::Upgrade, [&upgradeDone] { upgradeDone = true; });
  EXPECT_EQ(tutorial->CurrentPage()->Pos, InGameTutorialPos::SelectedWeapon) << "the running hint keeps its page";
  // Pressed and released within one frame.
  engine::Input::InjectPointerDown(0, {540, 300});
  engine::Input::InjectPointerUp(0, {540, 300});
  StepFrames(1);
  EXPECT_TRUE(Played(InGameTutorialPos::SelectedWeapon));
  ASSERT_TRUE(StepUntil([tutorial] { return tutorial->CurrentPage() != nullptr; }));
  EXPECT_EQ(tutorial->CurrentPage()->Pos, InGameTutorialPos::Upgrade);
  Press({540, 300});
  EXPECT_TRUE(upgradeDone);
}

}  // namespace
}  // namespace screens_test
