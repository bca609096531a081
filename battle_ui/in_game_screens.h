#pragma once
// InGameScreens: the battle screens as the run flow sees them (battle::BattleScreens). It builds
// the battle canvas from the screen templates under assets/ui/battle/, registers each screen with
// the in-game element's views (in the element's view order) once the element is initialised, keeps
// the HUD active, and turns the run flow's requests into the screens' own operations.
//
//   battle::BuildBattleScene([](battle::BattleSceneParts& parts) { battle_ui::AddBattleScreens(parts); });
//
// The canvas "BattleCanvas" scales the 1080 x 1920 reference canvas to the screen (fitting the
// width on phones, the height on tablets); every screen keeps its content inside the safe area.
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_screens.h"
#include "engine/object.h"

namespace battle {
class InGame;
class InGameShopItem;
struct BattleSceneParts;
}  // namespace battle

namespace battle_ui {

class InGameChooseBoxUI;
class InGamePlayingUI;
class InGameTopDisplayUI;

class InGameScreens : public engine::Component, public battle::BattleScreens {
 public:
  // The screens' template names, drawn in this order (later ones on top).
  static const std::vector<std::string>& ScreenTemplates();

  // The element the screens serve; the views register with it once it is initialised.
  void SetGame(battle::InGame* game) { _game = game; }
  battle::InGame* Game() const { return _game; }
  // Registers the views when the element is initialised and they are not yet; true when bound.
  bool EnsureBound();
  engine::GameObject* Canvas() const { return _canvas.Get(); }

  // ---- battle::BattleScreens ----
  void UpdatePlayingUI() override;
  void UpdateTopDisplayUI() override;
  void ShowWeaponSelected() override;
  void PlayTrialEnter(Callback onCompleted) override;
  void ShowShop(Callback onCompleted) override;
  void ShowChooseBox() override;
  void PlayBoxFly(Callback onCompleted) override;
  void ShowSelectedBox(Callback closed) override;
  void HideChooseBox() override;
  void ShowOpenADBox(battle::InGameShopItem* item,
                     std::function<void(bool claimed, battle::InGameShopItem* item)> onCompleted) override;
  void ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) override;
  void ShowCallCharacterHelp(const battle::AuxiliaryCombatData* data, std::function<void(bool)> onCompleted) override;
  void SetPauseVisible(bool visible) override;
  void ShowWin() override;
  void ShowFailed() override;
  void ShowRevive(Callback onCancelRevive) override;
  int ReviveTime() const override;
  void InitDailyChallenge(framework::DailyChallengeType type) override;
  void TryShowTutorial(framework::InGameTutorialPos pos, Callback onCompleted) override;
  void CollectAllStones(bool coins, Callback onCompleted) override;
  // The play-tester's dialogs: the views' own active flags and buttons.
  bool IsDialogActive(DebugDialog dialog) const override;
  void ClickDialog(DebugDialog dialog) override;

  // Builds the canvas and the screens under it (the scene builder calls it).
  void Build();

  // The screen's bands (pixels) that the HUD's bars draw over, at the top and at the bottom: from
  // the screen's edge to the far edge of the farthest picture or text of the HUD on that half,
  // counting the ones that show only at times (the boss bar, the box counters).
  struct CoveredBands {
    float top = 0, bottom = 0;
  };
  CoveredBands MeasureHudBands() const;

 protected:
  void Start() override { EnsureBound(); }
  // Tells the battle camera which bands the HUD covers, so the hero is never followed under it.
  void LateUpdate() override;

 private:
  // The ad box's reward: a weapon or a prop the ad box may give; null when nothing is left.

  battle::InGame* _game = nullptr;
  engine::Ref<engine::GameObject> _canvas;
  bool _bound = false;
};

// Registers the battle screens' components with the template registry (and the framework's and the
// UI toolkit's). Safe to call more than once.
void RegisterBattleUIComponents();

// Adds the screens to a battle scene being built: the canvas with every screen, and the
// InGameScreens component the in-game element finds.
InGameScreens* AddBattleScreens(battle::BattleSceneParts& parts);

}  // namespace battle_ui
