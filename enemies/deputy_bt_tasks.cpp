/*
 * Connects the behaviour tree to the companion on the same object. Conditionals read its distance,
 * weapons, movement state and stand timer; actions write the target or the movement state into its
 * action model. No task moves the companion itself: the movement controller acts on the stored
 * state in its own step.
 */
#include "enemies/deputy_bt_tasks.h"

#include <nlohmann/json.hpp>

#include "battle/monster.h"
#include "battle/target_finder.h"
#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/random.h"

namespace enemies {

using engine::bt::TaskStatus;

namespace {

// A movement state by its name or number in a tree node; the fallback for anything else (logged).
DeputyMoveState ReadMoveState(const nlohmann::json& node, const char* key, DeputyMoveState fallback) {
  // A missing key gives the fallback silently; a bad value is logged first. The number 2 gives
  // Patrol, while 7, 2.0 or "patrol" are rejected, since names are case-sensitive. A new state
  // must be added to both the upper bound and the name list.
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (it->is_number_integer()) {
    const int v = it->get<int>();
    if (v >= 0 && v <= 3) return static_cast<DeputyMoveState>(v);
  } else if (it->is_string()) {
    for (DeputyMoveState s : {DeputyMoveState::Null, DeputyMoveState::Stand, DeputyMoveState::Patrol,
                              DeputyMoveState::FollowPlayer})
      if (ToString(s) == it->get<std::string>()) return s;
  }
  engine::Console::Error(std::string("Companion tree: bad ") + key + " " + engine::JsonPreview(*it));
  return fallback;
}

}  // namespace

// Context stays null when the object has no Deputy, so each action that uses it must check it.
void BaseDeputyAction::OnAwake() {
  Tree = Owner();
  Context = gameObject() ? gameObject()->GetComponent<Deputy>() : nullptr;
  Action::OnAwake();
}

void BaseDeputyConditional::OnAwake() {
  Tree = Owner();
  Context = gameObject() ? gameObject()->GetComponent<Deputy>() : nullptr;
  Conditional::OnAwake();
}

// This test lets every Check() use Context without a null check of its own; models and controllers
// still need theirs.
TaskStatus BaseDeputyConditional::OnUpdate() { return IsInit() ? Check() : TaskStatus::Running; }

// The search is centred on the hero, not the companion. On failure the target stored earlier stays
// in the action model.
TaskStatus BT_CheckTarget::OnUpdate() {
  if (!Context || !Context->ActionModel) return TaskStatus::Failure;
  battle::Monster* monster =
      battle::TargetFinder::FindMonster(Context->PlayerPosition(), BaseDeputyConditional::MaxDisToPlayer);
  if (!monster) return TaskStatus::Failure;
  Context->ActionModel->SetTargetInCheckRange(monster);
  return TaskStatus::Success;
}

void BT_SetMoveState::Deserialize(const nlohmann::json& node) { State = ReadMoveState(node, "State", State); }

// Succeeds even without a companion, so a missing one does not fail the branch here.
TaskStatus BT_SetMoveState::OnUpdate() {
  if (Context && Context->ActionModel) Context->ActionModel->SetMoveState(State);
  return TaskStatus::Success;
}

TaskStatus BT_HaveTargetInWeaponRange::Check() {
  DeputyWeaponController* weapons = Context->WeaponController();
  return weapons && weapons->HaveMonsterInWeaponAttackRange() ? TaskStatus::Success : TaskStatus::Failure;
}

// Compares squares to avoid a root: the limit is 2.4 * 2.4 = 5.76. An offset of (2, 1.5) gives
// 6.25 and counts as far; exactly 2.4 does not.
TaskStatus BT_IsFarToPlayer::Check() {
  const float d2 = (Context->Position() - Context->PlayerPosition()).SqrLength();
  return d2 > MaxDisToPlayer * MaxDisToPlayer ? TaskStatus::Success : TaskStatus::Failure;
}

void BT_IsMoveType::Deserialize(const nlohmann::json& node) { MoveState = ReadMoveState(node, "MoveState", MoveState); }

TaskStatus BT_IsMoveType::Check() {
  return Context->ActionModel && Context->ActionModel->MoveState == MoveState ? TaskStatus::Success
                                                                                : TaskStatus::Failure;
}

void BT_IsStandLongNeedPatrol::Deserialize(const nlohmann::json& node) {
  MinRandomDuration = engine::JsonValue(node, "MinRandomDuration", MinRandomDuration);
  MaxRandomDuration = engine::JsonValue(node, "MaxRandomDuration", MaxRandomDuration);
}

// With the default range of 3 to 5 and a timer at 4, a draw of 3.5 succeeds and 4.5 fails. Since
// each evaluation draws again, frequent evaluation makes patrols start sooner after 3 seconds than
// a single draw would.
TaskStatus BT_IsStandLongNeedPatrol::Check() {
  const float duration = engine::Random::Range(MinRandomDuration, MaxRandomDuration);
  return Context->ActionModel && duration <= Context->ActionModel->StandTimer ? TaskStatus::Success
                                                                               : TaskStatus::Failure;
}

// The registered strings are the task names a tree file must use, so a new task needs an entry
// here before a tree can name it.
const engine::bt::TaskFactory& DeputyTaskFactory() {
  static const engine::bt::TaskFactory factory = [] {
    engine::bt::TaskFactory f;
    f.Register<BT_CheckTarget>("BT_CheckTarget");
    f.Register<BT_DoFollowPlayer>("BT_DoFollowPlayer");
    f.Register<BT_SetMoveState>("BT_SetMoveState");
    f.Register<BT_HaveTargetInWeaponRange>("BT_HaveTargetInWeaponRange");
    f.Register<BT_IsFarToPlayer>("BT_IsFarToPlayer");
    f.Register<BT_IsMoveType>("BT_IsMoveType");
    f.Register<BT_IsStandLongNeedPatrol>("BT_IsStandLongNeedPatrol");
    return f;
  }();
  return factory;
}

}  // namespace enemies
