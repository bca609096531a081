// The equipment screens driven through their UI tree: the bag and the worn slots follow wearing and
// taking off; sorting; the merge panel's selection rules and a merge's results and refunds; the
// upgrade costs and the degrade refunds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "engine/templates.h"
#include "home/backpack_system.h"
#include "home/character_system.h"
#include "home/equip_data.h"
#include "home/equip_system.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/equip_merge_page.h"
#include "home_ui/equip_strip.h"
#include "home_ui/home_equip_ui.h"
#include "home_ui/home_equip_upgrade_page.h"
#include "home_ui/home_get_reward_page.h"
#include "support/home_page_fixture.h"

namespace {

using framework::App;
using framework::EquipType;
using framework::RewardData;
using framework::UIManager;
using framework::UIName;
using home_ui::EquipItemPtr;
using home_ui::EquipStrip;
using home_ui::EquipStripType;
using home_ui::HomeEquipUI;

// Runs the equipment page, its merge panel and the upgrade and degrade pages by clicking their
// buttons, then compares what the rows show with the equipment, coin and blueprint data behind
// them. A test usually adds pieces and sets its currency first, opens the page, and finds a
// piece's row by the piece's key. SetUp enters home and closes the pop-ups, so each test starts
// with only the HUD. Frames are stepped after clicks that open or close pages, since the pages are
// looked up only afterwards. EquipMerge extends this fixture for the merge tab.
class EquipPages : public test_support::HomePageFixture {
 protected:
  void SetUp() override {
    HomePageFixture::SetUp();
    EnterHome();
    CloseAll();
  }
  home::EquipSystem& Equip() { return App::Instance().GetSystem<home::EquipSystem>(); }
  // Each call makes a separate piece with its own key, even for a repeated id, so three pieces of
  // id 301 can be told apart in one test.
  EquipItemPtr Add(int id, int level = 1) { return Equip().GotEquip().AddNewEquip(id, level); }
  int Coins() { return App::Instance().CurrencyModel().CoinNum(); }
  // Reaches the amount by adding or consuming the difference: from 100 coins, SetCoins(30)
  // consumes 70, and an equal amount changes nothing. The closing pass then removes pop-ups the
  // change may have raised, and leaves an open equipment or upgrade page alone.
  void SetCoins(int n) {
    auto& currency = App::Instance().CurrencyModel();
    const int d = n - currency.CoinNum();
    if (d > 0) currency.AddCoin(d, "test");
    if (d < 0) currency.ConsumeCoin(-d, "test", "test");
    CloseAll();
  }
  // Closes every page but the HUD (the currency animation, the item tip, pop-ups).
  void CloseAll() {
    for (UIName name : {UIName::HomeCurrencyAnimPage, UIName::HomeGetRewardPage, UIName::HomeEquipMergeSucceedPage}) {
      UIManager::Instance()->ClosePopPage(name);
    }
    StepFrames(1);
  }
  HomeEquipUI* OpenEquipPage() {
    UIManager::Instance()->Show(UIName::HomeEquipUI, {home});
    StepFrames(2);
    return Opened<HomeEquipUI>(UIName::HomeEquipUI);
  }
  // Serves bag rows and worn slots alike, since both open the upgrade page from their button. The
  // result is null if the page did not open.
  home_ui::HomeEquipUpgradePage* OpenUpgrade(EquipStrip* row) {
    Click(row->Button());
    StepFrames(1);
    return Opened<home_ui::HomeEquipUpgradePage>(UIName::HomeEquipUpgradePage);
  }
  // Gives the keys in the order the page's own container holds them, which the sort test compares
  // with the order on screen.
  static std::vector<std::string> BagKeys(HomeEquipUI* page) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : page->Equips) keys.push_back(key);
    return keys;
  }
  // The bag rows in their on-screen (sibling) order.
  static std::vector<std::string> ShownOrder(HomeEquipUI* page) {
    std::vector<std::pair<int, std::string>> rows;
    // The sibling index comes first in each pair, so the plain pair sort below puts the rows in
    // display order.
    for (const auto& [key, row] : page->Equips) rows.emplace_back(row->transform()->GetSiblingIndex(), key);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> keys;
    for (auto& [i, key] : rows) keys.push_back(key);
    return keys;
  }
  // Gives an empty string when no toast window or text exists, so a missing message fails a
  // comparison instead of dereferencing null.
  std::string Toast() {
    framework::FloatingWindow* toast = framework::FloatingWindow::Instance();
    return toast && toast->_text ? toast->_text->text() : std::string();
  }
  // Expected texts go through the same tags as the pages, so the checks don't depend on the
  // wording.
  static std::string Tr(const char* tag) { return framework::LocalizationManager::Instance().GetTextByTag(tag); }
};

TEST_F(EquipPages, WearingAndTakingOffMoveThePieceBetweenTheBagAndItsSlot) {
  EquipItemPtr capA = Add(301, 1);
  EquipItemPtr capB = Add(302, 3);
  EquipItemPtr shoe = Add(351, 1);
  HomeEquipUI* page = OpenEquipPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Equips.size(), 3u);
  EquipStrip* capSlot = page->Display()->SlotRow(EquipType::Cap);
  ASSERT_NE(capSlot, nullptr);
  EXPECT_FALSE(capSlot->gameObject()->activeSelf());  // an empty slot shows no row
  // The health total with nothing worn, the baseline for both the change after wearing and the
  // return after taking off.
  const std::string hpBefore = page->Display()->HealthText()->text();

  // Wear A from its upgrade page: its bag row goes, its slot shows it, the page closes.
  auto* upgrade = OpenUpgrade(page->RowOf(capA->Key()));
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->WearButton->gameObject()->activeSelf());
  EXPECT_FALSE(upgrade->DropButton()->gameObject()->activeSelf());
  Click(upgrade->WearButton.Get());
  StepFrames(1);
  EXPECT_EQ(Opened<home_ui::HomeEquipUpgradePage>(UIName::HomeEquipUpgradePage), nullptr);
  EXPECT_EQ(page->RowOf(capA->Key()), nullptr);
  EXPECT_TRUE(capSlot->gameObject()->activeSelf());
  EXPECT_EQ(capSlot->Data, capA);
  EXPECT_TRUE(capA->IsWear.Value());
  EXPECT_NE(page->Display()->HealthText()->text(), hpBefore);

  // Wearing B into the taken slot puts A back into the bag.
  Click(OpenUpgrade(page->RowOf(capB->Key()))->WearButton.Get());
  StepFrames(1);
  EXPECT_EQ(capSlot->Data, capB);
  // Nobody took A off: wearing B alone must clear A's worn flag and give A its bag row back.
  EXPECT_FALSE(capA->IsWear.Value());
  ASSERT_NE(page->RowOf(capA->Key()), nullptr);
  EXPECT_EQ(page->RowOf(capB->Key()), nullptr);
  EXPECT_EQ(page->SortText()->text(), Tr("sort_by_quality"));
  // The slot row and the worn data must name the same piece, or the screen and the totals would
  // drift apart.
  EXPECT_EQ(Equip().WearEquip().GetWearEquipData(EquipType::Cap), capB);

  // The slot's press opens B's page, whose drop takes it off: the slot row hides, totals exclude it.
  upgrade = OpenUpgrade(capSlot);
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->DropButton()->gameObject()->activeSelf());
  Click(upgrade->DropButton());
  StepFrames(1);
  EXPECT_FALSE(capSlot->gameObject()->activeSelf());
  EXPECT_FALSE(capB->IsWear.Value());
  EXPECT_NE(page->RowOf(capB->Key()), nullptr);
  // Equality with the first reading shows that both A's and B's health left the total, not just
  // the last change.
  EXPECT_EQ(page->Display()->HealthText()->text(), hpBefore);
  EXPECT_EQ(page->Equips.size(), 3u);
  (void)shoe;
}

TEST_F(EquipPages, SortsAreStableAndQualityOrderReturnsWithLevelOrderAsTies) {
  // The two 4xx pieces rank above the two 3xx ones. Levels 2, 1, 5 and 3 are all different, so a
  // level sort has exactly one right answer.
  EquipItemPtr n1 = Add(301, 2), e1 = Add(401, 1), n2 = Add(311, 5), e2 = Add(411, 3);
  HomeEquipUI* page = OpenEquipPage();
  ASSERT_NE(page, nullptr);
  // Opening sorts by quality: equal qualities keep their creation order.
  EXPECT_EQ(ShownOrder(page), (std::vector<std::string>{e1->Key(), e2->Key(), n1->Key(), n2->Key()}));
  page->LevelSort();
  // Highest level first: n2 (5), e2 (3), n1 (2), e1 (1).
  EXPECT_EQ(ShownOrder(page), (std::vector<std::string>{n2->Key(), e2->Key(), n1->Key(), e1->Key()}));
  EXPECT_EQ(page->SortText()->text(), Tr("rank_sort"));
  page->QualitySort();
  // The quality sort keeps the order it finds among equals. After the level sort that puts e2 (3)
  // before e1 (1) and n2 (5) before n1 (2), unlike the creation order seen on opening.
  EXPECT_EQ(ShownOrder(page), (std::vector<std::string>{e2->Key(), e1->Key(), n2->Key(), n1->Key()}));
  // The container must be reordered together with the rows, as other code walks it in its own
  // order.
  EXPECT_EQ(ShownOrder(page), BagKeys(page));
}

TEST_F(EquipPages, BlueprintRowsShowTheirCountersAndHideAtZero) {
  Equip().Blueprint().CapBlueprintNum.Value(3);
  HomeEquipUI* page = OpenEquipPage();
  ASSERT_EQ(page->Blueprints().size(), 6u);
  home_ui::BlueprintStrip* cap = page->Blueprints()[0].Get();
  ASSERT_EQ(cap->EquipType(), EquipType::Cap);
  EXPECT_TRUE(cap->gameObject()->activeSelf());
  EXPECT_EQ(cap->CountText()->text(), "x3");
  EXPECT_FALSE(page->Blueprints()[1]->gameObject()->activeSelf());
  // The row follows the counter while the page is open: it hides within this call, with no frame
  // stepped.
  Equip().Blueprint().CapBlueprintNum.Value(0);
  EXPECT_FALSE(cap->gameObject()->activeSelf());
}

TEST_F(EquipPages, AWornPiecesUpgradeDotFollowsTheCoins) {
  EquipItemPtr cap = Add(301, 1);
  Equip().SwitchEquip(cap);
  // Entry 0 of a cost is the coins and entry 1 the blueprints, an order the other upgrade tests
  // rely on too.
  const auto cost = *home::EquipUpgradeConsumeDataConfig::Instance().GetEquipUpgradeConsumeByType(1, EquipType::Cap);
  // Exactly the price of one upgrade, so that losing a single coin below is enough to turn the dot
  // off.
  SetCoins(cost[0].Count);
  Equip().Blueprint().CapBlueprintNum.Value(cost[1].Count);
  HomeEquipUI* page = OpenEquipPage();
  EquipStrip* slot = page->Display()->SlotRow(EquipType::Cap);
  ASSERT_NE(slot->RedTip(), nullptr);
  EXPECT_TRUE(slot->RedTip()->activeSelf());
  App::Instance().CurrencyModel().ConsumeCoin(1, "test", "test");  // one coin short
  StepFrames(1);
  EXPECT_FALSE(slot->RedTip()->activeSelf());
}

TEST_F(EquipPages, ABackpackRowFollowsItsCountAndHidesAtZero) {
  auto& bag = App::Instance().GetSystem<home::BackpackSystem>();
  ASSERT_FALSE(bag.AllBackpackDatas.empty());
  const home::BackpackData& data = bag.AllBackpackDatas[0];
  ASSERT_NE(data.Number, nullptr);
  engine::GameObject* object = engine::Templates::Instantiate(std::string("ui/equip/BackpackStrip"));
  ASSERT_NE(object, nullptr);
  auto* row = object->GetComponent<home_ui::BackpackStrip>();
  // Set before OnInit so that the first checks cover the row's starting state. The later change to
  // 0 covers its following of the counter.
  data.Number->Value(3);
  row->OnInit(data, {});
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(row->NumberText()->text(), "X3");
  data.Number->Value(0);
  EXPECT_FALSE(object->activeSelf());
  row->Destroy();
  // A positive count would show the row again if it were still listening, so staying hidden proves
  // that Destroy ended the subscription.
  data.Number->Value(5);
  EXPECT_FALSE(object->activeSelf());  // no longer follows
}

// ---- merge --------------------------------------------------------------------------------------

class EquipMerge : public EquipPages {
 protected:
  // Needs the equipment page open. The frame after the click lets the tab switch take effect
  // before the panel is used.
  home_ui::EquipMergePage* EnterMerge(HomeEquipUI* page) {
    Click(page->MergeTab()->Button);
    StepFrames(1);
    return page->MergePage();
  }
  // Waits 0.6 s so that the flying copy has landed and the selection is settled before the next
  // check. Use Click alone to look at the flight itself.
  void Press(EquipStrip* row) {
    Click(row->Button());
    StepSeconds(0.6f);
  }
};

TEST_F(EquipMerge, ThreeNormalPiecesMergeKeepingTheMainLevelAndRefundingTheMaterialsUpgrades) {
  // Each piece has its part: main gives its level 7 to the result, plain has no upgrades to
  // return, upgraded should return those of level 4, and other belongs to another slot.
  EquipItemPtr main = Add(301, 7), plain = Add(301, 1), upgraded = Add(301, 4), other = Add(311, 1);
  HomeEquipUI* page = OpenEquipPage();
  home_ui::EquipMergePage* merge = EnterMerge(page);
  ASSERT_NE(merge, nullptr);
  ASSERT_TRUE(merge->gameObject()->activeInHierarchy());
  EXPECT_FALSE(page->EquipDisplayNode()->activeSelf());
  for (const auto& [key, row] : page->Equips) EXPECT_EQ(row->EquipStripType, EquipStripType::WaitSelect);

  Press(page->RowOf(main->Key()));
  ASSERT_NE(merge->ResultData(), nullptr);
  EXPECT_EQ(merge->ResultData()->IntID, 401);
  // The limit includes the main item, so 3 means the main item and two materials.
  EXPECT_EQ(merge->MaxMatNumber(), 3);
  EXPECT_TRUE(merge->ThirdSlot()->activeSelf());
  EXPECT_TRUE(merge->TargetPreview()->gameObject()->activeSelf());
  EXPECT_FALSE(page->RowOf(other->Key())->gameObject()->activeSelf());  // another slot: hidden
  EXPECT_EQ(merge->Slot(0)->Data, main);
  EXPECT_EQ(merge->Slot(0)->EquipStripType, EquipStripType::MergeSelect);
  EXPECT_FALSE(merge->MergeButtonShown());

  Press(page->RowOf(plain->Key()));
  // Taking a material out and pressing where the merge button was starts nothing.
  Press(merge->Slot(1));
  // Pressing slot 1 gives back only that material. The 1 that remains is the main item.
  EXPECT_EQ(merge->MatNumber(), 1);
  EXPECT_EQ(page->RowOf(plain->Key())->EquipStripType, EquipStripType::WaitSelect);
  // Called directly because the button is hidden. With one of three pieces chosen it must do
  // nothing, and 3 s is as long as a real merge gets in these tests.
  merge->SureMergeAnim();
  StepSeconds(3.0f);
  EXPECT_NE(Equip().GotEquip().GetEquip(main->Key()), nullptr);

  Press(page->RowOf(plain->Key()));
  // The chosen piece flies to its slot as a copy that shows it, gone once it has landed.
  Click(page->RowOf(upgraded->Key())->Button());
  StepFrames(2);
  engine::GameObject* fly = home_ui::FindNode(merge->gameObject(), "MergeFly");
  ASSERT_NE(fly, nullptr);
  ASSERT_NE(fly->GetComponent<EquipStrip>(), nullptr);
  EXPECT_EQ(fly->GetComponent<EquipStrip>()->Data, upgraded);
  EXPECT_EQ(fly->GetComponent<EquipStrip>()->LevelText()->text(), page->RowOf(upgraded->Key())->LevelText()->text());
  StepSeconds(0.6f);
  EXPECT_EQ(home_ui::FindNode(merge->gameObject(), "MergeFly"), nullptr);
  EXPECT_EQ(merge->MatNumber(), 3);
  EXPECT_TRUE(merge->MergeButtonShown());
  // Read before the merge so that the refund can be told from what the player already had.
  const int coins = Coins();
  const int blueprints = Equip().Blueprint().CapBlueprintNum.Value();
  Click(merge->MergeButton());
  Click(page->RowOf(plain->Key())->Button());  // presses during the animation change nothing
  // The merge bursts where the materials meet the main item, then where the result shows.
  ASSERT_NE(merge->FirstMergeEffect(), nullptr);
  ASSERT_NE(merge->MergeTargetEffect(), nullptr);
  float firstAt = -1, targetAt = -1;
  // Samples every 0.05 s and keeps the first time each effect is seen playing. A value left at -1
  // means it never played, which the checks below catch.
  for (float t = 0; t < 3.0f; t += 0.05f) {
    StepSeconds(0.05f);
    if (firstAt < 0 && merge->FirstMergeEffect()->isPlaying()) firstAt = t;
    if (targetAt < 0 && merge->MergeTargetEffect()->isPlaying()) targetAt = t;
  }
  EXPECT_GE(firstAt, 0) << "the materials' burst played";
  // Strictly greater, so bursts first seen in the same 0.05 s step fail as well.
  EXPECT_GT(targetAt, firstAt) << "the result's burst played after it";

  // The three pieces are gone, the result stands at the main item's level.
  for (const auto& piece : {main, plain, upgraded}) EXPECT_EQ(Equip().GotEquip().GetEquip(piece->Key()), nullptr);
  std::vector<EquipItemPtr> results;
  // The result has a new key the test cannot know, so it is searched for by its database id.
  for (const auto& item : Equip().GotEquip().EquipItems())
    if (item->Database.ID == 401) results.push_back(item);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->Level.Value(), 7);
  EXPECT_NE(page->RowOf(results[0]->Key()), nullptr);
  // Four pieces less the three merged, plus the result: only other and the new piece have rows.
  EXPECT_EQ(page->Equips.size(), 2u);

  // The success page, then the refund of the level-4 material only, as pages close.
  EXPECT_EQ(Coins(), coins);
  const std::vector<RewardData> refund =
      home::EquipUpgradeConsumeDataConfig::Instance().GetConsumeByLevel(EquipType::Cap, 4);
  ASSERT_EQ(refund.size(), 2u);
  // The success page is waiting behind the equipment page. Closing each page lets the next one
  // open, first success, then reward.
  page->Close();
  StepFrames(1);
  ASSERT_NE(Opened<home_ui::HomeEquipMergeSucceedPage>(UIName::HomeEquipMergeSucceedPage), nullptr);
  EXPECT_EQ(Opened<home_ui::HomeEquipMergeSucceedPage>(UIName::HomeEquipMergeSucceedPage)->TargetData()->IntID, 401);
  UIManager::Instance()->ClosePopPage(UIName::HomeEquipMergeSucceedPage);
  StepFrames(1);
  auto* reward = Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->Rewards().size(), refund.size());
  // Only the level-4 material is paid back. The main item's upgrades live on in the result's level
  // 7, so refunding them as well would pay twice.
  EXPECT_EQ(Coins(), coins + refund[0].Count);
  EXPECT_EQ(Equip().Blueprint().CapBlueprintNum.Value(), blueprints + refund[1].Count);
}

TEST_F(EquipMerge, SelectionRulesFollowTheMainItem) {
  // Quality level 5: one material; other slots hidden.
  EquipItemPtr rare = Add(501, 1), rareSameSlot = Add(502, 1), rareOtherSlot = Add(511, 1), normal = Add(301, 1);
  HomeEquipUI* page = OpenEquipPage();
  home_ui::EquipMergePage* merge = EnterMerge(page);
  Press(page->RowOf(rare->Key()));
  // Here the limit of 2 is the main item and one material, so the third slot stays hidden.
  EXPECT_EQ(merge->MaxMatNumber(), 2);
  EXPECT_FALSE(merge->ThirdSlot()->activeSelf());
  EXPECT_TRUE(page->RowOf(rareSameSlot->Key())->gameObject()->activeSelf());
  EXPECT_FALSE(page->RowOf(rareSameSlot->Key())->IsLock());  // a Rare target takes any item of its slot
  EXPECT_FALSE(page->RowOf(rareOtherSlot->Key())->gameObject()->activeSelf());
  Press(page->RowOf(rareSameSlot->Key()));
  EXPECT_EQ(merge->MatNumber(), 2);
  EXPECT_TRUE(merge->MergeButtonShown());
  // This cap would fit the slot rule, so it is the full selection that turns it away.
  Press(page->RowOf(normal->Key()));  // all slots full
  EXPECT_EQ(merge->MatNumber(), 2);

  // Cancelling through the main item's slot resets every candidate.
  Press(merge->Slot(0));
  EXPECT_EQ(merge->MatNumber(), 0);
  for (const auto& [key, row] : page->Equips) {
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->EquipStripType, EquipStripType::WaitSelect);
  }

  // A Legend main item keeps every row shown and locks the ones it cannot take.
  EquipItemPtr legend = Add(701, 1), legendOther = Add(741, 1);
  // The two Legend pieces were added with the panel already open. Entering merge mode again gives
  // a fresh selection that includes them.
  page->SwitchMerge();
  Press(page->RowOf(legend->Key()));
  EXPECT_EQ(merge->MaxMatNumber(), 2);
  EXPECT_TRUE(page->RowOf(legendOther->Key())->gameObject()->activeSelf());
  // A piece from another slot stays available to a Legend main item, whereas the main item above
  // hid such rows.
  EXPECT_FALSE(page->RowOf(legendOther->Key())->IsLock());
  EXPECT_TRUE(page->RowOf(normal->Key())->gameObject()->activeSelf());
  EXPECT_TRUE(page->RowOf(normal->Key())->IsLock());
  // A locked row can still be pressed, so the panel itself has to refuse it: the count stays at
  // the main item alone.
  Press(page->RowOf(normal->Key()));
  EXPECT_EQ(merge->MatNumber(), 1);

  // Back to the Equip tab: every row is a Display row again without merge markers.
  Click(page->EquipTab()->Button);
  StepFrames(1);
  for (const auto& [key, row] : page->Equips) {
    EXPECT_EQ(row->EquipStripType, EquipStripType::Display);
    EXPECT_FALSE(row->WearTip()->activeSelf());
    EXPECT_FALSE(row->LockNode()->activeSelf());
  }
}

TEST_F(EquipMerge, TwoMergesInOneVisitEachConsumeAndRefundOnlyTheirOwnPieces) {
  // Three 301 pieces make a 401, and 501 with 502 makes a 601. One material in each group is above
  // level 1, so each merge has a refund of its own.
  EquipItemPtr a1 = Add(301, 1), a2 = Add(301, 1), a3 = Add(301, 3);
  EquipItemPtr r1 = Add(501, 1), r2 = Add(502, 2);
  HomeEquipUI* page = OpenEquipPage();
  home_ui::EquipMergePage* merge = EnterMerge(page);
  // The order matters: a1 is pressed first and becomes the main item, the other two are its
  // materials.
  for (const auto& piece : {a1, a2, a3}) Press(page->RowOf(piece->Key()));
  Click(merge->MergeButton());
  StepSeconds(3.0f);
  // The panel stays inert until the tab is entered again.
  Press(page->RowOf(r1->Key()));
  // The result still shown is the first merge's, so the press on r1 has selected nothing.
  EXPECT_EQ(merge->ResultData()->IntID, 401);
  Click(page->EquipTab()->Button);
  merge = EnterMerge(page);
  Press(page->RowOf(r1->Key()));
  Press(page->RowOf(r2->Key()));
  Click(merge->MergeButton());
  StepSeconds(3.0f);
  EXPECT_EQ(Equip().GotEquip().GetEquip(r1->Key()), nullptr);
  EXPECT_EQ(Equip().GotEquip().GetEquip(r2->Key()), nullptr);
  int made401 = 0, made601 = 0;
  for (const auto& item : Equip().GotEquip().EquipItems()) {
    made401 += item->Database.ID == 401;
    made601 += item->Database.ID == 601;
  }
  EXPECT_EQ(made401, 1);
  EXPECT_EQ(made601, 1);
  // Five pieces went in and two results came out, so neither merge touched the other's pieces.
  EXPECT_EQ(Equip().GotEquip().Count(), 2);
  // Two success pages and two reward pages wait, each reward with its own merge's refund.
  EXPECT_EQ(UIManager::Instance()->WaitQueueCount(), 4);
}

// ---- upgrade and degrade ------------------------------------------------------------------------

TEST_F(EquipPages, AnUpgradePaidExactlyLeavesNothingAndShowsTheNextCostInRed) {
  EquipItemPtr cap = Add(301, 1);
  const auto& costs = home::EquipUpgradeConsumeDataConfig::Instance();
  const std::vector<RewardData> first = *costs.GetEquipUpgradeConsumeByType(1, EquipType::Cap);
  // Coins and blueprints match the first price exactly, which tests that an equal amount is enough
  // and leaves both at zero.
  SetCoins(first[0].Count);
  Equip().Blueprint().CapBlueprintNum.Value(first[1].Count);
  HomeEquipUI* page = OpenEquipPage();
  auto* upgrade = OpenUpgrade(page->RowOf(cap->Key()));
  ASSERT_NE(upgrade, nullptr);
  // A level-1 piece has no upgrades to return, so degrading is offered only from level 2 on.
  EXPECT_FALSE(upgrade->DegradeButton()->gameObject()->activeSelf());
  EXPECT_EQ(upgrade->LevelText()->text(), "1/60");
  EXPECT_EQ(upgrade->ConsumeCoinText()->text(), "x" + std::to_string(first[0].Count));
  int levelChanges = 0;
  // Counts the notifications, since a listener called twice for one upgrade would refresh
  // everything twice.
  Equip().GotEquip().EquipLevelChange.Add([&] { ++levelChanges; });

  Click(upgrade->UpgradeButton());
  EXPECT_EQ(cap->Level.Value(), 2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Equip().Blueprint().CapBlueprintNum.Value(), 0);
  EXPECT_EQ(levelChanges, 1);
  EXPECT_TRUE(upgrade->DegradeButton()->gameObject()->activeSelf());
  EXPECT_EQ(upgrade->LevelText()->text(), "2/60");
  const std::vector<RewardData> second = *costs.GetEquipUpgradeConsumeByType(2, EquipType::Cap);
  EXPECT_EQ(upgrade->ConsumeCoinText()->text(), "x" + std::to_string(second[0].Count));
  // A zero green channel is how the test recognises red. With nothing left, both the coin and the
  // blueprint cost must show it.
  EXPECT_EQ(upgrade->ConsumeCoinText()->color().g, 0.0f);  // red
  EXPECT_EQ(upgrade->ConsumePaperText()->color().g, 0.0f);
  // The bag row behind the upgrade page has to follow the new level without the page being
  // reopened.
  EXPECT_EQ(page->RowOf(cap->Key())->LevelText()->text(), "Lv.2");

  // Nothing left: the upgrade only tells the player.
  Click(upgrade->UpgradeButton());
  EXPECT_EQ(cap->Level.Value(), 2);
  EXPECT_EQ(Toast(), Tr("insufficient_not_enogh"));
}

TEST_F(EquipPages, TheOneKeyUpgradeChargesEachLevelItsOwnCostAndStopsAtTheFirstItCannotPay) {
  EquipItemPtr cap = Add(301, 1);
  const auto& costs = home::EquipUpgradeConsumeDataConfig::Instance();
  int coins = 0, papers = 0;
  // Sums the prices paid at levels 1 to 4, which together take the piece from level 1 to level 5.
  for (int level = 1; level <= 4; ++level) {
    const auto c = *costs.GetEquipUpgradeConsumeByType(level, EquipType::Cap);
    coins += c[0].Count;
    papers += c[1].Count;
  }
  SetCoins(coins + 5);  // four levels and a little, not a fifth
  Equip().Blueprint().CapBlueprintNum.Value(papers + 50);
  HomeEquipUI* page = OpenEquipPage();
  auto* upgrade = OpenUpgrade(page->RowOf(cap->Key()));
  Click(upgrade->AllUpgradeButton());
  EXPECT_EQ(cap->Level.Value(), 5);
  // The 5 coins and 50 blueprints on top come back untouched, so the level that could not be paid
  // took no part of its price.
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(Equip().Blueprint().CapBlueprintNum.Value(), 50);

  // At the cap of its growth row (20 for quality level 3) the upgrade says so and charges nothing.
  cap->Level.Value(20);
  SetCoins(1000000);
  // The level was set behind the page's back, so the page has to work out its state again before
  // the click.
  upgrade->DetectCanUpgrade();
  Click(upgrade->UpgradeButton());
  EXPECT_EQ(cap->Level.Value(), 20);
  // The message is what tells the level cap from a lack of materials, which has its own tag.
  EXPECT_EQ(Toast(), Tr("max_merge_tip"));
  EXPECT_EQ(Coins(), 1000000);
}

TEST_F(EquipPages, DegradingReturnsEveryRefundOnceAndKeepsThePiece) {
  EquipItemPtr cap = Add(301, 5);
  HomeEquipUI* page = OpenEquipPage();
  auto* upgrade = OpenUpgrade(page->RowOf(cap->Key()));
  ASSERT_TRUE(upgrade->DegradeButton()->gameObject()->activeSelf());
  Click(upgrade->DegradeButton());
  StepFrames(1);
  EXPECT_EQ(Opened<home_ui::HomeEquipUpgradePage>(UIName::HomeEquipUpgradePage), nullptr);
  auto* degrade = Opened<home_ui::HomeEquipDegradePage>(UIName::HomeEquipDegradePage);
  ASSERT_NE(degrade, nullptr);
  const std::vector<RewardData> refund =
      home::EquipUpgradeConsumeDataConfig::Instance().GetConsumeByLevel(EquipType::Cap, 5);
  // One entry more than the refund, because the list begins with the piece itself, checked by its
  // id just below.
  ASSERT_EQ(degrade->ReturnMaterials().size(), refund.size() + 1);
  EXPECT_EQ(degrade->ReturnMaterials()[0].GoodsID, 301);
  const int coins = Coins();
  const int papers = Equip().Blueprint().CapBlueprintNum.Value();

  Click(degrade->SureButton());
  Click(degrade->SureButton());  // a second press pays nothing more
  // Calls the handler directly as well, so the single payment cannot rest only on the button being
  // hidden or disabled.
  degrade->SureDegrade();
  EXPECT_EQ(cap->Level.Value(), 1);
  // One refund after three confirmations. The amount is for level 5, the level the piece had
  // before it dropped to 1.
  EXPECT_EQ(Coins(), coins + refund[0].Count);
  EXPECT_EQ(Equip().Blueprint().CapBlueprintNum.Value(), papers + refund[1].Count);
  EXPECT_NE(Equip().GotEquip().GetEquip(cap->Key()), nullptr);
  EXPECT_TRUE(degrade->MaterialsBack()->activeSelf());
  EXPECT_FALSE(degrade->DegradeView()->activeSelf());
  EXPECT_EQ(page->RowOf(cap->Key())->LevelText()->text(), "Lv.1");
}

}  // namespace
