#pragma once
// The play-tester's battle tasks: a behaviour tree (assets/trees/GameWorker.json, run by the
// engine's runtime) that answers the take-phase dialogs, declines the revive offer and leaves the
// defeat screen of a lost run, and steers the hero toward the nearest monster, and the component
// that carries the battle element to its tasks.
//
//   GameWorkerBehaviorTree      beside the runtime's tree component on the tree object: Context
//   BasePlayerWorkerAction      the base of the game's action tasks
//   BasePlayerWorkerConditional the base of the game's conditional tasks
//   BT_Is...UIActive            Success while that dialog's object has its own active flag set
//   BT_Handle...                the dialog's own button, then Success
//   BT_FollowToMonster          the hero's input axes toward the nearest monster
#include <string>

#include "battle/battle_screens.h"
#include "engine/bt/behavior_tree.h"
#include "engine/object.h"

namespace battle {
class InGame;
}

namespace tools {

class GameWorkerBehaviorTree : public engine::Component {
 public:
  static constexpr const char* TreeAsset = "trees/GameWorker";

  // The battle element the tasks act on (none while no battle is played).
  battle::InGame* Context() const;
  void SetContext(battle::InGame* inGame);

  // The game's task types by name, for the runtime's loader.
  static const engine::bt::TaskFactory& Factory();
  // Builds the tree asset on the runtime's tree component of this object (adding one when none).
  bool LoadTree();

 private:
  engine::Ref<battle::InGame> _context;
};

// The battle element a task acts on, read each time from the GameWorkerBehaviorTree on the task's
// object (none while no battle is played).
battle::InGame* PlayerWorkerContext(const engine::bt::Task& task);

// What both task bases share: the runtime's tree on the same object, taken when the task wakes, and
// the battle element read through it.
template <class TaskBase>
class PlayerWorkerTask : public TaskBase {
 public:
  engine::bt::BehaviorTree* Tree() const { return _tree; }
  battle::InGame* Context() const { return PlayerWorkerContext(*this); }
  bool IsInit() const { return Context() != nullptr; }
  void OnAwake() override { _tree = this->Owner(); }

 private:
  engine::bt::BehaviorTree* _tree = nullptr;
};

class BasePlayerWorkerAction : public PlayerWorkerTask<engine::bt::Action> {};
class BasePlayerWorkerConditional : public PlayerWorkerTask<engine::bt::Conditional> {};

// ---- the dialogs: a test and an answer for each ----

using DebugDialog = battle::BattleScreens::DebugDialog;

// Success while the dialog's object has its own active flag set.
class DialogActiveConditional : public BasePlayerWorkerConditional {
 public:
  explicit DialogActiveConditional(DebugDialog dialog) : _dialog(dialog) {}
  engine::bt::TaskStatus OnUpdate() override;

 private:
  DebugDialog _dialog;
};

// Clicks the dialog's own button, then Success.
class DialogClickAction : public BasePlayerWorkerAction {
 public:
  explicit DialogClickAction(DebugDialog dialog) : _dialog(dialog) {}
  engine::bt::TaskStatus OnUpdate() override;

 private:
  DebugDialog _dialog;
};

// The task of one dialog, default-constructible for the loader.
template <class Task, DebugDialog Dialog>
class DialogTask : public Task {
 public:
  DialogTask() : Task(Dialog) {}
};

using BT_IsADBoxUIActive = DialogTask<DialogActiveConditional, DebugDialog::OpenADBox>;
using BT_IsCallCharacterHelpUIActive = DialogTask<DialogActiveConditional, DebugDialog::CallCharacterHelp>;
using BT_IsPlayerFindBoxUIActive = DialogTask<DialogActiveConditional, DebugDialog::ChooseBox>;
using BT_IsPlayerUpgradeUIActive = DialogTask<DialogActiveConditional, DebugDialog::UpgradeIntensify>;
using BT_HandleCloseADBoxUI = DialogTask<DialogClickAction, DebugDialog::OpenADBox>;
using BT_HandleCloseCallCharacterHelpUI = DialogTask<DialogClickAction, DebugDialog::CallCharacterHelp>;
using BT_HandlePlayerFindBox = DialogTask<DialogClickAction, DebugDialog::ChooseBox>;
using BT_HandlePlayerUpgrade = DialogTask<DialogClickAction, DebugDialog::UpgradeIntensify>;
using BT_IsPlayerReviveUIActive = DialogTask<DialogActiveConditional, DebugDialog::PlayerRevive>;
using BT_IsFailedUIActive = DialogTask<DialogActiveConditional, DebugDialog::Failed>;
using BT_HandleDeclineRevive = DialogTask<DialogClickAction, DebugDialog::PlayerRevive>;
using BT_HandleLeaveFailedUI = DialogTask<DialogClickAction, DebugDialog::Failed>;

// ---- steering ----

class BT_FollowToMonster : public BasePlayerWorkerAction {
 public:
  static constexpr float SearchRadius = 999;
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace tools
