#pragma once
// The monsters' side that fights for the hero, put into the battle scene: the in-game element finds
// this component (battle::BattleAllies) and, once its own parts exist, this side adds the cage and
// companion controllers (with the companion model) to the in-game element and the tower and mine
// controllers to the fight flow. The run flow's calls then reach those controllers.
//
//   battle::BuildBattleScene([](battle::BattleSceneParts& parts) { enemies::AddAlliesSide(parts); });
#include "battle/battle_allies.h"
#include "engine/object.h"

namespace battle {
struct BattleSceneParts;
class FightFlow;
}  // namespace battle

namespace enemies {

class FightFlowMinesControl;
class FightFlowTowerControl;
class InGameCageController;
class InGameDeputyController;

class InGameAllies : public engine::Component, public battle::BattleAllies {
 public:
  void OnBattleInit(battle::InGame& game) override;

  void CagePlusDeadTime() override;
  void CageOnWaveStart() override;
  void CageOnWaveEnd() override;
  void SelectedCharacterCompleted(bool isSuccess) override;
  void SetDeputyEnabled(bool enabled) override;
  void DeputyOnWaveStart() override;
  void ClearAllDeputy() override;
  void UpdateTowers() override;

  // The controllers once the battle has initialised (null before).
  InGameCageController* Cage() const;
  InGameDeputyController* Deputies() const;
  FightFlowTowerControl* Towers() const;
  FightFlowMinesControl* Mines() const;

 private:
  engine::Ref<InGameCageController> _cage;
  engine::Ref<InGameDeputyController> _deputies;
  engine::Ref<FightFlowTowerControl> _towers;
  engine::Ref<FightFlowMinesControl> _mines;
};

// Registers the components of towers, mines, cages and companions for templates.
void RegisterAlliesComponents();

// An object "Allies" holding the side, in the scene being built.
InGameAllies* AddAlliesSide(battle::BattleSceneParts& parts);

}  // namespace enemies
