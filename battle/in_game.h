#pragma once
// InGame: the battle scene's central element. It owns the run's models, reaches the battle screens,
// the hero's side and the monsters' allies, and its state machine decides whether the run is being
// prepared, played, interrupted for choices, paused, won, lost or left.
//
// [SECTION] Collaborators   found among the scene's components when the element initialises; a
//                           battle without one of them runs on the base class's answers
// [SECTION] Entry points    through which the screens, controllers and the fight flow move the run
//
// Transitions (all others are refused by the state machine with its error log):
//   Standby -> Playing; Playing -> Take, Pause, Win, Failed; Pause -> Playing, Quit;
//   Take -> Playing; Failed -> Playing, Quit; Win -> Quit.
// Per frame: the bullets, then the playing screen and the top display.
#include <any>
#include <memory>

#include "battle/in_game_state.h"
#include "framework/generic_scene_element.h"

namespace battle {

class BattleAllies;
class BattleHero;
class BattleScreens;
class FightFlow;
class GameCamera;
class GameModeDelegate;
class InGameDailyChallengeModel;
class InGameModel;
class InGameIntensifyModel;
class InGamePropsModel;
class InGameResultModel;
class InGameWeaponModel;
struct GamePropsData;
class InGameShopModel;
struct GamePropsData;
struct WeaponData;

class InGame : public framework::GenericSceneElement<InGame, InGameState> {
 public:
  InGame();
  ~InGame() override;

  battle::FightFlow* FightFlow = nullptr;    // injected
  battle::GameCamera* GameCamera = nullptr;  // injected

  // [SECTION] Collaborators
  BattleHero* Player = nullptr;
  BattleScreens* Screens = nullptr;
  BattleAllies* Allies = nullptr;

  // The run's models, made by OnInit.
  std::unique_ptr<InGameModel> Model;
  std::unique_ptr<InGameShopModel> ShopModel;
  std::unique_ptr<InGameResultModel> ResultModel;
  std::unique_ptr<InGameDailyChallengeModel> DailyChallengeModel;
  std::unique_ptr<InGamePropsModel> PropsModel;
  // The level-up option pools.
  std::unique_ptr<InGameIntensifyModel> IntensifyModel;
  // The equipped weapons; the equipped-weapon provider shares its list while the element lives.
  std::unique_ptr<InGameWeaponModel> WeaponModel;

  void DeclareInjections(framework::ElementInjections& inject) override;

  // The run's strategy (the application's level model holds it).
  GameModeDelegate& Strategy() const { return *_strategy; }
  InGameState CurrentState() const { return StateModel().CurrentState(); }
  // A refused change (a pause tap once the run is won, say) is logged and changes nothing: the state
  // value never parts from the running state object, which the delayed steps of Win, Failed and
  // Take test before they show their screens.
  void SetState(InGameState state) { RequestState(state); }

  // [SECTION] Entry points
  // The starting weapon is chosen and equipped: the strategy decides what follows.
  void StartGame();
  void Revive();
  void WinGame();
  // Asks for the take phase. Once the fight has finished (the fight flow in Finish: won, lost, or
  // the daily challenge collecting its last reward) no take phase starts: the counters the caller
  // raised simply wait.
  void ChangeToTakeState();
  // The end of the take queue (or the daily challenge's first shop): back to Playing.
  void CompletedIntensify();
  void Continue();
  void Pause();
  // Equips a weapon: the hero's weapon control, the weapon model, then the props handler's
  // weapon-count actions.
  void AddNewWeapon(const WeaponData& weapon, int addIndex);
  void DropWeapon(int index);
  // Gives the hero a prop: the props model, its effects, then the hero's standing bonus and round
  // shot, then the props handler.
  void RewardProps(const GamePropsData& data);
  // The worn equipment's merged effects, then the equipment handler's run-start step.
  void InitOutEquipEffect();
  void PlayFirstStartAnim();
  void StopMusic();

  static constexpr const char* BattleMusic = "BattleBGM";  // the battle's music clip

 protected:
  void OnInit(const std::any& data) override;
  void Update() override;

 private:
  std::shared_ptr<GameModeDelegate> _strategy;
  std::unique_ptr<BattleHero> _noHero;
  std::unique_ptr<BattleScreens> _noScreens;
  std::unique_ptr<BattleAllies> _noAllies;
};

}  // namespace battle
