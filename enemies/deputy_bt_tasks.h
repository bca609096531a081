#pragma once
// The companion's behaviour-tree tasks: the tree "trees/Deputy" on the companion's object chooses
// its movement state with them (Patrol after standing long enough, FollowPlayer when far from the
// hero); the movement controller returns it to Stand on arrival.
//
//   BT_CheckTarget              action: the nearest monster within 2.4 of the hero; success when found
//   BT_DoFollowPlayer           action: always success
//   BT_SetMoveState             action: sets "State" ("Stand", "Patrol", "FollowPlayer"); success
//   BT_HaveTargetInWeaponRange  conditional: a companion weapon has a target this frame
//   BT_IsFarToPlayer            conditional: farther than 2.4 from the hero
//   BT_IsMoveType               conditional: the movement state is "MoveState"
//   BT_IsStandLongNeedPatrol    conditional: a duration drawn from [MinRandomDuration,
//                               MaxRandomDuration] at each evaluation is at most the stand timer
// Conditionals report Running until their wake-up step has found the companion.
#include <nlohmann/json_fwd.hpp>

#include "engine/bt/behavior_tree.h"
#include "enemies/deputy.h"

namespace enemies {

class BaseDeputyAction : public engine::bt::Action {
 public:
  engine::bt::BehaviorTree* Tree = nullptr;
  Deputy* Context = nullptr;
  bool IsInit() const { return Context != nullptr; }
  void OnAwake() override;
};

class BaseDeputyConditional : public engine::bt::Conditional {
 public:
  static constexpr float MaxDisToPlayer = 2.4f;  // world units
  engine::bt::BehaviorTree* Tree = nullptr;
  Deputy* Context = nullptr;
  bool IsInit() const { return Context != nullptr; }
  void OnAwake() override;
  // Running while not initialised, else Check().
  engine::bt::TaskStatus OnUpdate() final;

 protected:
  virtual engine::bt::TaskStatus Check() = 0;
};

class BT_CheckTarget : public BaseDeputyAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

class BT_DoFollowPlayer : public BaseDeputyAction {
 public:
  engine::bt::TaskStatus OnUpdate() override { return engine::bt::TaskStatus::Success; }
};

class BT_SetMoveState : public BaseDeputyAction {
 public:
  DeputyMoveState State = DeputyMoveState::Stand;
  engine::bt::TaskStatus OnUpdate() override;
  void Deserialize(const nlohmann::json& node) override;
};

class BT_HaveTargetInWeaponRange : public BaseDeputyConditional {
 protected:
  engine::bt::TaskStatus Check() override;
};

class BT_IsFarToPlayer : public BaseDeputyConditional {
 protected:
  engine::bt::TaskStatus Check() override;
};

class BT_IsMoveType : public BaseDeputyConditional {
 public:
  DeputyMoveState MoveState = DeputyMoveState::Stand;
  void Deserialize(const nlohmann::json& node) override;

 protected:
  engine::bt::TaskStatus Check() override;
};

class BT_IsStandLongNeedPatrol : public BaseDeputyConditional {
 public:
  float MinRandomDuration = 3;  // seconds
  float MaxRandomDuration = 5;
  void Deserialize(const nlohmann::json& node) override;

 protected:
  engine::bt::TaskStatus Check() override;
};

// The factory of these tasks (built once, read-only afterwards).
const engine::bt::TaskFactory& DeputyTaskFactory();

}  // namespace enemies
