#pragma once
// The play-tester's battle tasks: a behaviour tree (assets/trees/GameWorker.json, run by the
// engine's runtime) that answers the take-phase dialogs and steers the hero toward the nearest
// monster, and the component that carries the battle element to its tasks.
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

// What both task bases share: the runtime's tree on the same object, taken when the task wakes, and
// the battle element read each time from the GameWorkerBehaviorTree beside it.
class PlayerWorkerTaskBinding {
 public:
  engine::bt::BehaviorTree* Tree = nullptr;
  battle::InGame* Context(const engine::bt::Task& task) const;
  bool IsInit(const engine::bt::Task& task) const { return Context(task) != nullptr; }
};

class BasePlayerWorkerAction : public engine::bt::Action {
 public:
  engine::bt::BehaviorTree* Tree() const { return _binding.Tree; }
  battle::InGame* Context() const { return _binding.Context(*this); }
  bool IsInit() const { return _binding.IsInit(*this); }
  void OnAwake() override { _binding.Tree = Owner(); }

 private:
  PlayerWorkerTaskBinding _binding;
};

class BasePlayerWorkerConditional : public engine::bt::Conditional {
 public:
  engine::bt::BehaviorTree* Tree() const { return _binding.Tree; }
  battle::InGame* Context() const { return _binding.Context(*this); }
  bool IsInit() const { return _binding.IsInit(*this); }
  void OnAwake() override { _binding.Tree = Owner(); }

 private:
  PlayerWorkerTaskBinding _binding;
};

// ---- dialog tests ----

class DialogActiveConditional : public BasePlayerWorkerConditional {
 public:
  explicit DialogActiveConditional(battle::BattleScreens::DebugDialog dialog) : _dialog(dialog) {}
  engine::bt::TaskStatus OnUpdate() override;

 private:
  battle::BattleScreens::DebugDialog _dialog;
};

class BT_IsADBoxUIActive : public DialogActiveConditional {
 public:
  BT_IsADBoxUIActive() : DialogActiveConditional(battle::BattleScreens::DebugDialog::OpenADBox) {}
};
class BT_IsCallCharacterHelpUIActive : public DialogActiveConditional {
 public:
  BT_IsCallCharacterHelpUIActive() : DialogActiveConditional(battle::BattleScreens::DebugDialog::CallCharacterHelp) {}
};
class BT_IsPlayerFindBoxUIActive : public DialogActiveConditional {
 public:
  BT_IsPlayerFindBoxUIActive() : DialogActiveConditional(battle::BattleScreens::DebugDialog::ChooseBox) {}
};
class BT_IsPlayerUpgradeUIActive : public DialogActiveConditional {
 public:
  BT_IsPlayerUpgradeUIActive() : DialogActiveConditional(battle::BattleScreens::DebugDialog::UpgradeIntensify) {}
};

// ---- dialog answers ----

class DialogClickAction : public BasePlayerWorkerAction {
 public:
  explicit DialogClickAction(battle::BattleScreens::DebugDialog dialog) : _dialog(dialog) {}
  engine::bt::TaskStatus OnUpdate() override;

 private:
  battle::BattleScreens::DebugDialog _dialog;
};

class BT_HandleCloseADBoxUI : public DialogClickAction {
 public:
  BT_HandleCloseADBoxUI() : DialogClickAction(battle::BattleScreens::DebugDialog::OpenADBox) {}
};
class BT_HandleCloseCallCharacterHelpUI : public DialogClickAction {
 public:
  BT_HandleCloseCallCharacterHelpUI() : DialogClickAction(battle::BattleScreens::DebugDialog::CallCharacterHelp) {}
};
class BT_HandlePlayerFindBox : public DialogClickAction {
 public:
  BT_HandlePlayerFindBox() : DialogClickAction(battle::BattleScreens::DebugDialog::ChooseBox) {}
};
class BT_HandlePlayerUpgrade : public DialogClickAction {
 public:
  BT_HandlePlayerUpgrade() : DialogClickAction(battle::BattleScreens::DebugDialog::UpgradeIntensify) {}
};

// ---- steering ----

class BT_FollowToMonster : public BasePlayerWorkerAction {
 public:
  static constexpr float SearchRadius = 999;
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace tools
