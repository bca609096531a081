#pragma once
// FightFlow: the battle scene's second root element. It owns the chapter's waves and the one-second
// wave clock, advances the waves, ends the run when a wave runs out or a boss dies (through the
// in-game element's finish control), and steps, once per frame, the time control, the towers and,
// while it works, every alive monster. The in-game element's states drive its states: Playing
// makes it work, the take phase pauses it, winning, failing and quitting finish it.
//
// Frame order: the time control's step; the monster generator's step; the spawn square onto the
// hero (while the spawner is enabled); the towers' step; while Working, every alive monster by
// index, the count read again at every step (a monster dying during the loop leaves the list).
#include <any>
#include <memory>

#include "battle/fight_flow_model.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/fight_flow_monster_pipeline_model.h"
#include "framework/generic_scene_element.h"

namespace battle {

class FightFlowADModel;
class InGame;

class FightFlow : public framework::GenericSceneElement<FightFlow, FightFlowState> {
 public:
  float SpwanRadius = 7.5f;  // ring radius of the uniform pipelines around the hero

  battle::InGame* InGame = nullptr;  // injected

  FightFlowModel* Model = nullptr;
  FightFlowMonsterPipelineModel* PipelineModel = nullptr;
  FightFlowADModel* ADModel = nullptr;
  FightFlowMonsterModel* MonsterModel = nullptr;

  void DeclareInjections(framework::ElementInjections& inject) override;

  // Every alive monster's rigid body to zero velocity.
  void FreezeAllMonster();
  // Every alive monster's ClearDead (no death event, no kill counted), in list order, then the
  // list emptied: the field cleared when a normal run is won (FightFlowMonsterSpawner.ClearAllMonster).
  void ClearAllMonster();
  FightFlowState CurrentState() const { return StateModel().CurrentState(); }
  void SetState(FightFlowState state) { StateModel().SetCurrentState(state); }

 protected:
  void OnInit(const std::any& data) override;
  void Update() override;
};

}  // namespace battle
