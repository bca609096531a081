// The attribute view and the props package over the battle screens, and the trial-run banner.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/game_props_data.h"
#include "battle/in_game_model.h"
#include "battle/in_game_weapon_model.h"
#include "battle_ui/in_game_att_view_ui.h"
#include "battle_ui/in_game_playing_ui.h"
#include "battle_ui/in_game_props_package.h"
#include "battle_ui/in_game_shop_ui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGameAttributeStrip;
using battle_ui::InGameAttViewUI;
using battle_ui::InGamePropsPackage;

// Tutorials are marked as played before a test enters a run, because a hint over a screen would
// take the raycast that Tap relies on.
class PanelsTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
  }
  // Linear search over the panel's strips by attribute id. It returns null when no strip has the
  // id, so a test either asserts the result first or must pass an id known to have a row.
  InGameAttributeStrip* Row(InGameAttViewUI* view, int attId) {
    for (InGameAttributeStrip* row : view->Panel()->Strips())
      if (row->_attID == attId) return row;
    return nullptr;
  }
};

TEST_F(PanelsTest, AttributeRowsFollowTheirValuesColouredBySign) {
  EnterAndPick();
  auto* view = View<InGameAttViewUI>();
  view->Activate();
  InGameAttributeStrip* armor = Row(view, 3);
  ASSERT_NE(armor, nullptr);
  // The colour follows the sign of the value: zero is white, 5 is green and -2 is red.
  EXPECT_EQ(armor->ValueText()->text(), "0");
  EXPECT_EQ(armor->ValueText()->color(), (engine::Color{1, 1, 1, 1}));
  battle::AttGroup::Instance()->Armor.Base(5);
  // No frame is stepped after the change, so an open view has to update its row within the setter
  // call itself.
  EXPECT_EQ(armor->ValueText()->text(), "5");
  EXPECT_EQ(armor->ValueText()->color(), (engine::Color{0, 1, 0, 1}));
  view->Deactivate();
  // Changed while the view is closed: the row may have missed the change, so the next activation
  // has to read the current value.
  battle::AttGroup::Instance()->Armor.Base(-2);
  view->Activate();
  EXPECT_EQ(armor->ValueText()->text(), "-2");
  EXPECT_EQ(armor->ValueText()->color(), (engine::Color{1, 0, 0, 1}));
  // Not open at the unlocked chapter count (0): hidden.
  InGameAttributeStrip* elemental = Row(view, 7);
  // A locked attribute still has its strip in the list; just its object is inactive. Code that
  // walks the strips therefore can't assume that each one is visible.
  ASSERT_NE(elemental, nullptr);
  EXPECT_FALSE(elemental->gameObject()->activeSelf());
}

TEST_F(PanelsTest, TappingARowExplainsItBesideTheTap) {
  EnterAndPick();
  auto* view = View<InGameAttViewUI>();
  // From the shop, over it.
  game().Model->NeedOpenShop = true;
  game().ChangeToTakeState();
  StepSeconds(1.2f);
  // Tap waits until a raycast reaches the button, so this also proves that nothing of the shop
  // covers it.
  Tap(View<battle_ui::InGameShopUI>()->ViewAttButton());
  ASSERT_TRUE(view->gameObject()->activeSelf());
  battle_ui::AttributesDetailPanel* popup = view->Panel()->DetailPanel();
  // A row of the left column: the bubble mirrored at the tap.
  Tap(Row(view, 1)->Button());
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  engine::GameObject* bg = battle_ui::FindDescendant(popup->gameObject(), "bgRect");
  // A horizontal scale of -1 flips the bubble's background. The same background object is checked
  // again after the second tap, so the flip has to be undone there, not just applied here.
  EXPECT_EQ(bg->transform()->localScale.x, -1);
  EXPECT_EQ(battle_ui::FindDescendant(popup->gameObject(), "name")->GetComponent<engine::ui::Text>()->text(), "Max HP");
  Tap(battle_ui::FindDescendant(popup->gameObject(), "btnClose"));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // A row of the right column: unmirrored, moved left by its own width.
  InGameAttributeStrip* right = Row(view, 2);
  Tap(right->Button());
  EXPECT_EQ(bg->transform()->localScale.x, 1);
  const engine::Rect r = popup->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect();
  // The centre of the row stands for the tap position. The popup's left edge has to lie to the
  // left of it.
  const engine::Vec2 tap = right->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect().Center();
  EXPECT_LT(r.x, tap.x);
  Tap(view->CloseButton());
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // The shop stays active beneath the view, so closing the view is enough to return to it.
  EXPECT_TRUE(View<battle_ui::InGameShopUI>()->gameObject()->activeSelf());
}

TEST_F(PanelsTest, PropsPackageListsTheOwnedPropsWithTheirCounts) {
  EnterAndPick();
  auto* package = View<InGamePropsPackage>();
  // The row counts below are relative to this number, so the test doesn't depend on how many props
  // the hero starts with. It does need props 1 and 2 to be absent from them.
  const std::size_t before = game().PropsModel->OwnItems.size();  // the hero's starting props
  package->Activate();
  EXPECT_EQ(package->Rows().size(), before);
  package->Deactivate();
  const battle::GamePropsData* bandage = battle::GamePropsDataConfig::Instance().GetConfigByID(1);
  const battle::GamePropsData* patch = battle::GamePropsDataConfig::Instance().GetConfigByID(2);
  game().RewardProps(*bandage);
  for (int i = 0; i < 3; ++i) game().RewardProps(*patch);
  package->Activate();
  // Four rewards make two new rows, since the three copies of one prop share a row: with 2
  // starting props there would be 4 rows, not 6.
  ASSERT_EQ(package->Rows().size(), before + 2);
  battle_ui::PropsPackageStrip* once = nullptr;
  battle_ui::PropsPackageStrip* thrice = nullptr;
  for (auto* row : package->Rows()) {
    // Rows are matched by the address of their config entry, so an owned item has to keep pointing
    // at the table's entry and not at a copy.
    if (row->Item().Data == bandage) once = row;
    if (row->Item().Data == patch) thrice = row;
  }
  ASSERT_TRUE(once && thrice);
  // A single copy hides its count label, so "x1" is not displayed.
  EXPECT_FALSE(once->NumText()->gameObject()->activeSelf());
  EXPECT_TRUE(thrice->NumText()->gameObject()->activeSelf());
  EXPECT_EQ(thrice->NumText()->text(), "x3");
  Tap(thrice->Button());
  ASSERT_TRUE(package->DetailPanel()->gameObject()->activeSelf());
  EXPECT_EQ(battle_ui::FindDescendant(package->DetailPanel()->gameObject(), "textName")->GetComponent<engine::ui::Text>()->text(),
            patch->GetName());
  // Rows are rebuilt on every opening.
  package->Deactivate();
  StepFrames(1);
  package->Activate();
  // Rows left over from the previous opening would raise this count. The detail panel was open
  // when the package closed and must not come back with it.
  EXPECT_EQ(package->Rows().size(), before + 2);
  EXPECT_FALSE(package->DetailPanel()->gameObject()->activeSelf());
}

TEST_F(PanelsTest, TheTrialRunsBannerSlidesInAndOutThenPlayStarts) {
  EnterTrial(framework::CharacterName::Ranger);
  auto* playing = View<battle_ui::InGamePlayingUI>();
  engine::GameObject* banner = battle_ui::FindDescendant(playing->gameObject(), "textTrailBegin");
  ASSERT_TRUE(StepUntil([banner] { return banner->activeSelf(); }));
  // A position of 0 means that the text starts with the hero's name; a missing name gives npos and
  // fails too.
  EXPECT_EQ(banner->GetComponent<engine::ui::Text>()->text().find("Ranger"), 0u);
  EXPECT_NE(state(), battle::InGameState::Playing);
  EXPECT_TRUE(StepUntil([this] { return state() == battle::InGameState::Playing; }, 3));
  auto* rect = battle_ui::FindDescendant(playing->gameObject(), "rectTextTrailBegin")->GetComponent<engine::ui::RectTransform>();
  // The banner's holder has come to rest, within one unit of this height, by the time play begins.
  EXPECT_NEAR(rect->anchoredPosition().y, 1322, 1);
}

}  // namespace
}  // namespace screens_test
