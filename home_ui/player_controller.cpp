/*
 * Moves the home map's hero and turns standing still in a building zone into an opened page. In
 * each physics step the steering direction becomes MoveDirection, a target velocity that the rigid
 * body approaches at a limited rate. The zones' trigger callbacks read MoveDirection: near zero
 * they start the walker's stand timer, otherwise they cancel it. Update advances that timer and
 * shows the zone's page once it passes one second. Init has to run before the hero can turn left
 * or right, because it records the two facing scales.
 */
#include "home_ui/player_controller.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/ui_manager.h"
#include "home/character_system.h"
#include "home_ui/home.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/input_controller.h"

namespace home_ui {

namespace {

// The limit applies to the squared length, so a vector shorter than 0.00001 counts as zero.
bool IsZero(engine::Vec2 v) { return v.SqrLength() < 1e-10f; }

// One axis moved toward its target by at most step.
float StepAxis(float v, float target, float step) {
  // Landing exactly on the target keeps the speed from swinging around it. With a step of 0.6,
  // going from 0 to 4 gives 0.6, 1.2 and so on up to 3.6, then 4.
  if (std::fabs(target - v) <= step) return target;
  return v + (target - v >= 0 ? step : -step);
}

}  // namespace

void PlayerController::Deserialize(const nlohmann::json& data) {
  _maxSpeed = engine::JsonValue(data, "maxSpeed", _maxSpeed);
  _maxAcceleration = engine::JsonValue(data, "maxAcceleration", _maxAcceleration);
}

void PlayerController::OnInit() {
  _rigidbody2D = gameObject()->GetComponent<engine::Rigidbody2D>();
  if (!CharacterCollider2D) {
    // The loop has no break, so of several solid colliders the last one is kept.
    for (engine::Collider2D* c : gameObject()->GetComponents<engine::Collider2D>())
      if (!c->isTrigger()) CharacterCollider2D = c;
  }
  if (!Character) Character = FindNode(gameObject(), "Character");
  _slider = FindNode(gameObject(), "Slider");
  _fill = FindNode(gameObject(), "Fill");
  if (_slider) _slider->SetActive(false);
}

// The selected hero's model follows the hero page's choice while the walker is enabled.
void PlayerController::OnEnable() {
  auto& heroes = framework::App::Instance().GetSystem<home::CharacterSystem>();
  _selectToken = heroes.OnSelectHero.Add([this](framework::CharacterName hero) { LoadCharacter(hero); });
}

void PlayerController::OnDisable() {
  if (_selectToken && framework::App::HasInstance())
    framework::App::Instance().GetSystem<home::CharacterSystem>().OnSelectHero.Remove(_selectToken);
  _selectToken = 0;
}

engine::Vec2 PlayerController::SteeringDirection() const {
  // Without a home element or an input controller the direction is zero, which makes FixedUpdate
  // brake the hero to a stop.
  if (!Context || !Context->Controllers().Contains<InputController>()) return {};
  InputController* input = Context->GetController<InputController>();
  return input->Direction();
}

void PlayerController::Init(framework::CharacterName hero) {
  LoadCharacter(hero);
  // The present scale is taken as facing right and its mirror as facing left, so call this while
  // the hero is unmirrored.
  const engine::Vec2 scale = transform()->localScale;
  _rightDirection = {scale.x, scale.y};
  _leftDirection = {-scale.x, scale.y};
}

void PlayerController::LoadCharacter(framework::CharacterName hero) {
  if (!Character) return;
  const std::string path = "Characters/C" + std::to_string(static_cast<int>(hero) - 1);
  if (_characterObj) engine::GameObject::Destroy(_characterObj.Get());
  // Both references are cleared before loading, so after a failed load FixedUpdate finds no
  // animator and skips it.
  _characterObj = nullptr;
  _playerAnimator = nullptr;
  engine::GameObject* model = engine::Templates::Instantiate(path, Character->transform());
  if (!model) return;  // logged by the loader; the hero keeps its plain marker
  model->transform()->localPosition = {};
  model->transform()->localRotation = 0;
  model->transform()->localScale = {1, 1};
  _characterObj = model;
  _playerAnimator = model->GetComponent<engine::Animator>();
}

void PlayerController::FixedUpdate() {
  engine::Rigidbody2D* body = _rigidbody2D.Get();
  if (!body) return;
  engine::Vec2 v = body->velocity();
  MoveDirection = SteeringDirection() * _maxSpeed;
  const float step = _maxAcceleration * engine::Time::fixedDeltaTime();
  // Each axis is limited on its own, so a diagonal change of velocity can be larger than step.
  v = {StepAxis(v.x, MoveDirection.x, step), StepAxis(v.y, MoveDirection.y, step)};
  body->setVelocity(v);
  if (!IsZero(MoveDirection) && !IsZero(_rightDirection)) {
    // Steering straight up or down has x = 0 and takes the left facing.
    const engine::Vec2 f = MoveDirection.x > 0 ? _rightDirection : _leftDirection;
    transform()->localScale = f;
  }
  if (engine::Animator* animator = _playerAnimator.Get()) animator->SetBool(IsWalking, !IsZero(v));
}

void PlayerController::OpenSlider(framework::UIName uiName, StoreState location) {
  _uiName = uiName;
  _location = location;
  // The timer is left alone here: the zone repeats this call while the hero stands, and a reset
  // would keep the count from ever finishing.
  _isOpen = false;
  if (_slider) _slider->SetActive(true);
}

void PlayerController::CancelSlider() {
  _timer = 0;
  _isOpen = true;
  if (_slider) _slider->SetActive(false);
}

void PlayerController::Update() {
  if (_isOpen) return;
  _timer += engine::Time::deltaTime();
  if (_fill) _fill->transform()->localScale = {std::fmin(_timer, 1.0f), 1};
  if (_timer <= 1.0f) return;
  // The timer state is cleared before the popup check, so a count that ends while a popup is open
  // is dropped. If the hero is still standing there, the next stay callback starts a new one.
  _timer = 0;
  if (_slider) _slider->SetActive(false);
  _isOpen = true;
  if (!PageGroupEmpty(framework::UIGroupName::PopPage)) return;
  framework::AnalyticsOutlet::Send("HomeUI_Stand");
  OnStandOpen.Invoke(_uiName);
  // The shop page receives the tab to open; other pages receive the home element.
  if (_uiName == framework::UIName::HomeShopUI) {
    ShowPage(_uiName, {_location});
  } else {
    ShowPage(_uiName, {Context});
  }
}

// ---- CharacterDetect ----

namespace {

PlayerController* WalkerOf(engine::Collider2D* other) {
  // The tag is tested on the collider's own object, while the walker may sit on a parent.
  if (!other || other->gameObject()->tag() != "Player") return nullptr;
  if (auto* walker = other->gameObject()->GetComponentInParent<PlayerController>()) return walker;
  return nullptr;
}

}  // namespace

void CharacterDetect::Deserialize(const nlohmann::json& data) {
  const std::string uiName = engine::JsonValue(data, "uiName", std::string());
  if (auto name = framework::ParseUIName(uiName))
    _uiName = *name;
  else if (data.contains("uiName"))
    engine::Console::Error("CharacterDetect: unknown page " + uiName);
  _storeState = static_cast<StoreState>(engine::JsonValue(data, "storeState", 0));
}

void CharacterDetect::OnTriggerEnter2D(engine::Collider2D* other) {
  if (PlayerController* walker = WalkerOf(other)) _player = walker;
}

void CharacterDetect::OnTriggerStay2D(engine::Collider2D* other) {
  (void)other;
  PlayerController* walker = _player.Get();
  if (!walker) return;
  // This tests the steering target, not the body's speed, so the count can begin while the hero is
  // still slowing down.
  if (walker->MoveDirection.SqrLength() < 1e-10f)
    walker->OpenSlider(_uiName, _storeState);
  else
    walker->CancelSlider();
}

void CharacterDetect::OnTriggerExit2D(engine::Collider2D* other) {
  if (!WalkerOf(other)) return;
  if (PlayerController* walker = _player.Get()) walker->CancelSlider();
}

}  // namespace home_ui
