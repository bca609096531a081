/*
 * Supplies the tasks of a behaviour tree that plays a battle, and the component that loads the
 * tree and holds the battle they act on. LoadTree gives the runtime the factory, from which the
 * tree's tasks are made by name. On each update a task goes through PlayerWorkerContext to the
 * battle last given to SetContext, so the tree can stay loaded while battles come and go.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/game_worker_behavior_tree.h"

#include "battle/battle_hero.h"
#include "battle/in_game.h"
#include "battle/monster.h"
#include "battle/target_finder.h"

namespace tools {
namespace {

using engine::bt::TaskStatus;

engine::bt::TaskFactory MakeFactory() {
  engine::bt::TaskFactory factory;
  // The string is the name the loader finds the task by, so it has to match the tree asset even if
  // the C++ type is renamed.
  factory.Register<BT_IsADBoxUIActive>("BT_IsADBoxUIActive");
  factory.Register<BT_IsCallCharacterHelpUIActive>("BT_IsCallCharacterHelpUIActive");
  factory.Register<BT_IsPlayerFindBoxUIActive>("BT_IsPlayerFindBoxUIActive");
  factory.Register<BT_IsPlayerUpgradeUIActive>("BT_IsPlayerUpgradeUIActive");
  factory.Register<BT_HandleCloseADBoxUI>("BT_HandleCloseADBoxUI");
  factory.Register<BT_HandleCloseCallCharacterHelpUI>("BT_HandleCloseCallCharacterHelpUI");
  factory.Register<BT_HandlePlayerFindBox>("BT_HandlePlayerFindBox");
  factory.Register<BT_HandlePlayerUpgrade>("BT_HandlePlayerUpgrade");
  factory.Register<BT_IsPlayerReviveUIActive>("BT_IsPlayerReviveUIActive");
  factory.Register<BT_IsFailedUIActive>("BT_IsFailedUIActive");
  factory.Register<BT_HandleDeclineRevive>("BT_HandleDeclineRevive");
  factory.Register<BT_HandleLeaveFailedUI>("BT_HandleLeaveFailedUI");
  factory.Register<BT_FollowToMonster>("BT_FollowToMonster");
  return factory;
}

// The hero of the battle, or null when the battle has none (its stand-in is no scene component).
battle::BattleHero* LiveHero(battle::InGame& context) {
  battle::BattleHero* hero = context.Player;
  return dynamic_cast<engine::Component*>(hero) ? hero : nullptr;
}

}  // namespace

const engine::bt::TaskFactory& GameWorkerBehaviorTree::Factory() {
  static const engine::bt::TaskFactory factory = MakeFactory();  // immutable after its first use
  return factory;
}

battle::InGame* GameWorkerBehaviorTree::Context() const { return _context.Get(); }
void GameWorkerBehaviorTree::SetContext(battle::InGame* inGame) { _context = inGame; }

bool GameWorkerBehaviorTree::LoadTree() {
  auto* tree = GetComponent<engine::bt::BehaviorTree>();
  // Added only when missing, so a repeated call loads into the same component.
  if (!tree) tree = gameObject()->AddComponent<engine::bt::BehaviorTree>();
  return tree->LoadAsset(TreeAsset, Factory());
}

// Gives null when the task has no object, the object has no carrier, or no battle is set; callers
// test for it.
battle::InGame* PlayerWorkerContext(const engine::bt::Task& task) {
  engine::GameObject* object = task.gameObject();
  if (!object) return nullptr;
  auto* carrier = object->GetComponent<GameWorkerBehaviorTree>();
  return carrier ? carrier->Context() : nullptr;
}

TaskStatus DialogActiveConditional::OnUpdate() {
  battle::InGame* context = Context();
  if (!context || !context->Screens) return TaskStatus::Failure;
  return context->Screens->IsDialogActive(_dialog) ? TaskStatus::Success : TaskStatus::Failure;
}

// Reports Success even with no battle to click in, so this task never fails its parent in the
// tree.
TaskStatus DialogClickAction::OnUpdate() {
  if (battle::InGame* context = Context(); context && context->Screens) context->Screens->ClickDialog(_dialog);
  return TaskStatus::Success;
}

TaskStatus BT_FollowToMonster::OnUpdate() {
  battle::InGame* context = Context();
  battle::BattleHero* hero = context ? LiveHero(*context) : nullptr;
  // The axes are cleared before any early return, so a Failure below leaves no old direction
  // steering the hero.
  if (context && context->Player) context->Player->SetInputAxes({0, 0});
  if (!hero) return TaskStatus::Failure;
  hero->SetTouchInputActive(false);  // only this task drives the axes
  const engine::Vec2 from = hero->Position();
  battle::Monster* target = battle::TargetFinder::FindMonster(from, SearchRadius);
  if (!target || !hero->IsMoving()) return TaskStatus::Failure;
  const engine::Vec2 delta = target->transform()->position() - from;
  const float length = delta.Length();
  // Scales the offset to length 1: (3, 4) has length 5 and gives (0.6, 0.8). A hero practically on
  // the monster gets zero axes instead of a division by zero, and the task still succeeds.
  hero->SetInputAxes(length > 0.00001f ? engine::Vec2{delta.x / length, delta.y / length} : engine::Vec2{0, 0});
  return TaskStatus::Success;
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
