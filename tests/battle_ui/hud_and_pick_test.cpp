// The HUD and the starting weapon pick in a running battle, driven by taps.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle/weapon_data.h"
#include "battle_ui/in_game_playing_ui.h"
#include "battle_ui/in_game_top_display_ui.h"
#include "battle_ui/in_game_weapon_selected_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/text_str_helper.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGamePlayingUI;
using battle_ui::InGameTopDisplayUI;
using battle_ui::InGameWeaponSelectedUI;

// Gives null if the node is missing or has no Text. The tests use the result directly, so a
// renamed node stops them at that point.
engine::ui::Text* TextOf(engine::GameObject* root, const char* name) {
  engine::GameObject* o = battle_ui::FindDescendant(root, name);
  return o ? o->GetComponent<engine::ui::Text>() : nullptr;
}

class HudAndPickTest : public ScreensFixture {
 protected:
  // Runs before each test, so none of them has to get past a tutorial hint before it can tap.
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
  }
};

TEST_F(HudAndPickTest, PickShowsTheHeroAndOnlyItsWeaponsAndRefusesOkWithoutAPick) {
  EnterNormal();
  auto* pick = View<InGameWeaponSelectedUI>();
  // The view does not have to be up right after entering, so frames are stepped until it is. An
  // assertion is used because the checks below mean nothing on a hidden view.
  ASSERT_TRUE(StepUntil([pick] { return pick->gameObject()->activeInHierarchy(); }));
  engine::GameObject* root = pick->gameObject();
  EXPECT_EQ(TextOf(root, "textCharacterName")->text(), "Hero");
  // The expected text passes through the same helper as the screen's, so this checks which effects
  // are listed, not how they are formatted.
  EXPECT_EQ(TextOf(root, "textCharacterDes")->text(), framework::TextStrHelper::HandleSpecial("+5 Max HP;+2 Armor"));
  // Two open weapons on four strips.
  ASSERT_EQ(pick->Strips().size(), 4u);
  EXPECT_TRUE(pick->Strips()[0]->gameObject()->activeSelf());
  EXPECT_TRUE(pick->Strips()[1]->gameObject()->activeSelf());
  EXPECT_FALSE(pick->Strips()[2]->gameObject()->activeSelf());
  EXPECT_FALSE(pick->Strips()[3]->gameObject()->activeSelf());
  // Before a pick: the "weapon" label, no description, the second preview hidden.
  EXPECT_EQ(TextOf(root, "textWeaponName")->text(), "Weapon");
  EXPECT_EQ(TextOf(root, "textWeaponDes")->text(), "");
  EXPECT_FALSE(battle_ui::FindDescendant(root, "reviewWeaponTwo")->activeSelf());
  EXPECT_TRUE(battle_ui::FindDescendant(root, "reviewWeaponOne")->activeSelf());

  // A refused OK changes nothing but the toast: the view stays and the battle remains in Standby.
  Tap(pick->OkButton());
  EXPECT_EQ(LastToast(), "Choose a weapon first");
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(state(), battle::InGameState::Standby);
}

TEST_F(HudAndPickTest, TappingMovesTheFrameAndOkEquipsThePickAndStartsTheRun) {
  EnterNormal();
  auto* pick = View<InGameWeaponSelectedUI>();
  ASSERT_TRUE(StepUntil([pick] { return pick->gameObject()->activeInHierarchy(); }));
  Tap(pick->Strips()[0]->Button());
  // A second tap on the same strip keeps the pick instead of clearing it.
  Tap(pick->Strips()[0]->Button());
  EXPECT_EQ(pick->CurrentSelected()->IntID, 1);
  Tap(pick->Strips()[1]->Button());
  EXPECT_EQ(pick->CurrentSelected()->IntID, 5);
  // Only one strip may carry the frame, so the old one is checked along with the new one.
  EXPECT_FALSE(battle_ui::FindDescendant(pick->Strips()[0]->gameObject(), "selectedObj")->activeSelf());
  EXPECT_TRUE(battle_ui::FindDescendant(pick->Strips()[1]->gameObject(), "selectedObj")->activeSelf());
  EXPECT_EQ(TextOf(pick->gameObject(), "textWeaponName")->text(), pick->CurrentSelected()->GetName());
  EXPECT_TRUE(battle_ui::FindDescendant(pick->gameObject(), "reviewWeaponTwo")->activeSelf());

  // A copy, not a reference: OK adds to this same list, and a reference would grow with it and
  // spoil the size comparison below.
  const std::vector<int> before = hero().Weapons;  // the hero's default weapons
  Tap(pick->OkButton());
  EXPECT_FALSE(pick->gameObject()->activeSelf());
  ASSERT_EQ(hero().Weapons.size(), before.size() + 1);
  // The pick is added behind the default weapons and does not replace them.
  EXPECT_EQ(hero().Weapons.back(), 5);
  EXPECT_TRUE(StepUntil([this] { return state() == battle::InGameState::Playing; }));
}

TEST_F(HudAndPickTest, HeroWithoutDefaultWeaponShowsNoFirstPreview) {
  // Has to happen before entering, so that the battle starts with a hero who has no default
  // weapon.
  screensBridge().Hero.DefaultWeapons.clear();
  EnterNormal();
  auto* pick = View<InGameWeaponSelectedUI>();
  ASSERT_TRUE(StepUntil([pick] { return pick->gameObject()->activeInHierarchy(); }));
  EXPECT_FALSE(battle_ui::FindDescendant(pick->gameObject(), "reviewWeaponOne")->activeSelf());
}

TEST_F(HudAndPickTest, PlayingViewShowsTheWaveAndItsSecondsLeft) {
  EnterAndPick();
  auto* playing = View<InGamePlayingUI>();
  ASSERT_TRUE(playing->gameObject()->activeInHierarchy());
  // Gives the view frames in which to write its texts.
  StepFrames(2);
  EXPECT_EQ(TextOf(playing->gameObject(), "textWaveNum")->text(), "Wave 1");
  const int remain = flow().Model->RemainTime();
  EXPECT_EQ(TextOf(playing->gameObject(), "textLevelTime")->text(), std::to_string(remain));
  // The wave clock runs: a few seconds later the text follows.
  StepSeconds(2.1f);
  EXPECT_EQ(TextOf(playing->gameObject(), "textLevelTime")->text(), std::to_string(flow().Model->RemainTime()));
  // Needed beside the text check, which would also pass if the clock and the text both stood
  // still.
  EXPECT_LT(flow().Model->RemainTime(), remain);
}

TEST_F(HudAndPickTest, PauseButtonPausesTheBattle) {
  EnterAndPick();
  Tap(View<InGamePlayingUI>()->PauseButton());
  EXPECT_EQ(state(), battle::InGameState::Pause);
}

TEST_F(HudAndPickTest, BossBarFollowsTheNewestBossAndHidesWhenOneDies) {
  EnterAndPick();
  auto* playing = View<InGamePlayingUI>();
  battle_ui::InGameBossHPUI* bar = playing->BossHpUI();
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  // An ordinary monster must not bring up the bar.
  Spawn(1, battle::MonsterType::Normal, 50);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  test_support::ScriptedMonster* first = Spawn(1, battle::MonsterType::Boss, 100000);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  // 100000 is shortened to thousands, while 99999 below is still written out in full.
  EXPECT_EQ(TextOf(bar->gameObject(), "textRemainHP")->text(), "100k");
  test_support::ScriptedMonster* second = Spawn(1, battle::MonsterType::Boss, 99999);
  // The bar moves to the newer boss although the first one is still alive.
  EXPECT_EQ(bar->Boss(), second);
  EXPECT_EQ(TextOf(bar->gameObject(), "textRemainHP")->text(), "99999");
  second->Model.CutHp(50000);
  // 99999 - 50000 = 49999. No frame is stepped in between, so the text follows the hit itself.
  EXPECT_EQ(TextOf(bar->gameObject(), "textRemainHP")->text(), "49999");
  // The older boss's death hides the bar too.
  first->Kill();
  // The second boss still has 49999 health at this point, and the bar hides all the same.
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(HudAndPickTest, TopBarCountsBoxesCoinsAndShowsRunningBonuses) {
  EnterAndPick();
  auto* top = View<InGameTopDisplayUI>();
  engine::GameObject* root = top->gameObject();
  battle::InGameModel& model = *game().Model;
  EXPECT_FALSE(battle_ui::FindDescendant(root, "boxStripObj")->activeSelf());
  model.AddBoxNum(1);
  EXPECT_TRUE(battle_ui::FindDescendant(root, "boxStripObj")->activeSelf());
  EXPECT_EQ(TextOf(root, "boxNumText")->text(), "x1");
  model.ConsumeBox();
  EXPECT_FALSE(battle_ui::FindDescendant(root, "boxStripObj")->activeSelf());
  // The number is kept up to date even while its strip is hidden.
  EXPECT_EQ(TextOf(root, "boxNumText")->text(), "x0");
  model.AddADBoxNum(2);
  EXPECT_EQ(TextOf(root, "adBoxNumText")->text(), "x2");
  model.PickUpCoin(7);
  EXPECT_EQ(TextOf(root, "textCollectCoin")->text(), "7");
  EXPECT_EQ(TextOf(root, "textLevel")->text(), "LV. 1");

  battle::AttGroup::Instance()->EndCollectCrystalWaveNum = 2;
  // The bonus is a plain field written directly, so the bar gets a frame to pick it up. The box
  // and coin counts above needed none.
  StepFrames(1);
  EXPECT_FALSE(battle_ui::FindDescendant(root, "adItem01")->activeSelf());
  // Only the second icon belongs to this bonus, and the first one stays off.
  EXPECT_TRUE(battle_ui::FindDescendant(root, "adItem02")->activeSelf());
}

}  // namespace
}  // namespace screens_test
