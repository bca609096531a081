// The result screens, the end chest, the revive offer and the pause screen.
#include <gtest/gtest.h>

#include "battle/fight_flow.h"
#include "battle/game_finish_reward_data.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/in_game_pause_ui.h"
#include "battle_ui/in_game_player_revive_ui.h"
#include "battle_ui/in_game_playing_ui.h"
#include "battle_ui/in_game_result_ui.h"
#include "battle_ui/screen_sounds.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/player_data_storage.h"
#include "framework/toggle_button.h"
#include "framework/yes_no_dialog.h"
#include "framework/log_capture.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGameEndADChestUI;
using battle_ui::InGameFailedUI;
using battle_ui::InGamePauseUI;
using battle_ui::InGamePlayerReviveUI;
using battle_ui::InGameRewardDisplayPanel;
using battle_ui::InGameWinUI;

// Each test drives a run to its end or to a pause and then checks the screen that follows. The
// result screens open about a second after the state changes, which is why the tests step 1.05 or
// 1.1 seconds first.
class ResultsTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
  }
  // Deals far more damage than the hero can take and steps until the run counts as lost. It
  // doesn't wait for the revive offer; the caller steps that second itself. A failed assertion
  // here leaves this helper and not the calling test.
  void Lose() {
    hero().Hurt(100000);
    ASSERT_TRUE(StepUntil([this] { return state() == battle::InGameState::Failed; }));
  }
  // The live model of the configured app, by reference: what a test adds here is what the screens
  // see and spend.
  framework::AppCurrencyModel& Currency() { return framework::App::Instance().CurrencyModel(); }
};

TEST_F(ResultsTest, VictoryShowsChapterKillsAndRewardsAndOkEndsTheRun) {
  // The reward is set before the run is entered. Exp stays at 0 to show that an empty amount hides
  // its line.
  bridge().WinReward.Coin = 250;
  bridge().WinReward.Exp = 0;
  bridge().WinReward.DrawingID = 1101;
  bridge().WinReward.DrawingNum = 2;
  EnterAndPick();
  Spawn(1)->Kill();
  Spawn(1)->Kill();
  game().WinGame();
  auto* win = View<InGameWinUI>();
  // Winning doesn't open the screen at once: it is still hidden here and visible 1.1 seconds
  // later.
  EXPECT_FALSE(win->gameObject()->activeSelf());
  StepSeconds(1.1f);
  ASSERT_TRUE(win->gameObject()->activeSelf());
  // This run plays the chapter table's first row, the lead-in battle: it shows no chapter number
  // (the chapter list's first chapter is Chapter 1; the home road plays it to its result).
  ASSERT_EQ(battle::InGameStatic::ChapterNum(), 1);
  EXPECT_FALSE(win->ChapterText()->gameObject()->activeSelf()) << win->ChapterText()->text();
  EXPECT_EQ(win->KillText()->text(), "2");
  InGameRewardDisplayPanel* panel = win->DisplayPanel();
  EXPECT_TRUE(panel->CoinLine()->gameObject()->activeSelf());
  EXPECT_EQ(panel->CoinLine()->NumText()->text(), "x250");
  EXPECT_FALSE(panel->ExpLine()->gameObject()->activeSelf());
  // The drawing is the sole item reward, so it takes the first slot and the second stays hidden.
  EXPECT_EQ(panel->Slots()[0]->Data()->GoodsID, 1101);
  EXPECT_FALSE(panel->Slots()[1]->gameObject()->activeSelf());
  // No ad ready: no chest offer.
  EXPECT_FALSE(win->EndChestPanel()->activeSelf());
  // The entry animation shows the OK button; then it ends the run.
  StepRealSeconds(6);
  Tap(win->OkButton());
  // The tap starts the return home without switching the scene in the same step, hence the wait
  // that follows.
  EXPECT_EQ(engine().ActiveSceneName(), "InGame");
  EXPECT_TRUE(StepUntil([this] { return engine().ActiveSceneName() == "Home"; }, 5));
}

// The hero falls a moment before the player's tap on the pause button lands: the run stays lost
// and the revive offer comes a second later, as without the tap.
TEST_F(ResultsTest, APauseTappedAsTheHeroFallsChangesNothingAndTheReviveOfferStillShows) {
  EnterAndPick();
  Lose();
  // Created after the loss, so it counts errors from the pause attempts and none from the fight
  // before them.
  LogCapture log;
  Tap(View<battle_ui::InGamePlayingUI>()->PauseButton());
  // Repeats the request directly on the game, so the refusal is tested even if the button itself
  // ignored the tap.
  game().Pause();
  EXPECT_EQ(state(), battle::InGameState::Failed);
  EXPECT_GE(log.Errors(), 1) << "a refused change is reported";
  EXPECT_FALSE(View<InGamePauseUI>()->gameObject()->activeSelf());
  StepSeconds(1.1f);
  EXPECT_TRUE(View<InGamePlayerReviveUI>()->gameObject()->activeSelf());
}

TEST_F(ResultsTest, RewardPanelFillsTheSlotsInOrderAndHidesTheRest) {
  EnterAndPick();
  auto* panel = View<InGameWinUI>()->DisplayPanel();
  battle::GameFinishRewardData data;
  data.Exp = 120;
  data.DrawingID = 1102;
  data.DrawingNum = 2;
  data.RewardEquipments = {101, 102, 103};
  // Goods id and count pairs: five of goods 1 and three of goods 2.
  data.RewardDatas = {{1, 5}, {2, 3}};
  panel->Show(data);
  // Coin was left unset, so its line is hidden while the Exp line shows.
  EXPECT_FALSE(panel->CoinLine()->gameObject()->activeSelf());
  EXPECT_TRUE(panel->ExpLine()->gameObject()->activeSelf());
  EXPECT_EQ(panel->ExpLine()->NumText()->text(), "x120");
  const auto& slots = panel->Slots();
  ASSERT_EQ(slots.size(), 8u);
  // The drawing comes first, then the equipment, then the other rewards, each group in its own
  // order. That is 1 + 3 + 2 = 6 of the 8 slots, which leaves slots 6 and 7 hidden.
  const int ids[6] = {1102, 101, 102, 103, 1, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots[i]->Data()->GoodsID, ids[i]) << i;
  EXPECT_EQ(slots[0]->NumText()->text(), "x2");
  EXPECT_FALSE(slots[6]->gameObject()->activeSelf());
  EXPECT_FALSE(slots[7]->gameObject()->activeSelf());
  // The chest's rewards take the free slots; more than there are is not shown.
  panel->AddDisplayReward({{1, 7}, {2, 9}, {3, 1}});
  EXPECT_TRUE(slots[6]->gameObject()->activeSelf());
  EXPECT_EQ(slots[6]->Data()->GoodsID, 1);
  EXPECT_EQ(slots[7]->Data()->GoodsID, 2);
}

TEST_F(ResultsTest, ClaimingTheEndChestWithATicketGrantsItAndFillsThePanel) {
  // Set before the win, because the chest is offered on the result screen when an ad is ready.
  screensBridge().AdReady = true;
  EnterAndPick();
  game().WinGame();
  StepSeconds(1.1f);
  auto* win = View<InGameWinUI>();
  ASSERT_TRUE(win->EndChestPanel()->activeSelf());
  StepRealSeconds(6);
  // Taken as a copy, since claiming empties the screen's own list.
  const std::vector<framework::RewardData> chest = win->ChestRewards();
  ASSERT_EQ(chest.size(), 2u);
  Tap(win->PeekChestButton());
  auto* chestUi = View<InGameEndADChestUI>();
  ASSERT_TRUE(chestUi->gameObject()->activeSelf());
  // The give-up button is there from the start.
  EXPECT_TRUE(chestUi->LoseButton()->gameObject()->activeSelf());
  // With a ticket in hand the claim spends it in place of an ad, so the reward arrives as System
  // and not as AD.
  Currency().ADTicket.Value(1);
  Tap(chestUi->ClaimButton());
  EXPECT_EQ(Currency().ADTicket.Value(), 0);
  EXPECT_FALSE(chestUi->gameObject()->activeSelf());
  ASSERT_EQ(screensBridge().Claimed.size(), 2u);
  EXPECT_EQ(screensBridge().ClaimTypes.back(), battle_ui::RewardGetType::System);
  EXPECT_FALSE(win->EndChestPanel()->activeSelf());
  EXPECT_TRUE(win->ChestRewards().empty());
  int shown = 0;
  for (auto* slot : win->DisplayPanel()->Slots())
    if (slot->HasData() && slot->gameObject()->activeSelf()) ++shown;
  // The run itself gave no item rewards here, so both filled slots come from the chest.
  EXPECT_EQ(shown, 2);
}

TEST_F(ResultsTest, TheLossChestUsesTheLossPlacementAndAnAdClaimShowsTheToast) {
  screensBridge().AdReady = true;
  EnterAndPick();
  Lose();
  StepSeconds(1.1f);
  auto* revive = View<InGamePlayerReviveUI>();
  ASSERT_TRUE(revive->gameObject()->activeSelf());
  // Declining the offer opens the defeat screen straight away, without the countdown running out.
  Tap(revive->CloseButton());
  auto* failed = View<InGameFailedUI>();
  ASSERT_TRUE(failed->gameObject()->activeSelf());
  failed->ClickPeekChest();
  auto* chestUi = View<InGameEndADChestUI>();
  // The bridge answers the ad at once with success, so the placement, the claim and the toast can
  // be checked without stepping a frame.
  chestUi->ClickClaim(false);
  EXPECT_EQ(screensBridge().AdPlacements.back(), "GameLoseChest");
  EXPECT_EQ(screensBridge().ClaimTypes.back(), battle_ui::RewardGetType::AD);
  EXPECT_EQ(LastToast(), "Claimed!");
  // Back home and OK end the run the same way.
  StepRealSeconds(6);
  Tap(failed->BackHomeButton());
  EXPECT_TRUE(StepUntil([this] { return engine().ActiveSceneName() == "Home"; }, 5));
}

TEST_F(ResultsTest, TheReviveCountdownRunsOutAfterSixSecondsAndTheDefeatScreenFollows) {
  EnterAndPick();
  Lose();
  StepSeconds(1.05f);
  auto* revive = View<InGamePlayerReviveUI>();
  ASSERT_TRUE(revive->gameObject()->activeSelf());
  // The offer opens about 1 second after the loss, so this is 0.05 seconds into the countdown. The
  // label reads 4 at 1.05 seconds and 0 at 5.05; the offer stays through that last second and is
  // gone at 6.15.
  EXPECT_EQ(revive->CountDownText()->text(), "5");
  StepSeconds(1.0f);
  EXPECT_EQ(revive->CountDownText()->text(), "4");
  StepSeconds(4.0f);
  EXPECT_EQ(revive->CountDownText()->text(), "0");
  EXPECT_TRUE(revive->gameObject()->activeSelf());
  StepSeconds(1.1f);
  EXPECT_FALSE(revive->gameObject()->activeSelf());
  EXPECT_TRUE(View<InGameFailedUI>()->gameObject()->activeSelf());
  EXPECT_EQ(state(), battle::InGameState::Failed);
}

TEST_F(ResultsTest, AReviveCoinRevivesOnceAndASecondDeathGoesStraightToDefeat) {
  Currency().AddResurrectionCoin(1);
  EnterAndPick();
  Lose();
  StepSeconds(1.05f);
  auto* revive = View<InGamePlayerReviveUI>();
  // An owned revive coin replaces the diamond button, so just one way to pay is offered.
  EXPECT_TRUE(revive->CoinButton()->gameObject()->activeSelf());
  EXPECT_FALSE(revive->GemButton()->gameObject()->activeSelf());
  Tap(revive->CoinButton());
  EXPECT_EQ(Currency().ResurrectionCoin(), 0);
  EXPECT_EQ(state(), battle::InGameState::Playing);
  EXPECT_EQ(revive->ReviveTime(), 1);
  // The event carries the chapter id and the number of revives used, here 1.
  EXPECT_EQ(screensBridge().Events.back(), "LevelRevive " + std::to_string(battle::InGameStatic::MonsterChapterID()) + " 1");
  Lose();
  StepSeconds(1.05f);
  // At this moment after the first death the offer was open. With the one revive used, the defeat
  // screen takes its place.
  EXPECT_FALSE(revive->gameObject()->activeSelf());
  EXPECT_TRUE(View<InGameFailedUI>()->gameObject()->activeSelf());
}

TEST_F(ResultsTest, TooFewDiamondsOpenTheStoreAndThenTheGiftWhileStillShort) {
  EnterAndPick();
  // One diamond short of the price of 80.
  Currency().AddDiamond(79);
  Lose();
  StepSeconds(1.05f);
  auto* revive = View<InGamePlayerReviveUI>();
  EXPECT_FALSE(revive->CoinButton()->gameObject()->activeSelf());
  EXPECT_EQ(revive->DiamondText()->text(), "x80");
  Tap(revive->GemButton());
  // DiamondsFromStore is still 0, so the store closes at once without adding anything. The balance
  // is still short, and the gift opens as the second step.
  EXPECT_EQ(screensBridge().StoreOpened, 1);
  EXPECT_EQ(screensBridge().GiftOpened, 1);
  EXPECT_EQ(LastToast(), "Not enough diamonds");
  EXPECT_EQ(revive->CountDownText()->text(), "-");
  // The countdown stopped: the offer waits.
  StepSeconds(7);
  EXPECT_TRUE(revive->gameObject()->activeSelf());
  // Bought enough in the store: the next tap revives for 80.
  screensBridge().DiamondsFromStore = 10;
  Tap(revive->GemButton());
  EXPECT_EQ(screensBridge().GiftOpened, 1);
  // 79 + 10 = 89 covers the price, yet this tap only tops up the balance: no gift opens and
  // nothing is spent. The next tap pays 80 and leaves 9.
  EXPECT_EQ(Currency().Diamond(), 89);
  Tap(revive->GemButton());
  EXPECT_EQ(Currency().Diamond(), 9);
  EXPECT_EQ(state(), battle::InGameState::Playing);
}

TEST_F(ResultsTest, PauseShowsTheStoredSwitchesAndResumes) {
  EnterAndPick();
  // Switched off before the pause screen opens, so the toggle has to take its state from the
  // stored switch.
  battle_ui::ScreenAudioSwitches::SetIsSoundOpen(false);
  Tap(View<battle_ui::InGamePlayingUI>()->PauseButton());
  auto* pause = View<InGamePauseUI>();
  ASSERT_TRUE(pause->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(pause->MusicToggle()->IsOn());
  EXPECT_FALSE(pause->SoundToggle()->IsOn());
  pause->SoundToggle()->SetIsOn(true);
  // The toggle writes the sound switch at once and leaves the music switch as it was.
  EXPECT_TRUE(battle_ui::ScreenAudioSwitches::IsSoundOpen());
  EXPECT_TRUE(battle_ui::ScreenAudioSwitches::IsBgmOpen());
  Tap(pause->CloseButton());
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_EQ(state(), battle::InGameState::Playing);
  // Resuming has to restore the time scale as well as the state, or the battle would stay frozen.
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ResultsTest, ExitAsksFirstAndOnlyOkEndsTheRun) {
  EnterAndPick();
  game().Pause();
  auto* pause = View<InGamePauseUI>();
  Tap(pause->BackButton());
  auto* dialog = framework::DialogManager::Instance()->GetDialog<framework::YesNoDialog>();
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->TitleText()->text(), "Exit");
  dialog->ClickCancel();
  // Cancelling leaves the run paused with the pause screen open, so the player can ask again.
  EXPECT_EQ(state(), battle::InGameState::Pause);
  EXPECT_TRUE(pause->gameObject()->activeSelf());
  Tap(pause->BackButton());
  dialog->ClickOk();
  // Checked right after the click: confirming changes the state without waiting for a frame.
  EXPECT_EQ(state(), battle::InGameState::Quit);
}

}  // namespace
}  // namespace screens_test
