#pragma once
// BattleAllies: what the run flow asks of the monsters' side that fights for the hero: the rescue
// cage (InGameCageController), the companions (InGameDeputyController) and the towers and mines
// (FightFlowTowerControl). Those live above the battle; a component of the scene derives from this
// class and the in-game element finds it when it initialises.
//
// The defaults answer as a battle without cages, companions or towers.
namespace battle {

struct AuxiliaryCombatData;
class InGame;

class BattleAllies {
 public:
  virtual ~BattleAllies() = default;

  // The in-game element has made its models and controllers (the fight flow is initialised too):
  // the allies add their controllers to both elements.
  virtual void OnBattleInit(InGame& game) { (void)game; }

  // InGameCageController.
  virtual void CagePlusDeadTime() {}
  virtual void CageOnWaveStart() {}
  virtual void CageOnWaveEnd() {}
  virtual void SelectedCharacterCompleted(bool isSuccess) { (void)isSuccess; }
  // InGameDeputyController: enabled in Playing, disabled in Standby, Win and Failed.
  virtual void SetDeputyEnabled(bool enabled) { (void)enabled; }
  virtual void DeputyOnWaveStart() {}
  virtual void ClearAllDeputy() {}
  // FightFlowTowerControl's per-frame step.
  virtual void UpdateTowers() {}
};

}  // namespace battle
