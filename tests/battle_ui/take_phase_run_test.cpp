// Whole take phases through the real screens: a queued shop, box and level-up answered by taps in
// turn, the companion dialog, and the daily challenge's opening shop and goods panel.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

#include "battle/auxiliary_combat_data.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/in_game_choose_box_ui.h"
#include "battle_ui/in_game_daily_challenge_ui.h"
#include "battle_ui/in_game_shop_ui.h"
#include "battle_ui/in_game_upgrade_intensify_ui.h"
#include "battle_ui/in_game_weapon_selected_ui.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/goods_config.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

// Entering the battle is left to each test, because the daily runs need their level set up first
// and go in by another route.
class TakePhaseRunTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
  }
  bool Playing() { return state() == battle::InGameState::Playing; }
};

TEST_F(TakePhaseRunTest, AQueuedShopBoxAndLevelUpAreAnsweredInTurnThenPlayResumes) {
  EnterAndPick();
  // All three requests are queued before the single state change, so one take phase has to work
  // through them: shop first, then box, then level-up.
  game().Model->NeedOpenShop = true;
  game().Model->AddBoxNum(1);
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  EXPECT_EQ(state(), battle::InGameState::Take);

  auto* shop = View<battle_ui::InGameShopUI>();
  ASSERT_TRUE(shop->gameObject()->activeSelf());
  Tap(shop->ContinueButton());

  auto* box = View<battle_ui::InGameChooseBoxUI>();
  ASSERT_TRUE(box->gameObject()->activeSelf());
  // This wait and the one before the level-up choice use StepRealSeconds, where the shop and the
  // dialog are waited for with StepSeconds.
  StepRealSeconds(1.8f);
  Tap(box->TakeButton());
  EXPECT_FALSE(box->gameObject()->activeSelf());

  auto* levelUp = View<battle_ui::InGameUpgradeIntensifyUI>();
  // No frames are stepped between the box's answer and this check: answering one screen must bring
  // up the next within the tap.
  ASSERT_TRUE(levelUp->gameObject()->activeSelf());
  StepRealSeconds(1.7f);
  Tap(levelUp->Strips()[2]->SelectButton());

  EXPECT_TRUE(Playing());
  // Each answer must use up its own request; a counter left above zero would mean a box or
  // level-up still owed.
  EXPECT_EQ(game().Model->OwnBoxNum.Value(), 0);
  EXPECT_EQ(game().Model->UpgradeNum.Value(), 0);
}

TEST_F(TakePhaseRunTest, TheCompanionDialogOffersTheCaptiveAndReportsTheAnswer) {
  EnterAndPick();
  // The model is given a pointer to this local, so it is declared in the test's own scope and
  // outlives the dialog that shows it.
  battle::AuxiliaryCombatData ranger;
  ranger.Character = framework::CharacterName::Ranger;
  ranger.WaveNum = 3;
  game().Model->SetHelpDeputy(&ranger);
  game().ChangeToTakeState();
  auto* dialog = View<battle_ui::InGameCallCharacterHelpUI>();
  ASSERT_TRUE(dialog->gameObject()->activeSelf());
  EXPECT_EQ(dialog->Title()->text(), "Ranger L1");
  EXPECT_EQ(dialog->Description()->text(), "Ranger L1 wants to help you for the next 3 waves.");
  ASSERT_NE(dialog->CharacterObject(), nullptr);
  // The captive shows as the hero's own picture on the screen, never as an empty frame.
  engine::Transform* picture = dialog->CharacterObject()->transform()->Find("Picture");
  ASSERT_NE(picture, nullptr);
  auto* image = picture->gameObject()->GetComponent<engine::ui::Image>();
  ASSERT_TRUE(image && image->sprite());
  EXPECT_EQ(image->sprite()->desc().icon, "Heroes/Ranger");
  // The refusal button comes late: hidden when the dialog opens, shown after 2.1 seconds. Tapping
  // it any earlier would not work as an answer.
  EXPECT_FALSE(dialog->LoseButton()->gameObject()->activeSelf());
  StepSeconds(2.1f);
  ASSERT_TRUE(dialog->LoseButton()->gameObject()->activeSelf());
  // An id is kept instead of a pointer, because the object is expected to be destroyed and the id
  // can still be looked up afterwards.
  const engine::InstanceId body = dialog->CharacterObject()->GetInstanceID();  // the body itself goes
  // With exactly one ticket, the drop to 0 shows that claiming spends one.
  framework::App::Instance().CurrencyModel().ADTicket.Value(1);
  Tap(dialog->ClaimButton());
  EXPECT_EQ(framework::App::Instance().CurrencyModel().ADTicket.Value(), 0);
  EXPECT_FALSE(dialog->gameObject()->activeSelf());
  EXPECT_EQ(dialog->CharacterObject(), nullptr);
  // The dialog lets go of the body at once, but the object itself is looked up only after a
  // further frame.
  StepFrames(1);
  EXPECT_EQ(engine::Object::Find(body), nullptr) << "the captive's body goes with the dialog";
  EXPECT_TRUE(Playing());

  // A robot has its own texts.
  battle::AuxiliaryCombatData robot;
  robot.Character = framework::CharacterName::Robot;
  robot.WaveNum = 2;
  game().Model->SetHelpDeputy(&robot);
  game().ChangeToTakeState();
  EXPECT_EQ(dialog->Title()->text(), "A robot!");
  // WaveNum is 2, so a "2" in the text would mean the wave count was put into the robot's
  // description.
  EXPECT_EQ(dialog->Description()->text().find("2"), std::string::npos);
  StepSeconds(2.1f);
  // Refusing must end the take phase just as claiming does.
  Tap(dialog->LoseButton());
  EXPECT_TRUE(Playing());
}

TEST_F(TakePhaseRunTest, ADailyChallengeOpensTheShopAfterThePickAndListsTheGoodsCollected) {
  // The level is put into the bridge before EnterDailyRun(9) asks for that number.
  bridge().DailyLevels[9] = {framework::DailyChallengeType::Equip, {{51, 3}}};
  EnterDailyRun(9);
  auto* pick = View<battle_ui::InGameWeaponSelectedUI>();
  ASSERT_TRUE(StepUntil([pick] { return pick->gameObject()->activeInHierarchy(); }));
  Tap(pick->Strips()[0]->Button());
  Tap(pick->OkButton());
  auto* shop = View<battle_ui::InGameShopUI>();
  // The test never sets NeedOpenShop here; confirming the pick is enough to open the shop in this
  // run.
  ASSERT_TRUE(shop->gameObject()->activeSelf());
  auto* daily = View<battle_ui::InGameDailyChallengeUI>();
  EXPECT_TRUE(daily->gameObject()->activeSelf());
  EXPECT_TRUE(daily->RewardPanel()->activeSelf());
  // The panel shows from the start, but its lines stay hidden until something has been picked up.
  for (auto* line : daily->Lines()) EXPECT_FALSE(line->gameObject()->activeSelf());
  Tap(shop->ContinueButton());
  EXPECT_TRUE(Playing());

  // Goods 51 arrives twice with 5 in between, so a repeat must join its existing line: three
  // pickups make two lines, and 51 counts 2 + 1 = 3.
  game().DailyChallengeModel->PickUpCommonReward(51, 2);
  game().DailyChallengeModel->PickUpCommonReward(5, 1);
  game().DailyChallengeModel->PickUpCommonReward(51, 1);
  int shown = 0;
  for (auto* line : daily->Lines())
    if (line->gameObject()->activeSelf()) ++shown;
  EXPECT_EQ(shown, 2);
  // The search assumes no line order, and the flag keeps the test from passing when no line for 51
  // exists.
  bool found = false;
  for (auto* line : daily->Lines())
    if (line->gameObject()->activeSelf() && line->Goods() && line->Goods()->IntID == 51) {
      EXPECT_EQ(line->Count(), 3);
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST_F(TakePhaseRunTest, ACoinChallengeNeverShowsTheGoodsPanel) {
  bridge().DailyLevels[1] = {framework::DailyChallengeType::Coin, {{1, 100}}};
  EnterDailyRun(1);
  auto* pick = View<battle_ui::InGameWeaponSelectedUI>();
  ASSERT_TRUE(StepUntil([pick] { return pick->gameObject()->activeInHierarchy(); }));
  Tap(pick->Strips()[0]->Button());
  Tap(pick->OkButton());
  auto* daily = View<battle_ui::InGameDailyChallengeUI>();
  EXPECT_TRUE(daily->gameObject()->activeSelf());
  // The view itself is active, as in the Equip run; only the goods panel inside it depends on the
  // challenge type.
  EXPECT_FALSE(daily->RewardPanel()->activeSelf());
}

}  // namespace
}  // namespace screens_test
