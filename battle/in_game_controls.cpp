/*
 * Turns events of the fight into changes of the run's state. Hero health at zero leads to Failed
 * or to the second wind, while the wave clock and monster deaths lead to the next wave or to a
 * win, depending on the game mode. The listeners are attached once and removed on disable. The
 * scene component at the end puts the root elements into their starting state.
 */
#include "battle/in_game_controls.h"

#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/battle_screens.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_controls.h"
#include "battle/game_mode_delegate.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "battle/monster_data.h"
#include "framework/job_utils.h"
#include "framework/ldebug.h"
#include "framework/scene_element_manager.h"

namespace battle {

// ---- InGameStateControl ----

void InGameStateControl::Subscribe() {
  if (!Context || !Context->Player || _token != 0 || !enabled()) return;
  // The health object is remembered so that OnDisable removes the listener from the same object it
  // was added to.
  _hp = Context->Player->CurrentHp();
  if (!_hp) return;
  _token = _hp->OnValueChange.Add([this](int oldValue, int newValue) { OnCurrentHpChange(oldValue, newValue); });
}

void InGameStateControl::OnDisable() {
  if (_hp && _token != 0) _hp->OnValueChange.Remove(_token);
  _token = 0;
  _hp = nullptr;
}

void InGameStateControl::OnCurrentHpChange(int, int newValue) {
  if (newValue > 0) return;
  AttGroup* group = AttGroup::Instance();
  if (group && group->IsFatalNotDead) {
    HandleFatalNotDead();
    return;
  }
  // Failed is reachable only from Playing, so a death reported after the run is won is refused and
  // logged.
  Context->SetState(InGameState::Failed);
}

void InGameStateControl::HandleFatalNotDead() {
  // The flag is cleared at once, not with the delayed heal, so one second wind answers a single
  // fatal change.
  AttGroup::Require().IsFatalNotDead = false;
  BattleHero* hero = Context->Player;
  // This is reached from inside the health value's own change event; waiting a frame keeps the
  // heal from changing that value while its listeners are still being called.
  framework::JobUtils::DelayNextFrame([hero] { hero->RecoverHP(1); });
}

// ---- InGameBoxOpenHandle ----

void InGameBoxOpenHandle::HandleOpenBox(std::function<void()> onCompleted) {
  BattleScreens* screens = Context->Screens;
  screens->ShowChooseBox();
  // Each step starts from the previous one's callback: fly, show the selected box, hide the
  // screen, then onCompleted. Hiding comes before onCompleted, so a caller that opens another box
  // from there does not have its new screen hidden.
  screens->PlayBoxFly([screens, onCompleted] {
    screens->ShowSelectedBox([screens, onCompleted] {
      screens->HideChooseBox();
      if (onCompleted) onCompleted();
    });
  });
}

// ---- InGameFinishControl ----

void InGameFinishControl::Subscribe() {
  if (_subscribed || !Context || !Context->FightFlow || !enabled()) return;
  FightFlow& flow = *Context->FightFlow;
  _timeToken = flow.Model->OnWaveTimeChange.Add([this](int time) { OnWaveTimeChange(time); });
  _deadToken = flow.MonsterModel->OnMonsterDead.Add([this](Monster* monster) { OnMonsterDead(monster); });
  _subscribed = true;
}

void InGameFinishControl::OnDisable() {
  if (!_subscribed || !Context || !Context->FightFlow) return;
  Context->FightFlow->Model->OnWaveTimeChange.Remove(_timeToken);
  Context->FightFlow->MonsterModel->OnMonsterDead.Remove(_deadToken);
  _subscribed = false;
}

void InGameFinishControl::OnWaveTimeChange(int) {
  // The clock reports every change of the wave time, and all but those with no time left are
  // dropped here.
  if (Context->FightFlow->Model->RemainTime() > 0) return;
  switch (Context->Strategy().Mode()) {
    case framework::GameMode::DailyChallenge:
      DailyWin();
      break;
    case framework::GameMode::Normal:
      NormalModeTimeout();
      break;
    case framework::GameMode::TrialPlay:
      break;  // the wave goes on until a boss dies
  }
}

void InGameFinishControl::NormalModeTimeout() {
  // On the last wave the timeout does nothing; the run is then won by a boss's death in
  // OnMonsterDead.
  if (!Context->FightFlow->Model->HaveNextWave()) return;
  // The wave must advance before the ad-building call below, which tests the new index: going from
  // 3 to 4 may place a building, going from 4 to 5 does not.
  Context->FightFlow->GetController<FightFlowWaveControl>()->ChangeNextWave();
  InGameShopNPCControl* shop = Context->GetController<InGameShopNPCControl>();
  if (BattleBridge::Current().IsAutoShowShop()) {
    shop->AutoShowShop();
  } else {
    shop->GenerateShopNPC();
  }
  Context->GetController<InGameADBuildControl>()->WaveChangeTrySpawn();
}

void InGameFinishControl::OnMonsterDead(Monster* monster) {
  // A monster without data counts as an ordinary one.
  const bool isBoss = monster && monster->Data && monster->Data->IsBoss();
  switch (Context->Strategy().Mode()) {
    case framework::GameMode::Normal:
      // A boss killed while further waves remain does not end a normal run.
      if (!Context->FightFlow->Model->HaveNextWave() && isBoss) Context->WinGame();
      break;
    case framework::GameMode::DailyChallenge:
      if (isBoss) DailyWin();
      break;
    case framework::GameMode::TrialPlay:
      if (isBoss) Context->WinGame();
      break;
  }
}

void InGameFinishControl::DailyWin() {
  // The timeout and the boss's death may both arrive: the run is won once.
  if (_dailyWinStarted) return;
  _dailyWinStarted = true;
  InGame* context = Context;
  // Finish is set before the pickups are collected, since ChangeToTakeState starts no take phase
  // from then on; a box or level gained during the collection cannot interrupt the win.
  context->FightFlow->SetState(FightFlowState::Finish);
  context->Player->EnterStop();
  auto win = [context] { context->WinGame(); };
  if (context->DailyChallengeModel->Type() == framework::DailyChallengeType::Coin) {
    // The coin challenge waits half a second before collecting; in both branches WinGame runs only
    // as the collection's completion callback.
    framework::JobUtils::Delay(0.5f, [context, win] { context->Screens->CollectAllStones(true, win); });
  } else {
    context->Screens->CollectAllStones(false, win);
  }
}

// ---- InGameScene ----

void InGameScene::Start() {
  auto& registry = framework::SceneElementManager::Instance();
  InGame* inGame = registry.Resolve<InGame>();
  FightFlow* flow = registry.Resolve<FightFlow>();
  if (!inGame || !flow) {
    framework::LDebug::LogError("InGameScene", "The battle scene lacks its in-game element or fight flow");
    return;
  }
  inGame->SetState(InGameState::Standby);
  inGame->Player->EnterStandby();
  flow->SetState(FightFlowState::Standby);
}

}  // namespace battle
