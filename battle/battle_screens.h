#pragma once
// BattleScreens: what the run flow asks of the battle screens (the HUD, the take-phase dialogs, the
// result and revive screens). The screens live above the battle; a component of the scene derives
// from this class and the in-game element finds it when it initialises. Every screen that takes a
// callback calls it once when the player is done with it; the take phase waits for it.
//
// The defaults answer as a battle without screens: nothing is shown, a callback that reports a
// choice is never called (the run waits), the revive offer is declined at once and the end-of-run
// collection completes at once.
#include <functional>

#include "framework/att_effect_data.h"
#include "framework/daily_challenge_type.h"
#include "framework/in_game_tutorial_pos.h"

namespace battle {

class InGameShopItem;
struct AuxiliaryCombatData;

class BattleScreens {
 public:
  using Callback = std::function<void()>;

  virtual ~BattleScreens() = default;

  // The per-frame steps of InGamePlayingUI and InGameTopDisplayUI.
  virtual void UpdatePlayingUI() {}
  virtual void UpdateTopDisplayUI() {}

  // InGameWeaponSelectedUI, shown in Standby: its OK button equips the chosen weapon
  // (InGame::AddNewWeapon(weapon, -1)) and calls InGame::StartGame.
  virtual void ShowWeaponSelected() {}
  // InGamePlayingUI.PlayTrialEnter.
  virtual void PlayTrialEnter(Callback onCompleted) { (void)onCompleted; }
  // InGameShopUI.Show: the wave shop; onCompleted when it is left.
  virtual void ShowShop(Callback onCompleted) { (void)onCompleted; }
  // The box of the take phase: InGameChooseBoxUI shown, InGameBoxFlyAnim.PlayFly, then the box's
  // prop presented (ShowSelected; the screen grants, doubles or recycles it) and hidden again.
  virtual void ShowChooseBox() {}
  virtual void PlayBoxFly(Callback onCompleted) { (void)onCompleted; }
  virtual void ShowSelectedBox(Callback closed) { (void)closed; }
  virtual void HideChooseBox() {}
  // InGameOpenADBoxUI.ShowSelected(item, onCompleted): the ad box's reward (never null); reports
  // (true, the item) when the player claims it, (false, null) when the player gives it up.
  virtual void ShowOpenADBox(InGameShopItem* item, std::function<void(bool claimed, InGameShopItem* item)> onCompleted) {
    (void)item, (void)onCompleted;
  }
  // InGameUpgradeIntensifyUI.ShowIntensify: reports the chosen option's attribute effect.
  virtual void ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) { (void)onCompleted; }
  // InGameCallCharacterHelpUI.ShowSelected: reports whether the companion was taken.
  virtual void ShowCallCharacterHelp(const AuxiliaryCombatData* data, std::function<void(bool)> onCompleted) {
    (void)data, (void)onCompleted;
  }
  // InGamePauseUI shown / hidden.
  virtual void SetPauseVisible(bool visible) { (void)visible; }
  // InGameWinUI and InGameFailedUI.
  virtual void ShowWin() {}
  virtual void ShowFailed() {}
  // InGamePlayerReviveUI.Show(onCancelRevive) and its ReviveTime (revives so far in this run).
  virtual void ShowRevive(Callback onCancelRevive) {
    if (onCancelRevive) onCancelRevive();
  }
  virtual int ReviveTime() const { return 0; }
  // InGameDailyChallengeUI shown and initialised with the challenge kind.
  virtual void InitDailyChallenge(framework::DailyChallengeType type) { (void)type; }
  // InGameTutorialUI.TryShowTutorial.
  virtual void TryShowTutorial(framework::InGameTutorialPos pos, Callback onCompleted) { (void)pos, (void)onCompleted; }
  // The daily win's collection: every coin pickup (coins true) or goods pickup on the map flies to
  // the hero (InGameAnimView.PlayGetAllStoneAnim); onCompleted when they have arrived.
  virtual void CollectAllStones(bool coins, Callback onCompleted) {
    (void)coins;
    if (onCompleted) onCompleted();
  }

  // ---- developer tools (the play-tester's battle tasks) ----
  // The dialogs the play-tester answers: those of the take phase, and the revive offer and the
  // defeat screen of a lost run.
  enum class DebugDialog {
    OpenADBox,          // InGameOpenADBoxUI
    CallCharacterHelp,  // InGameCallCharacterHelpUI
    ChooseBox,          // InGameChooseBoxUI
    UpgradeIntensify,   // InGameUpgradeIntensifyUI
    PlayerRevive,       // InGamePlayerReviveUI
    Failed,             // InGameFailedUI
  };
  // Whether the dialog's object has its own active flag set.
  virtual bool IsDialogActive(DebugDialog dialog) const {
    (void)dialog;
    return false;
  }
  // The dialog's own button: ClickLoseIt of the ad box and of the companion offer, ClickTake of the
  // box, TestClickStrip01 (the first choice) of the upgrade, ClickClose of the revive offer (declined)
  // and ClickOk of the defeat screen (the run ends for the home).
  virtual void ClickDialog(DebugDialog dialog) { (void)dialog; }
};

}  // namespace battle
