// A battle played headless through its run flow: the application's run entries, the scene's
// elements and states, the one-second wave clock and the take phase, over scripted screens, a
// scripted hero and a home kept in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/att_group.h"
#include "battle/chapter_data.h"
#include "battle/fight_flow_controls.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/weapon_data.h"
#include "battle/game_helper.h"
#include "battle/in_game_static.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "framework/app.h"
#include "support/battle_sides.h"

namespace {

using battle::FightFlowState;
using battle::InGameState;
using battle::MonsterType;

// Tests move the run by stepping simulated time and by answering the scripted screens. A phase
// that waits for a screen stays where it is until the test calls PickWeapon, Complete or a similar
// answer.
class RunFlow : public test_support::BattleRunFixture {
 protected:
  // Enters a normal run and picks the first weapon: the run is Playing.
  void Play(int selectChapter = 0) {
    // The selection is a zero-based row while chapter numbers start at one: 0 plays chapter 1, 2
    // plays chapter 3.
    EnterNormal(selectChapter);
    screens().PickWeapon(1);
    // A failed ASSERT returns from Play alone; the calling test goes on, so its later failures may
    // simply follow from this one.
    ASSERT_EQ(state(), InGameState::Playing);
  }
  int WaveTime() { return flow().Model->WaveTime; }
  int WaveIndex() { return flow().Model->WaveIndex; }
  // The home's balance, which outlasts the run. Tests compare it with a value read earlier instead
  // of assuming a starting balance.
  int Coins() { return framework::App::Instance().CurrencyModel().CoinNum(); }
  // Tells whether the screen was opened at some time since the list was last cleared, not whether
  // it is open now.
  bool Shown(const std::string& screen) {
    return std::find(screens().Shown.begin(), screens().Shown.end(), screen) != screens().Shown.end();
  }
  // Jumps the clock to the last wave (as if every earlier wave had run out).
  void GoToLastWave() {
    // The index is zero-based, so five waves give 4. Writing it directly opens no shop, and the
    // state stays Playing. The wave list must not be empty, or the index becomes -1.
    flow().Model->WaveIndex = static_cast<int>(flow().Model->AllWaveList.size()) - 1;
    // Without the reset, the last wave would begin with the seconds already spent in the current
    // one.
    flow().Model->WaveTime = 0;
  }
};

TEST_F(RunFlow, StandbyPreparesTheRunAndTheWeaponPickStartsIt) {
  bridge().Hero.OutAttack = 40;
  bridge().Hero.OutHp = 250;
  // Has to be set before EnterNormal, because entering the run decides where the starting crystals
  // go and whether the music is held back.
  FirstRunEver = true;
  EnterNormal();
  EXPECT_EQ(state(), InGameState::Standby);
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Standby);
  EXPECT_EQ(hero().State, "Standby");
  EXPECT_TRUE(Shown("WeaponSelected"));
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), 1);
  // Chapter 1 is row 0 of the table. The expected count is read from the table, so adding waves to
  // the chapter does not break the test.
  EXPECT_EQ(flow().Model->AllWaveList.size(), battle::ChapterDataConfig::Instance().All()[0].Waves.size());
  EXPECT_EQ(battle::AttGroup::Require().OutAttack, 40);
  EXPECT_EQ(battle::AttGroup::Require().MaxHP.Value(), 250);
  EXPECT_EQ(hero().Weapons, (std::vector<int>{1}));  // the hero's default weapon
  // The first run ever scatters its starting crystals on the map instead of crediting them.
  EXPECT_EQ(game().Model->CrystalNum.Value(), 0);
  EXPECT_EQ(framework::App::Instance().LevelModel().TodayHasPlayedLevel.Value(), 1);
  const auto& events = bridge().Events;
  // The log is searched as a whole because entering writes several events, and their order is not
  // part of this check.
  EXPECT_NE(std::find(events.begin(), events.end(), "BeginStage 1"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "GameFlowEnterGame"), events.end());

  // ASSERT rather than EXPECT: the next check dereferences the clip, so a missing one must end the
  // test here.
  ASSERT_NE(engine::Audio::Get().musicClip(), nullptr);
  EXPECT_EQ(engine::Audio::Get().musicClip()->name(), "BattleBGM");
  EXPECT_FALSE(engine::Audio::Get().IsMusicPlaying()) << "the first run's entry animation holds the music";
  StepSeconds(3);
  EXPECT_EQ(WaveTime(), 0) << "the clock waits for the weapon pick";
  screens().PickWeapon(2);
  EXPECT_EQ(state(), InGameState::Playing);
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Working);
  EXPECT_EQ(hero().State, "Moving");
  EXPECT_TRUE(battle::InGameStatic::IsGamePlaying);
  EXPECT_TRUE(hero().BulletsEnabled);
  // The picked weapon joins the default one, it does not replace it.
  EXPECT_EQ(hero().Weapons, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Shown("Tutorial 0"));
}

TEST_F(RunFlow, TheShopOffersWhatTheHighestUnlockedChapterOpens) {
  // The lambda asks game() anew on every call, so after the run is entered again it counts the
  // items of the current shop and not those of the earlier one.
  auto weaponOffers = [this] {
    return std::count_if(game().ShopModel->AllItems().begin(), game().ShopModel->AllItems().end(),
                         [](const auto& item) { return item->IsWeapon; });
  };
  EnterNormal();
  const auto firstBattle = weaponOffers();
  // Nothing is unlocked yet, so the lookup uses 0. The cast turns the unsigned size into the
  // signed type that count_if returns here.
  EXPECT_EQ(firstBattle, static_cast<long>(battle::WeaponDataConfig::Instance().GetDatasByChapterNum(0).size()));
  bridge().Unlock = 5;
  framework::App::Instance().EnterGame();  // replaying chapter 1 with chapter 5 unlocked
  // Entering again takes some frames to replace the running battle, so the test polls until the
  // larger offer appears. It relies on the table opening more weapons by chapter 5 than at the
  // start.
  ASSERT_TRUE(StepUntil([&] { return weaponOffers() > firstBattle; }, 3));
  EXPECT_EQ(weaponOffers(), static_cast<long>(battle::WeaponDataConfig::Instance().GetDatasByChapterNum(5).size()));
  // The offer grew although the chapter played is still 1: the shop follows the unlocked chapter,
  // not the current one.
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), 1);
  EXPECT_TRUE(engine::Audio::Get().IsMusicPlaying()) << "a later run starts with the battle music";
}

TEST_F(RunFlow, TheWaveClockTicksOnceASecondAndStandsStillInPause) {
  Play();
  // The extra 0.02 carries the clock clearly past the third tick, so rounding in the summed frame
  // times cannot leave it at 2.
  StepSeconds(3.02f);
  EXPECT_EQ(WaveTime(), 3);
  auto* monster = Spawn(1);
  // The count is taken after spawning, so the check below measures the ten frames alone, one
  // update per frame.
  const int updates = monster->Updates;
  StepFrames(10);
  EXPECT_EQ(monster->Updates, updates + 10) << "the fight flow steps every alive monster while working";

  game().Pause();
  EXPECT_EQ(state(), InGameState::Pause);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(battle::InGameStatic::IsGamePlaying);
  EXPECT_TRUE(Shown("Pause"));
  // Frames still run here, but with a time scale of zero they must add nothing to the wave clock.
  StepSeconds(5);
  EXPECT_EQ(WaveTime(), 3);
  game().Continue();
  EXPECT_EQ(state(), InGameState::Playing);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  StepSeconds(2.02f);
  // 3.02 and 2.02 seconds of running time make 5.04, hence 5 ticks; the five paused seconds add
  // none.
  EXPECT_EQ(WaveTime(), 5);
  EXPECT_EQ(WaveIndex(), 0) << "leaving the pause resumes the same wave";
}

TEST_F(RunFlow, AHintOverTheRunningWaveLeavesItsClockRunning) {
  // The monsters move while a hint is up, so the wave's clock goes on too.
  Play();
  battle::InGameStatic::IsPlayingTutorial = true;
  StepSeconds(2.02f);
  EXPECT_EQ(WaveTime(), 2);
  // The flag is static and does not belong to the run, so the test puts it back itself.
  battle::InGameStatic::IsPlayingTutorial = false;
}

TEST_F(RunFlow, AWaveEndsOnItsTimeoutAndTheShopOpensInTheTakePhase) {
  Play();
  const int firstWave = flow().Model->AllWaveList[0].Time;
  // Stops half a second short of the timeout to prove that the wave does not end early. The
  // one-second limit below then covers the remaining half.
  StepSeconds(static_cast<float>(firstWave) - 0.5f);
  EXPECT_EQ(WaveIndex(), 0);
  // The index moves on as the wave ends, before the shop is left: during the take phase it already
  // names the coming wave, with its time at zero.
  EXPECT_TRUE(StepUntil([&] { return WaveIndex() == 1; }, 1));
  EXPECT_EQ(WaveTime(), 0);
  EXPECT_EQ(state(), InGameState::Take);
  // Two state machines run side by side. The game is in Take while the fight flow is in Pause,
  // which is what holds the monsters and the clock.
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Pause);
  EXPECT_EQ(hero().State, "Stop");
  EXPECT_TRUE(Shown("Shop"));
  const auto& calls = hero().Calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "OnWaveEnd"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "OnWaveStart"), calls.end());
  StepSeconds(3);
  EXPECT_EQ(WaveTime(), 0) << "the clock stands still in the take phase";
  // The shop was the only screen due, so closing it ends the take phase at once.
  EXPECT_TRUE(screens().Complete());
  EXPECT_EQ(state(), InGameState::Playing);
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Working);
  EXPECT_EQ(WaveIndex(), 1) << "the take phase resumes the wave, it does not restart the first";
}

TEST_F(RunFlow, TheTakePhaseServesShopBoxesAdBoxesLevelUpsAndTheCompanionInOrder) {
  Play();
  battle::InGameModel& model = *game().Model;
  // The counters are filled in another order than the screens are served, so the sequence checked
  // below comes from the take phase itself.
  model.AddBoxNum(2);
  model.AddUpgradeNum(1);
  model.AddADBoxNum(1);
  // Even with a null deputy this call makes the companion screen due.
  model.SetHelpDeputy(nullptr);
  model.NeedOpenShop = true;
  // Drops the screens recorded while entering the run, so that the whole list can be compared
  // exactly at the end.
  screens().Shown.clear();
  game().ChangeToTakeState();
  EXPECT_EQ(state(), InGameState::Take);
  game().ChangeToTakeState();  // asking again while in the take phase restarts nothing
  EXPECT_TRUE(screens().Complete());  // shop
  EXPECT_TRUE(screens().Complete());  // first box
  model.AddUpgradeNum(1);             // a level-up reached during the take phase waits its turn
  EXPECT_TRUE(screens().Complete());  // second box
  EXPECT_TRUE(screens().AnswerADBox(false));
  EXPECT_TRUE(screens().PickUpgrade({3, 2}));
  EXPECT_TRUE(screens().PickUpgrade({4, 5}));
  // Both level-ups are served, but the companion question is still open and keeps the run in the
  // take phase.
  EXPECT_EQ(state(), InGameState::Take);
  EXPECT_TRUE(screens().AnswerCompanion(true));
  // Two boxes give two Box entries. The second Intensify is the level-up that was added between
  // the boxes: it neither interrupts them nor gets lost.
  EXPECT_EQ(screens().Shown, (std::vector<std::string>{"Shop", "Box", "Box", "ADBox", "Intensify", "Intensify",
                                                        "CallCharacterHelp", "Tutorial 0"}));
  EXPECT_EQ(state(), InGameState::Playing);
  // The first pick, {3, 2}, raised the armor by 2; the second, {4, 5}, raised the damage
  // percentage by 5.
  EXPECT_EQ(battle::AttGroup::Require().Armor.Value(), 2);
  EXPECT_EQ(battle::AttGroup::Require().Damage_Prec.Value(), 5);
  // One sum covers three counters because none of them goes below zero, so a total of 0 means that
  // each is 0.
  EXPECT_EQ(model.OwnBoxNum.Value() + model.OwnADBoxNum.Value() + model.UpgradeNum.Value(), 0);
  EXPECT_FALSE(model.NeedHelpDeputy);
}

TEST_F(RunFlow, FreeShopRefreshesComeFromTheActiveType112Actions) {
  Play();
  // A count that differs from both 0 and the later 2, so a reset or an overwrite would show.
  game().ShopModel->FreeRefreshTime = 3;
  game().Model->NeedOpenShop = true;
  game().ChangeToTakeState();
  EXPECT_EQ(game().ShopModel->FreeRefreshTime, 3) << "without an active item the count stays";
  screens().Complete();
  battle::AttGroup::Require().DoEffect({1112, 0});
  battle::AttGroup::Require().DoEffect({1112, 0});
  game().Model->NeedOpenShop = true;
  game().ChangeToTakeState();
  // Two active actions give two free refreshes. The result replaces the earlier 3; adding to it
  // would give 5.
  EXPECT_EQ(game().ShopModel->FreeRefreshTime, 2);
}

TEST_F(RunFlow, TheLastWavesBossWinsTheRunAndItsRewardIsGrantedOnce) {
  bridge().WinReward.Coin = 120;
  bridge().WinReward.Exp = 30;
  bridge().WinReward.DrawingID = 700;
  bridge().WinReward.DrawingNum = 2;
  bridge().WinReward.RewardEquipments = {311, 312};
  framework::App::Instance().GameStatic().PlayTime.Value(1);  // not the first run: the music plays
  Play();
  EXPECT_TRUE(engine::Audio::Get().IsMusicPlaying());
  EXPECT_EQ(game().Model->CrystalNum.Value(), battle::ChapterDataConfig::Instance().All()[0].StartCrystal);
  const int coinsBefore = Coins();
  // Coins picked up during the run are part of the final credit: 15 here and 120 from the win
  // reward make the 135 checked below.
  game().Model->PickUpCoin(15);

  // The run is still in its first wave, so this kill is counted but must not finish the run.
  auto* earlyBoss = Spawn(9, MonsterType::Boss);
  earlyBoss->Kill();
  EXPECT_EQ(state(), InGameState::Playing) << "a boss of an earlier wave does not end a normal run";
  EXPECT_EQ(flow().MonsterModel->KillMonsterNum, 1);

  // In a normal run the boss wins only in the last wave, so the jump has to come before the next
  // boss is killed.
  GoToLastWave();
  auto* bystander = Spawn(1);
  auto* boss = Spawn(10, MonsterType::Boss);
  boss->Kill();
  EXPECT_EQ(state(), InGameState::Win);
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Finish);
  EXPECT_EQ(battle::InGameStatic::Result, battle::InGameStatic::GameResult::Win);
  EXPECT_EQ(battle::InGameStatic::LastBattleEnd, battle::InGameStatic::BattleEnd::Won);
  EXPECT_FALSE(engine::Audio::Get().IsMusicPlaying()) << "a win stops the music";
  EXPECT_EQ(Coins(), coinsBefore + 135);  // the chapter's coins and the run's
  EXPECT_EQ(bridge().Exp, 30);
  // The drawing is claimed with its own count, and every equipment id becomes a claim of one
  // piece.
  EXPECT_EQ(bridge().Claimed, (std::vector<framework::RewardData>{{700, 2}, {311, 1}, {312, 1}}));
  EXPECT_EQ(bridge().PassLevelCalls, 1);
  // The win clears the monsters still on the field, including one the hero never killed.
  EXPECT_TRUE(bystander->Cleared);
  EXPECT_TRUE(flow().MonsterModel->AliveMonsters.empty());
  // The result is settled at the kill, but its screen follows about a second later, hence the 1.1
  // seconds stepped next.
  EXPECT_FALSE(Shown("Win"));
  StepSeconds(1.1f);
  EXPECT_TRUE(Shown("Win"));

  // Anything that arrives afterwards grants nothing more.
  Spawn(10, MonsterType::Boss)->Kill();
  // Asks for the win directly as well, so that both ways into it are shown to grant nothing twice.
  game().WinGame();
  StepSeconds(2);
  EXPECT_EQ(Coins(), coinsBefore + 135);
  EXPECT_EQ(bridge().Claimed.size(), 3u);
  EXPECT_EQ(bridge().PassLevelCalls, 1);
  EXPECT_EQ(std::count(screens().Shown.begin(), screens().Shown.end(), "Win"), 1);
}

TEST_F(RunFlow, TheLastNormalWaveHasNoTimeout) {
  Play();
  GoToLastWave();
  StepSeconds(static_cast<float>(flow().Model->AllWaveList.back().Time) + 5);
  EXPECT_EQ(state(), InGameState::Playing);
  // Five seconds past the wave's time, the remaining time stands at 0 and does not turn negative.
  EXPECT_EQ(flow().Model->RemainTime(), 0);
  EXPECT_EQ(WaveIndex(), static_cast<int>(flow().Model->AllWaveList.size()) - 1);
}

TEST_F(RunFlow, TheHerosDeathFailsTheRunAndTheReviveOfferComesOnce) {
  bridge().FailedReward.Coin = 40;
  Play();
  hero().Hurt(1000);
  EXPECT_EQ(state(), InGameState::Failed);
  EXPECT_EQ(battle::InGameStatic::LastBattleEnd, battle::InGameStatic::BattleEnd::Lost);
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Finish);
  EXPECT_FALSE(hero().BulletsEnabled);
  // Reads the last event, so the failure entry has to be the final thing logged at the moment of
  // death.
  EXPECT_EQ(bridge().Events.back(), "LevelFailedState 1 0 0");
  StepSeconds(1.1f);
  EXPECT_TRUE(Shown("Revive"));
  EXPECT_TRUE(screens().Revive());
  EXPECT_EQ(state(), InGameState::Playing);
  // Death set the result to Lost. The revive has to take it back to Cut, or a run abandoned later
  // would still count as lost.
  EXPECT_EQ(battle::InGameStatic::LastBattleEnd, battle::InGameStatic::BattleEnd::Cut) << "a revived run plays on";
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Working);
  EXPECT_EQ(hero().Hp.Value(), hero().MaxHp);

  flow().Model->WaveIndex = 4;  // wave 5: the failure reward's share is due
  // Read after the first death, so the 40 coins expected below belong to the second one alone.
  const int coinsBefore = Coins();
  hero().Hurt(1000);
  EXPECT_EQ(state(), InGameState::Failed);
  StepSeconds(1.1f);
  EXPECT_TRUE(Shown("Failed")) << "a second death shows the failure screen without a revive offer";
  EXPECT_EQ(std::count(screens().Shown.begin(), screens().Shown.end(), "Revive"), 1);
  EXPECT_EQ(Coins(), coinsBefore + 40);
  const auto& events = bridge().Events;
  // rfind with position 0 matches only at the start of the string. Both deaths log such an entry,
  // whatever follows the prefix.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("FailedReward", 0) == 0; }),
            2);
}

TEST_F(RunFlow, TheSecondWindLeavesTheHeroAliveOnce) {
  Play();
  // Grants one survival of a fatal hit; the hit itself uses the flag up.
  battle::AttGroup::Require().IsFatalNotDead = true;
  hero().Hurt(1000);
  EXPECT_EQ(state(), InGameState::Playing);
  EXPECT_FALSE(battle::AttGroup::Require().IsFatalNotDead);
  StepFrames(3);
  EXPECT_EQ(hero().Hp.Value(), 1);
  // One health point is left and the flag is spent, so 5 damage is enough to end the run.
  hero().Hurt(5);
  EXPECT_EQ(state(), InGameState::Failed);
}

TEST_F(RunFlow, QuitReturnsHomeAndTheFirstBattlePassesTheLevelWhateverItsResult) {
  Play();
  hero().Hurt(1000);
  StepSeconds(1.1f);
  // Declining the revive offer leads on to the failure screen.
  screens().DeclineRevive();
  EXPECT_TRUE(Shown("Failed"));
  game().SetState(InGameState::Quit);
  EXPECT_EQ(state(), InGameState::Quit);
  EXPECT_EQ(bridge().PassLevelCalls, 1) << "the very first battle unlocks the first chapter";
  // The unlocked chapter goes from 0 to 1 although the battle was lost.
  EXPECT_EQ(bridge().Unlock, 1);
  EXPECT_FALSE(battle::InGameStatic::IsGamePlaying);
  EXPECT_EQ(battle::InGameStatic::Result, battle::InGameStatic::GameResult::Unknown);
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), 1) << "the chapter row stays until the next run sets it";
  EXPECT_EQ(bridge().Events.back(), "ChapterBox 1 1 loss");
  // Adds a box drop while the battle scene is still active, so that the change to the home has
  // something to discard.
  battle::GameHelper::AddDropBoxNum();
  // Quit only begins the way home: the scene changes some frames later, and the chapter number is
  // still 1 until then.
  EXPECT_TRUE(StepUntil([&] { return engine().ActiveSceneName() == "Home"; }, 3));
  // The run's chapter row and box drops belonged to the battle scene: the home sees none of them.
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), 0);
  EXPECT_EQ(battle::GameHelper::DropBoxNum(), 0);
  EXPECT_FALSE(battle::GameHelper::IsFreezeDropBoxProbability());
}

TEST_F(RunFlow, AWonChapterRecordsItsBoxProgressWhenLeft) {
  bridge().Unlock = 3;
  Play(2);
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), 3);
  GoToLastWave();
  Spawn(10, MonsterType::Boss)->Kill();
  ASSERT_EQ(state(), InGameState::Win);
  game().SetState(InGameState::Quit);
  const int waves = static_cast<int>(flow().Model->AllWaveList.size());
  // A win records one more than the number of waves, so 10 waves would give 11. The lost run in
  // the test above, which ended in its first wave, recorded 1.
  EXPECT_EQ(bridge().Events.back(), "ChapterBox 3 " + std::to_string(waves + 1) + " win");
  EXPECT_EQ(bridge().PassLevelCalls, 1) << "no second pass on leaving";
}

TEST_F(RunFlow, AfterTheLastChapterIsWonTheSelectionStaysOnTheTable) {
  const int rows = static_cast<int>(battle::ChapterDataConfig::Instance().All().size());
  bridge().Unlock = rows;
  Play(rows - 1);
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), battle::ChapterDataConfig::Instance().All().back().IntID);
  GoToLastWave();
  Spawn(10, MonsterType::Boss)->Kill();
  ASSERT_EQ(state(), InGameState::Win);
  // Select is a zero-based row and Unlock a chapter count. With 8 rows they stay at 7 and 8, since
  // a step further would point past the table.
  EXPECT_EQ(bridge().Select, rows - 1);
  EXPECT_EQ(bridge().Unlock, rows);
}

TEST_F(RunFlow, ASelectionPastTheTablePlaysTheLastChapter) {
  const int rows = static_cast<int>(battle::ChapterDataConfig::Instance().All().size());
  // The last row is rows - 1, so this selection lies eight past it and has to be brought back into
  // the table.
  Play(rows + 7);
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), battle::ChapterDataConfig::Instance().All().back().IntID);
  EXPECT_FALSE(flow().Model->AllWaveList.empty());
}

TEST_F(RunFlow, KillsAdvanceTheMainlineTasksOnceAChapterIsUnlocked) {
  Play();
  Spawn(3)->Kill();
  EXPECT_TRUE(bridge().MainlineTasks.empty()) << "nothing before the first chapter is unlocked";
  bridge().Unlock = 1;
  Spawn(3)->Kill();
  Spawn(2)->Kill();
  Spawn(5)->Kill();
  // The reports follow the order of the kills: monster 3 gives {4, 1}, monster 2 gives {7, 1} and
  // monster 5 gives {2, 1}.
  EXPECT_EQ(bridge().MainlineTasks, (std::vector<std::vector<int>>{{4, 1}, {7, 1}, {2, 1}}));
  // The kill made before the unlock is missing from the tasks but included here.
  EXPECT_EQ(flow().MonsterModel->KillMonsterNum, 4);
}

// ---- game modes ----

TEST_F(RunFlow, TheDailyChallengeStartsWithAShopAndWinsOnItsBossAfterCollectingTheCoins) {
  // A reward of 1005 makes 100 drops worth 10 each. The remaining 5 do not fill a drop, which is
  // why 1000 is recorded at the end.
  bridge().DailyLevels[1] = {framework::DailyChallengeType::Coin, {{1, 1005}}};
  EnterDaily(1);
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), 1);
  EXPECT_EQ(game().Model->CrystalNum.Value(), 500);
  screens().PickWeapon(1);
  EXPECT_TRUE(Shown("Daily Coin"));
  EXPECT_TRUE(Shown("Shop"));
  EXPECT_EQ(state(), InGameState::Standby) << "Playing comes when the first shop is left";
  screens().Complete();
  EXPECT_EQ(state(), InGameState::Playing);

  auto* coins = game().GetController<battle::InGameDailyCoinDropController>();
  EXPECT_EQ(coins->TotalDropNum(), 100);
  auto* boss = Spawn(10, MonsterType::Boss, 100);
  // Damage of 5 out of 100 health is 5 percent, so 5 of the 100 coins fall.
  boss->Model.CurrHP.Value(95);
  EXPECT_EQ(coins->TotalDropNum() - coins->DropRemainNum(), 5) << "the first coins fall with the first damage";
  boss->Kill();
  // The kill releases the drops still left, so none is lost if the boss dies in a single blow.
  EXPECT_EQ(coins->DropRemainNum(), 0);
  game().Model->PickUpCoin(100 * coins->OneCoinStoneValue);  // the hero's collection of every coin
  // The fight flow finishes first and the game state follows after the collection, so for a while
  // the two differ.
  EXPECT_EQ(flow().CurrentState(), FightFlowState::Finish);
  EXPECT_EQ(state(), InGameState::Playing) << "the coins fly to the hero first";
  StepSeconds(0.6f);
  EXPECT_TRUE(Shown("Collect coins"));
  EXPECT_EQ(state(), InGameState::Win);
  EXPECT_EQ(bridge().DailyRecords, (std::vector<framework::RewardData>{{1, 1000}}));
  EXPECT_EQ(bridge().PassLevelCalls, 0);
  EXPECT_NE(std::find(bridge().Events.begin(), bridge().Events.end(), "PassDailyChallenge"), bridge().Events.end());
  EXPECT_EQ(game().ResultModel->FinishRewardData->Coin, 1000);
}

TEST_F(RunFlow, ADailyChallengeIsAlsoWonWhenItsTimeRunsOut) {
  bridge().DailyLevels[9] = {framework::DailyChallengeType::Equip, {{51, 3}}};
  EnterDaily(9);
  screens().PickWeapon(1);
  screens().Complete();
  auto* monster = Spawn(1);
  // Two of the three possible rewards are collected; the win grants what was picked up, not the
  // full three.
  game().DailyChallengeModel->PickUpCommonReward(51, 2);
  StepSeconds(static_cast<float>(flow().Model->AllWaveList[0].Time) + 0.5f);
  EXPECT_TRUE(Shown("Collect goods"));
  EXPECT_EQ(state(), InGameState::Win);
  EXPECT_FALSE(monster->Cleared) << "a daily win leaves the monsters on the field";
  // The result lists the reward as equipment, one entry of 101 per piece, while the daily record
  // keeps the original id 51 with its count.
  EXPECT_EQ(game().ResultModel->FinishRewardData->RewardEquipments, (std::vector<int>{101, 101}));
  EXPECT_EQ(bridge().DailyRecords, (std::vector<framework::RewardData>{{51, 2}}));
}

TEST_F(RunFlow, ATakePhaseAskedWhileTheDailyRewardIsCollectedDoesNotRefuseTheWin) {
  bridge().DailyLevels[1] = {framework::DailyChallengeType::Coin, {{1, 100}}};
  EnterDaily(1);
  screens().PickWeapon(1);
  screens().Complete();
  // Keeps the collection screen open until the test completes it, which leaves a gap for the take
  // phase to be asked for.
  screens().HoldCollection = true;
  Spawn(10, MonsterType::Boss)->Kill();
  StepSeconds(0.6f);
  ASSERT_TRUE(Shown("Collect coins"));
  game().Model->AddUpgradeNum(1);  // a level-up from the last crystals
  game().ChangeToTakeState();
  // The request is dropped. Entering Take here would leave Playing, the state from which the
  // pending win is reached.
  EXPECT_EQ(state(), InGameState::Playing);
  EXPECT_TRUE(screens().Complete());
  EXPECT_EQ(state(), InGameState::Win);
  EXPECT_EQ(game().Model->UpgradeNum.Value(), 1) << "the counter waits; no screen opens after the end";
}

TEST_F(RunFlow, TrialPlayUsesItsSetupAndAnyBossWinsWithoutAReward) {
  const int coinsBefore = Coins();
  EnterTrial(framework::CharacterName::Ranger);
  EXPECT_EQ(battle::InGameStatic::ChapterNum(), 1);
  EXPECT_EQ(game().Model->CrystalNum.Value(), 0);
  EXPECT_EQ(hero().Weapons, (std::vector<int>{2, 14}));
  EXPECT_EQ(battle::AttGroup::Require().OutAttack, 30);
  EXPECT_TRUE(Shown("TrialEnter"));
  EXPECT_FALSE(Shown("WeaponSelected"));
  EXPECT_EQ(state(), InGameState::Standby);
  screens().Complete();
  EXPECT_EQ(state(), InGameState::Playing);
  StepSeconds(static_cast<float>(flow().Model->AllWaveList[0].Time) + 3);
  EXPECT_EQ(WaveIndex(), 0);
  EXPECT_EQ(flow().Model->RemainTime(), 0);
  EXPECT_EQ(state(), InGameState::Playing) << "a trial wave goes on past its time";
  // There is no jump to the last wave here: in a trial the boss wins even in the first one.
  Spawn(10, MonsterType::Boss)->Kill();
  EXPECT_EQ(state(), InGameState::Win);
  EXPECT_EQ(Coins(), coinsBefore);
  EXPECT_TRUE(bridge().Claimed.empty());
  EXPECT_EQ(bridge().PassLevelCalls, 0);
}

}  // namespace
