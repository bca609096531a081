/*
 * Builds a companion from its table row and runs its frame. The behaviour tree writes the movement
 * state into the action model, and the movement controller turns that state into a velocity and
 * sets Stand again on arrival. A change event on the model lets the controller pick a patrol point
 * once per patrol. The stand timer closes the loop: the controller counts it and the tree reads it
 * to decide on the next patrol.
 */
#include "enemies/deputy.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/random_points.h"
#include "combat/game_weapon.h"
#include "combat/main_player.h"
#include "engine/bt/behavior_tree.h"
#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/resources.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "enemies/deputy_bt_tasks.h"
#include "framework/transform_extension.h"

namespace enemies {

namespace {
// World units per second for one table unit of speed: the default 100 gives 100 * 0.019 = 1.9.
constexpr float kMoveSpeedUnit = 0.019f;

bool Usable(engine::Animator* animator) { return animator && animator->isActiveAndEnabled() && animator->controller(); }
}  // namespace

std::string ToString(DeputyState state) {
  switch (state) {
    case DeputyState::Null: return "Null";
    case DeputyState::Working: return "Working";
    case DeputyState::Disable: return "Disable";
  }
  return std::to_string(static_cast<int>(state));
}

// ReadMoveState matches tree nodes against these names, so changing one also changes the spelling
// that the tree data must use.
std::string ToString(DeputyMoveState state) {
  switch (state) {
    case DeputyMoveState::Null: return "Null";
    case DeputyMoveState::Stand: return "Stand";
    case DeputyMoveState::Patrol: return "Patrol";
    case DeputyMoveState::FollowPlayer: return "FollowPlayer";
  }
  return std::to_string(static_cast<int>(state));
}

// ---- models ----

void DeputyActionModel::SetTargetInCheckRange(battle::Monster* monster) { TargetInCheckRange = monster; }

// The state is stored before the event goes out, so a listener that reads MoveState sees the new
// value. Setting the same state again raises nothing, which keeps a running patrol on its chosen
// point.
void DeputyActionModel::SetMoveState(DeputyMoveState state) {
  const DeputyMoveState previous = MoveState;
  MoveState = state;
  if (previous != state) OnMoveStateChange.Invoke(state);
}

// ---- DeputyWeaponController ----

void DeputyWeaponController::OnInit() {
  _locator = gameObject()->GetComponentInParent<combat::GameWeaponLocator>();
  if (!_locator && Context) _locator = Context->gameObject()->GetComponentInChildren<combat::GameWeaponLocator>(true);
  if (!_locator) {
    _locator = gameObject()->AddComponent<combat::GameWeaponLocator>();
    _locator->MakeDefaultSlots(0.6f);
  }
}

// The model keeps the address of data, not a copy, so the row must outlive the companion. OnInit
// passes rows of the weapon table.
void DeputyWeaponController::AddWeapon(const battle::WeaponData& data) {
  const std::string path = data.WeaponResourcePath();
  engine::GameObject* object = engine::Resources::Exists(path) ? engine::Templates::Instantiate(path) : nullptr;
  if (!object) {
    engine::Console::Error("Error add weapon DataID:" + std::to_string(data.IntID));
    return;
  }
  framework::TransformExtension::ResetLocal(object->transform());
  auto* weapon = object->GetComponent<combat::GameWeapon>();
  if (!weapon) weapon = object->AddComponent<combat::GameWeapon>();
  weapon->Init(nullptr, data, Context ? Context->transform() : nullptr);
  _weapons.push_back(weapon);
  if (Context && Context->Model) Context->Model->AddEquipWeapon(data);
  // The slot layout depends on the number of weapons, so each addition moves the earlier weapons
  // as well.
  PlaceWeapons();
}

void DeputyWeaponController::PlaceWeapons() {
  const int n = static_cast<int>(_weapons.size());
  if (n == 0 || !_locator) return;
  const std::vector<engine::Vec2>& slots = _locator->GetLocatorByNum(n);
  // Slots are local to the locator. The weapons are not its children, so their world positions
  // must be computed anew each frame to keep them beside the companion.
  engine::Transform* owner = _locator->transform();
  for (int i = 0; i < n && i < static_cast<int>(slots.size()); ++i) {
    combat::GameWeapon* weapon = _weapons[static_cast<size_t>(i)];
    // A melee weapon out on its swing places itself.
    if (weapon && weapon->NeedFixIntoPlayer)
      weapon->transform()->setPosition(owner->TransformPoint(slots[static_cast<size_t>(i)]));
  }
}

void DeputyWeaponController::EnableUpdate() {
  if (!enabled()) return;
  for (size_t i = 0; i < _weapons.size(); ++i)
    if (_weapons[i]) _weapons[i]->EnableUpdate();
  // Placing comes after the steps, so a weapon that becomes ready to be placed during its step is
  // back on its slot in the same frame.
  PlaceWeapons();
}

bool DeputyWeaponController::HaveMonsterInWeaponAttackRange() const {
  for (const combat::GameWeapon* weapon : _weapons)
    if (weapon && weapon->HaveMonsterInAttackRange()) return true;
  return false;
}

// AddWeapon leaves the weapons unparented; without this step they would not belong to the
// companion's hierarchy when it goes.
void DeputyWeaponController::SetWeaponIn() {
  if (Context)
    for (combat::GameWeapon* weapon : _weapons)
      if (weapon) weapon->transform()->SetParent(Context->transform());
  Deactivate();
}

// ---- DeputyAIMove ----

void DeputyAIMove::Deserialize(const nlohmann::json& data) {
  _defaultMoveSpeed = engine::JsonValue(data, "moveSpeed", _defaultMoveSpeed);
  _minFollowPlayerDis = engine::JsonValue(data, "minFollowPlayerDis", _minFollowPlayerDis);
}

// Called from both HandleSub and OnEnable. Whichever call first finds the controller enabled and
// the action model present subscribes; the nonzero token stops the other from adding a second
// listener.
void DeputyAIMove::Subscribe() {
  if (_token != 0 || !enabled() || !Context || !Context->ActionModel) return;
  _token = Context->ActionModel->OnMoveStateChange.Add([this](DeputyMoveState state) { OnMoveStateChange(state); });
}

void DeputyAIMove::OnDisable() {
  if (_token != 0 && Context && Context->ActionModel) Context->ActionModel->OnMoveStateChange.Remove(_token);
  // Cleared even when there was no model to unsubscribe from, so the next enable can subscribe
  // again.
  _token = 0;
}

// The point is chosen once, around the hero's position at that moment, and does not follow the
// hero afterwards.
void DeputyAIMove::OnMoveStateChange(DeputyMoveState state) {
  if (state == DeputyMoveState::Patrol && Context)
    _patrolTarget = Context->PlayerPosition() + battle::RandomPoints::InsideUnitCircle() * _minFollowPlayerDis;
}

void DeputyAIMove::EnableUpdate() {
  if (!enabled() || !Context || !Context->ActionModel) return;
  _trueMoveSpeed = static_cast<float>(_defaultMoveSpeed) * kMoveSpeedUnit;
  DeputyActionModel& action = *Context->ActionModel;
  const engine::Vec2 at = Context->Position();
  engine::Vec2 velocity;
  switch (action.MoveState) {
    case DeputyMoveState::Patrol:
      velocity = UnitOrZero(_patrolTarget - at) * _trueMoveSpeed;
      // The limit is a squared distance: 0.01 means within 0.1 units. At 1.9 units per second a
      // frame of 1/60 s covers about 0.03, so the companion does not step over the target.
      if ((_patrolTarget - at).SqrLength() <= 0.01f) Context->EnterStandState();
      break;
    case DeputyMoveState::FollowPlayer: {
      const engine::Vec2 hero = Context->PlayerPosition();
      velocity = UnitOrZero(hero - at) * _trueMoveSpeed;
      // Following ends at 1.5 units by default, while the tree's far check needs more than 2.4.
      // The gap keeps the companion from switching between Stand and FollowPlayer at one border.
      if ((hero - at).SqrLength() <= _minFollowPlayerDis * _minFollowPlayerDis) Context->EnterStandState();
      break;
    }
    case DeputyMoveState::Stand:
    case DeputyMoveState::Null: break;
  }
  if (Context->Rigidbody2D) Context->Rigidbody2D->setVelocity(velocity);
  if (Usable(Context->Animator)) Context->Animator->SetBool("IsWalking", velocity.SqrLength() >= 1e-10f);
  DeputyWeaponController* weapons = Context->WeaponController();
  const bool fighting = weapons && weapons->HaveMonsterInWeaponAttackRange();
  // EnterStandState above may have changed MoveState, so the timer can already start in the frame
  // of arrival. Moving or having a monster in weapon range sets it back to zero.
  if (action.MoveState == DeputyMoveState::Stand && !fighting)
    action.StandTimer += engine::Time::deltaTime();
  else
    action.StandTimer = 0;
}

// ---- Deputy ----

void Deputy::Deserialize(const nlohmann::json& data) { _animParentPath = engine::JsonValue(data, "animParent", _animParentPath); }

void Deputy::DeclareInjections(framework::ElementInjections& inject) {
  GenericSceneElement::DeclareInjections(inject);
  inject.Element(Player);
}

engine::Vec2 Deputy::Position() const { return transform()->position(); }

// Without a hero the distance to the hero is zero, so following ends at once and the far check
// fails.
engine::Vec2 Deputy::PlayerPosition() const { return Player ? Player->Position() : Position(); }

bool Deputy::IsPlayerMoving() const { return Player && Player->CurrentState() == combat::PlayerState::Moving; }

void Deputy::EnterStandState() {
  if (ActionModel) ActionModel->SetMoveState(DeputyMoveState::Stand);
}

// The row may arrive by value or by pointer; either way it is copied, so the caller's row need not
// outlive this call. With neither, the error is logged and set-up goes on with a default row.
void Deputy::OnInit(const std::any& data) {
  if (const auto* row = std::any_cast<battle::AuxiliaryCombatData>(&data)) {
    _row = *row;
  } else if (const auto* pointer = std::any_cast<const battle::AuxiliaryCombatData*>(&data); pointer && *pointer) {
    _row = **pointer;
  } else {
    engine::Console::Error("Deputy " + ID + ": no companion row given; it carries no weapons");
  }
  Transform = transform();
  Model = Models().AddNew<DeputyModel>();
  Model->SetRemainWaveNum(_row.WaveNum);
  ActionModel = Models().AddNew<DeputyActionModel>();
  Rigidbody2D = GetComponent<engine::Rigidbody2D>();

  _weapons = gameObject()->GetComponentInChildren<DeputyWeaponController>(true);
  if (!_weapons) _weapons = gameObject()->AddComponent<DeputyWeaponController>();
  Controllers().Add(_weapons);
  _move = GetComponent<DeputyAIMove>();
  if (!_move) _move = gameObject()->AddComponent<DeputyAIMove>();
  _move->Deactivate();  // the Working state switches it on
  Controllers().Add(_move);

  AddState(std::make_unique<DeputyWorkingState>(), DeputyState::Working);
  AddState(std::make_unique<DeputyDisableState>(), DeputyState::Disable);
  AddStateTransition<DeputyWorkingState, DeputyDisableState>();

  for (int id : _row.EquipWeapon) {
    if (const battle::WeaponData* weapon = battle::WeaponDataConfig::Instance().GetConfigByID(id)) {
      _weapons->AddWeapon(*weapon);
    } else {
      engine::Console::Error("Error add weapon DataID:" + std::to_string(id));
    }
  }
  // Entering Working uses the action model and the movement controller, so both must exist before
  // this line.
  StateModel().SetCurrentState(DeputyState::Working);

  engine::Transform* parent = transform()->Find(_animParentPath);
  // Without the named child the companion's own transform takes its place, and Face then mirrors
  // the whole companion.
  AnimParent = parent ? parent : transform();
  // Body names count one lower than the character value: value 3 gives "Characters/C2". If the
  // body is missing, Animator stays null and the movement step skips the walking flag.
  const std::string body = "Characters/C" + std::to_string(static_cast<int>(_row.Character) - 1);
  if (engine::GameObject* model = engine::Resources::Exists(body) ? engine::Templates::Instantiate(body, AnimParent) : nullptr) {
    framework::TransformExtension::ResetLocal(model->transform());
    Animator = model->GetComponentInChildren<engine::Animator>(true);
  } else {
    engine::Console::Error("Deputy " + ID + ": no hero body '" + body + "'");
  }

  auto* tree = GetComponent<engine::bt::BehaviorTree>();
  if (!tree) tree = gameObject()->AddComponent<engine::bt::BehaviorTree>();
  // Loaded last, because the tasks read the models and controllers built above.
  tree->LoadAsset(TreeAsset, DeputyTaskFactory());
}

void Deputy::Update() {
  if (!IsElementInited()) return;
  if (!IsPlayerMoving()) {
    // The body would otherwise keep the velocity of the last movement step. The early return also
    // freezes the stand timer and the weapons' steps.
    if (Rigidbody2D) Rigidbody2D->setVelocity({});
    return;
  }
  // Weapons step first because the movement step asks them about monsters in range; Face comes
  // last because it reads the velocity just set.
  if (_weapons) _weapons->EnableUpdate();
  if (_move) _move->EnableUpdate();
  Face();
}

void Deputy::Face() {
  if (!Rigidbody2D || !AnimParent) return;
  const float x = Rigidbody2D->velocity().x;
  // Nearly vertical movement keeps the previous facing, which avoids flicker around zero.
  if (x > -0.05f && x < 0.05f) return;
  // Taking the absolute value makes the flip repeatable: a scale of 2 becomes -2 going left, stays
  // -2 on later frames, and returns to 2 going right.
  const float sx = std::fabs(AnimParent->localScale.x);
  AnimParent->localScale.x = x < -0.05f ? -sx : sx;
}

void DeputyWorkingState::begin() {
  _context->EnterStandState();
  if (DeputyAIMove* move = _context->AIMove()) move->Activate();
}

}  // namespace enemies
