/*
 * Attaches the cage, deputy, tower and mine controllers to a battle and passes the battle's calls
 * on to them. OnBattleInit has to come first, since it makes the controllers and stores references
 * to them. Until then, or once a controller is gone, the forwarding methods do nothing. The
 * registration at the end ties type names to component classes, so it must run before a template
 * naming one of them is instantiated.
 */
#include "enemies/in_game_allies.h"

#include "battle/battle_scene.h"
#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "engine/templates.h"
#include "framework/animation_completed_helper.h"
#include "enemies/deputy.h"
#include "enemies/engineering_objects.h"
#include "enemies/fight_flow_tower_control.h"
#include "enemies/in_game_cage_controller.h"
#include "enemies/monster_components.h"

namespace enemies {

namespace {

// The component of class C on the object (added when the object has none), added to the container.
template <class C, class Element>
C* AddTo(Element& element) {
  // Reusing a component already on the object keeps a repeated init from putting a second
  // controller beside it.
  C* controller = element.gameObject()->template GetComponent<C>();
  if (!controller) controller = element.gameObject()->template AddComponent<C>();
  element.Controllers().Add(controller);
  return controller;
}

}  // namespace

InGameCageController* InGameAllies::Cage() const { return _cage.Get(); }
InGameDeputyController* InGameAllies::Deputies() const { return _deputies.Get(); }
FightFlowTowerControl* InGameAllies::Towers() const { return _towers.Get(); }
FightFlowMinesControl* InGameAllies::Mines() const { return _mines.Get(); }

void InGameAllies::OnBattleInit(battle::InGame& game) {
  // Added only when absent, so an existing model keeps its contents.
  if (!game.Models().Contains<InGameDeputyModel>()) game.Models().AddNew<InGameDeputyModel>();
  _cage = AddTo<InGameCageController>(game);
  _deputies = AddTo<InGameDeputyController>(game);
  // Made only while the run is playing (the Playing state switches it on).
  _deputies->Deactivate();
  // Without an initialised flow the tower and mine references stay empty, and UpdateTowers quietly
  // does nothing.
  if (battle::FightFlow* flow = game.FightFlow; flow && flow->IsElementInited()) {
    _towers = AddTo<FightFlowTowerControl>(*flow);
    _mines = AddTo<FightFlowMinesControl>(*flow);
  }
}

void InGameAllies::CagePlusDeadTime() {
  if (InGameCageController* cage = Cage()) cage->PlusDeadTime();
}
void InGameAllies::CageOnWaveStart() {
  if (InGameCageController* cage = Cage()) cage->OnWaveStart();
}
void InGameAllies::CageOnWaveEnd() {
  if (InGameCageController* cage = Cage()) cage->OnWaveEnd();
}
void InGameAllies::SelectedCharacterCompleted(bool isSuccess) {
  if (InGameCageController* cage = Cage()) cage->SelectedCharacterCompleted(isSuccess);
}
void InGameAllies::SetDeputyEnabled(bool enabled) {
  if (InGameDeputyController* deputies = Deputies()) enabled ? deputies->Activate() : deputies->Deactivate();
}
void InGameAllies::DeputyOnWaveStart() {
  if (InGameDeputyController* deputies = Deputies()) deputies->OnWaveStart();
}
void InGameAllies::ClearAllDeputy() {
  if (InGameDeputyController* deputies = Deputies()) deputies->ClearAllDeputy();
}
// Towers advance only through this call. Mines have no counterpart because their timers drive
// them.
void InGameAllies::UpdateTowers() {
  if (FightFlowTowerControl* towers = Towers()) towers->EnableUpdate();
}

void RegisterAlliesComponents() {
  using engine::ComponentRegistry;
  // Tested on its own, ahead of the early return below, so that it is registered even when the
  // block after it is skipped.
  if (!ComponentRegistry::Has("AnimationCompletedHelper"))
    ComponentRegistry::Register<framework::AnimationCompletedHelper>("AnimationCompletedHelper");
  // ShootTower stands for the whole block: a second call stops here. Registering that name
  // elsewhere beforehand would leave all the types below unregistered.
  if (ComponentRegistry::Has("ShootTower")) return;
  ComponentRegistry::Register<ShootTower>("ShootTower");
  ComponentRegistry::Register<CircleRangeTower>("CircleRangeTower");
  ComponentRegistry::Register<MedicalTower>("MedicalTower");
  ComponentRegistry::Register<HaloTower>("HaloTower");
  ComponentRegistry::Register<CircleMoveObj>("CircleMoveObj");
  ComponentRegistry::Register<CageTarget>("CageTarget");
  ComponentRegistry::Register<CageTargetAnim>("CageTargetAnim");
  ComponentRegistry::Register<Deputy>("Deputy");
  ComponentRegistry::Register<DeputyWeaponController>("DeputyWeaponController");
  ComponentRegistry::Register<DeputyAIMove>("DeputyAIMove");
}

InGameAllies* AddAlliesSide(battle::BattleSceneParts& parts) {
  (void)parts;
  // Monster component types are registered before the object is made. The returned component
  // belongs to the new Allies object and holds no controllers until OnBattleInit.
  RegisterMonsterComponents();
  return engine::GameObject::Create("Allies")->AddComponent<InGameAllies>();
}

}  // namespace enemies
