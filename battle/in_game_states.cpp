/*
 * Carries out what each phase of a battle starts with: the hero, companions, fight flow, screens
 * and static run flags are set on entry. The take phase works as a chain in which each screen's
 * callback asks for the next entry. Win and Failed store a reward in the result model, grant it
 * through one shared method, and show their screen after a delay if the state still holds.
 */
#include "battle/in_game_states.h"

#include "battle/att_group.h"
#include "battle/battle_allies.h"
#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/battle_screens.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_controls.h"
#include "battle/game_mode_delegate.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_controls.h"
#include "battle/in_game_crystal_control.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_static.h"
#include "engine/time.h"
#include "framework/app.h"
#include "framework/job_utils.h"
#include "framework/scene_manager.h"

namespace battle {

namespace {

// Free shop refreshes from the hero's active special actions of type 112; without any the shop
// keeps its count.
void RefreshFreeShopRefreshes(InGame& context) {
  AttGroup* group = AttGroup::Instance();
  if (!group) return;
  // An empty list is told apart from a sum of 0: without active actions the old count stays.
  // Otherwise the sum replaces it rather than adding to it, so 1 left over and a sum of 2 give 2.
  if (group->ActionGroup.GetActiveTypeItems(112).empty()) return;
  context.ShopModel->FreeRefreshTime = group->ActionGroup.SumActiveEffectNum(112);
}

}  // namespace

void InGameStandbyState::begin() {
  // Cut is noted in advance and stands until Win or Failed overwrites it, so a battle that stops
  // midway is already recorded correctly. Wave index 0 is stored as wave 1.
  InGameStatic::NoteBattleEnd(InGameStatic::BattleEnd::Cut);
  InGameStatic::NoteWaveReached(0);
  framework::App& app = framework::App::Instance();
  app.LevelModel().PlusTodayLevelCount();
  app.LevelModel().ResetReviveUseAD();
  BattleBridge::Current().PlusLevelTime();
  // Considered only when the previous scene was not the home. The level time is reset in the ad's
  // callback, whatever result it reports.
  if (!framework::SceneManager::PreviousIsHome() && BattleBridge::Current().NeedNextLevelShowIntersistal()) {
    BattleBridge::Current().ShowInterstitialAds("StartLevel", [](bool) { BattleBridge::Current().ResetLevelTime(); });
  }
  BattleBridge::Current().BeginStage(InGameStatic::MonsterChapterID());
  _context->Strategy().GameStandbyHandle(*_context);
  // Companions stay off until Playing switches them on.
  _context->Allies->SetDeputyEnabled(false);
  _context->GetController<InGameStateControl>()->setEnabled(true);
  _context->Player->ResetHPFull();
}

void InGamePlayingState::begin() {
  _context->Player->EnterMoving();
  _context->FightFlow->SetState(FightFlowState::Working);
  InGameStatic::SetGameEnterPlaying();
  // Clears the Failed result a lost run left behind, just as the bullets enabled below undo what
  // Failed switched off.
  InGameStatic::SetGameResult(InGameStatic::GameResult::Unknown);
  InGameStatic::NoteBattleEnd(InGameStatic::BattleEnd::Cut);  // a revived run plays on
  _context->Screens->TryShowTutorial(framework::InGameTutorialPos::Input, nullptr);
  _context->GetController<InGameStateControl>()->setEnabled(true);
  _context->GetController<InGameCrystalControl>()->setEnabled(true);
  _context->Player->SetBulletsEnabled(true);
  _context->Allies->SetDeputyEnabled(true);
}

void InGameTakeState::begin() {
  // Done before the queue starts, since the shop is its first entry, and only on entry, so
  // returning from a screen does not refill the refreshes.
  RefreshFreeShopRefreshes(*_context);
  InGameStatic::SetGameExitPlaying();
  _context->FightFlow->SetState(FightFlowState::Pause);
  _context->Player->EnterStop();
  HandleTakeFlow();
}

// Serves one entry per call and reads the model afresh each time, so work added while a screen was
// open is picked up too. With the shop flagged, two boxes and one level-up, the calls serve shop,
// box, box, level-up, and the fifth ends the phase.
void InGameTakeState::HandleTakeFlow() {
  InGame& context = *_context;
  // A screen that reports after the run has left the take phase changes nothing.
  if (context.CurrentState() != InGameState::Take) return;
  auto next = [this] { HandleTakeFlow(); };
  InGameModel& model = *context.Model;
  if (model.NeedOpenShop) {
    // Each branch clears its flag or uses up its count before opening the screen; otherwise the
    // callback would find the same entry again and never get past it.
    model.NeedOpenShop = false;
    context.Screens->ShowShop(next);
  } else if (model.OwnBoxNum.Value() > 0) {
    model.ConsumeBox();
    context.GetController<InGameBoxOpenHandle>()->HandleOpenBox(next);
  } else if (model.OwnADBoxNum.Value() > 0) {
    model.ConsumeADBoxNum();
    context.FightFlow->GetController<FightFlowADBoxControl>()->HandleOpenADBox(next);
  } else if (model.UpgradeNum.Value() > 0) {
    model.ConsumeUpgradeNum();
    context.Screens->ShowIntensify([next](const framework::AttEffectData& att) {
      // The chosen attribute takes effect before the queue moves on, so the following entries
      // already see it.
      if (AttGroup* group = AttGroup::Instance()) group->DoEffect(att);
      next();
    });
  } else if (model.NeedHelpDeputy) {
    model.NeedHelpDeputy = false;
    context.Screens->ShowCallCharacterHelp(model.HelpDeputyData, [&context, next](bool taken) {
      context.Allies->SelectedCharacterCompleted(taken);
      next();
    });
  } else {
    context.CompletedIntensify();
  }
}

void InGamePauseState::begin() {
  engine::Time::setTimeScale(0);
  InGameStatic::SetGameExitPlaying();
  _context->Screens->SetPauseVisible(true);
}

void InGamePauseState::end() {
  _context->Screens->SetPauseVisible(false);
  // Returns to normal speed, not to whatever scale was set before the pause.
  engine::Time::setTimeScale(1);
}

void InGameWinState::begin() {
  InGame& context = *_context;
  context.FightFlow->SetState(FightFlowState::Finish);
  context.Player->EnterStop();
  InGameStatic::SetGameExitPlaying();
  InGameStatic::SetGameResult(InGameStatic::GameResult::Win);
  InGameStatic::NoteBattleEnd(InGameStatic::BattleEnd::Won);
  // The reward must be stored before the shared grant below reads it, and the strategy's win
  // handling runs between the two.
  context.ResultModel->SetGameFinishReward(
      context.Strategy().GetFinishWinReward(!InGameStatic::IsEnterExtraTime, context));
  context.StopMusic();
  if (InGameAudio* cues = InGameAudio::Instance()) cues->PlayGameWin();
  context.Strategy().GameWinHandle(context);
  HandleWinOrFailedStateCommon(context);
  BattleBridge::Current().CompletedStage(InGameStatic::MonsterChapterID());
  context.Allies->SetDeputyEnabled(false);
  // Only the normal mode clears the remaining monsters here.
  if (context.Strategy().Mode() == framework::GameMode::Normal) context.FightFlow->ClearAllMonster();
  // The state may change within the second, for instance by quitting, so it is checked again
  // before the screen opens.
  framework::JobUtils::Delay(1.0f, [&context] {
    if (context.CurrentState() == InGameState::Win) context.Screens->ShowWin();
  });
}

void InGameWinState::HandleWinOrFailedStateCommon(InGame& context) {
  // Without stored reward data nothing is granted.
  if (context.ResultModel->FinishRewardData) HandleFixedReward(*context.ResultModel->FinishRewardData);
}

// Coins and experience are skipped only at 0, while the blueprint needs a positive count.
// Equipment is claimed one piece per list entry, so an id listed twice is granted twice.
void InGameWinState::HandleFixedReward(const GameFinishRewardData& reward) {
  if (reward.Coin != 0) framework::App::Instance().CurrencyModel().AddCoin(reward.Coin, "PassLevel");
  if (reward.Exp != 0) BattleBridge::Current().AddPlayerExp(reward.Exp);
  if (reward.DrawingNum > 0) BattleBridge::Current().ClaimPassLevelReward({reward.DrawingID, reward.DrawingNum});
  for (int equipment : reward.RewardEquipments) BattleBridge::Current().ClaimPassLevelReward({equipment, 1});
  for (const framework::RewardData& data : reward.RewardDatas) BattleBridge::Current().ClaimPassLevelReward(data);
}

void InGameFailedState::begin() {
  InGame& context = *_context;
  InGameStatic::SetGameExitPlaying();
  InGameStatic::SetGameResult(InGameStatic::GameResult::Failed);
  InGameStatic::NoteBattleEnd(InGameStatic::BattleEnd::Lost);
  context.FightFlow->SetState(FightFlowState::Finish);
  context.Player->EnterStop();
  context.Player->StopBody();
  context.Allies->CagePlusDeadTime();
  context.StopMusic();
  const FightFlowModel& flow = *context.FightFlow->Model;
  // WaveIndex counts from 0: a loss in the third wave passes 3 here, while LevelFailedState below
  // receives the plain index 2.
  context.ResultModel->SetGameFinishReward(context.Strategy().GetFinishFailedReward(
      InGameStatic::ChapterNum(), flow.WaveIndex + 1, static_cast<int>(flow.AllWaveList.size()), context));
  InGameWinState::HandleWinOrFailedStateCommon(context);
  BattleBridge::Current().FailedStage(InGameStatic::MonsterChapterID());
  BattleBridge::Current().LevelFailedState(InGameStatic::MonsterChapterID(), flow.WaveIndex, context.Screens->ReviveTime());
  context.Player->SetBulletsEnabled(false);
  context.Allies->SetDeputyEnabled(false);
  framework::JobUtils::Delay(1.0f, [this, &context] {
    if (context.CurrentState() == InGameState::Failed) context.Screens->ShowRevive([this] { ReviveCancel(); });
  });
}

// The failure cue waits for the refusal, so it does not play while the revive is still on offer.
void InGameFailedState::ReviveCancel() {
  if (InGameAudio* cues = InGameAudio::Instance()) cues->PlayGameFailed();
  _context->Screens->ShowFailed();
}

void InGameQuitState::begin() {
  InGame& context = *_context;
  // Keeps a paused time scale of 0 from being carried into the home.
  engine::Time::setTimeScale(1);
  context.Player->EnterStop();
  context.FightFlow->SetState(FightFlowState::Finish);
  // The very first battle unlocks the first chapter whatever its result.
  if (BattleBridge::Current().UnlockChapterNumber() == 0) NormalGameModeDelegate::PassLevel();
  context.Player->DestroyJoystick();
  // Runs ahead of Reset() so that the strategy can still read the run's result and flags.
  context.Strategy().GameQuiteHandle(context);
  framework::App::Instance().BackHome();
  InGameStatic::Reset();
  // The element is still in use after BackHome() returns.
  context.Allies->ClearAllDeputy();
}

}  // namespace battle
