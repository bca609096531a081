#pragma once
// Deputy: a companion that fights beside the hero for a few waves after the hero frees it from a
// rescue cage. A scene element of its own, made from the template "Deputy" and one row of the
// companion table: weapons of the hero's kinds that shoot by themselves, a small walking state
// machine (stand, patrol near the hero, follow the hero) whose state the behaviour tree on the
// template chooses (deputy_bt_tasks.h), and the body of one of the heroes.
//
// Frame (only while the hero is in its Moving state, else the companion stands still): the weapons'
// step (each weapon, then the weapons placed on their slots again), the movement step, the facing.
//
//   Deputy                  the element; OnInit(row) builds the models, controllers, states,
//                           weapons and body, then loads the tree "trees/Deputy"
//   DeputyModel             waves left and the weapons list
//   DeputyActionModel       movement state (with its change event), stand timer, target near the hero
//   DeputyWeaponController  the companion's GameWeapons on the slots of its GameWeaponLocator
//   DeputyAIMove            velocity by movement state; back to Stand on arrival; the stand timer
//
// Template form: { "type": "Deputy", "animParent": "AnimParent" } with a dynamic Rigidbody2D, a
// child holding the GameWeaponLocator and { "type": "DeputyWeaponController" }, and
// { "type": "DeputyAIMove", "enabled": false, "moveSpeed": 100, "minFollowPlayerDis": 1.5 }.
#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/auxiliary_combat_data.h"
#include "battle/weapon_data.h"
#include "engine/math.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/generic_scene_element.h"
#include "framework/wrapper_data.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine
namespace battle {
class Monster;
}
namespace combat {
class GameWeapon;
class GameWeaponLocator;
class MainPlayer;
}  // namespace combat

namespace enemies {

enum class DeputyState { Null = 0, Working = 1, Disable = 2 };
enum class DeputyMoveState { Null = 0, Stand = 1, Patrol = 2, FollowPlayer = 3 };
std::string ToString(DeputyState state);
std::string ToString(DeputyMoveState state);

class DeputyModel : public framework::ElementModel {
 public:
  std::vector<const battle::WeaponData*> EquipWeapons;
  framework::WrapperData<int> RemainWaveNum{0};

  void AddEquipWeapon(const battle::WeaponData& data) { EquipWeapons.push_back(&data); }
  bool IsUseOutWaveNum() const { return RemainWaveNum.Value() <= 0; }
  void SetRemainWaveNum(int value) { RemainWaveNum.Value(value); }
  // One wave less, never below 0.
  void CutWaveNum() { RemainWaveNum.Value(std::max(0, RemainWaveNum.Value() - 1)); }
};

class DeputyActionModel : public framework::ElementModel {
 public:
  framework::Event<DeputyMoveState> OnMoveStateChange;
  engine::Ref<battle::Monster> TargetInCheckRange;
  DeputyMoveState MoveState = DeputyMoveState::Null;
  float StandTimer = 0;  // seconds standing without a monster in weapon range

  void SetTargetInCheckRange(battle::Monster* monster);
  // Stores the state; raises OnMoveStateChange when it differs from the previous one.
  void SetMoveState(DeputyMoveState state);
};

class Deputy;

class DeputyWeaponController : public framework::ElementBehavior<Deputy> {
 public:
  // The weapon template "Weapons/" + WeaponResources beside the companion (not parented), bound to
  // it with no hero owner; a row whose template is missing is logged and skipped.
  void AddWeapon(const battle::WeaponData& data);
  // Each weapon's step, then the weapons back on their slots (only while enabled).
  void EnableUpdate();
  bool HaveMonsterInWeaponAttackRange() const;
  // The weapons parented to the companion and the controller off (before the companion goes).
  void SetWeaponIn();
  void PlaceWeapons();
  const std::vector<combat::GameWeapon*>& Weapons() const { return _weapons; }

 protected:
  void OnInit() override;

 private:
  std::vector<combat::GameWeapon*> _weapons;
  combat::GameWeaponLocator* _locator = nullptr;
};

class DeputyAIMove : public framework::ElementBehavior<Deputy> {
 public:
  int _defaultMoveSpeed = 100;       // table units
  float _minFollowPlayerDis = 1.5f;  // world units
  engine::Vec2 _patrolTarget;
  float _trueMoveSpeed = 0;          // world units per second

  void EnableUpdate();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void HandleSub() override { Subscribe(); }
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

 private:
  void Subscribe();
  void OnMoveStateChange(DeputyMoveState state);
  framework::Event<DeputyMoveState>::Token _token = 0;
};

class Deputy : public framework::GenericSceneElement<Deputy, DeputyState> {
 public:
  static constexpr const char* TreeAsset = "trees/Deputy";

  combat::MainPlayer* Player = nullptr;  // injected
  engine::Animator* Animator = nullptr;
  DeputyModel* Model = nullptr;
  DeputyActionModel* ActionModel = nullptr;
  engine::Transform* Transform = nullptr;
  engine::Rigidbody2D* Rigidbody2D = nullptr;
  engine::Transform* AnimParent = nullptr;

  void DeclareInjections(framework::ElementInjections& inject) override;
  void OnWaveEnd() { Model->CutWaveNum(); }
  void EnterStandState();
  // The row the companion was made from (its WaveNum is the count it started with).
  const battle::AuxiliaryCombatData& Row() const { return _row; }
  engine::Vec2 Position() const;
  // The hero's position, or the companion's own without a hero.
  engine::Vec2 PlayerPosition() const;
  bool IsPlayerMoving() const;
  DeputyWeaponController* WeaponController() const { return _weapons; }
  DeputyAIMove* AIMove() const { return _move; }
  // Set when its count ran out and it plays its leaving animation.
  bool IsLeaving = false;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit(const std::any& data) override;
  void Update() override;

 private:
  void Face();
  battle::AuxiliaryCombatData _row;
  std::string _animParentPath = "AnimParent";
  DeputyWeaponController* _weapons = nullptr;
  DeputyAIMove* _move = nullptr;
};

class DeputyWorkingState : public framework::SKState<Deputy> {
 public:
  void begin() override;
};

class DeputyDisableState : public framework::SKState<Deputy> {};

}  // namespace enemies
