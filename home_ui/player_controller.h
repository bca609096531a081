#pragma once
// The hero walker of the home map (a controller of the home element) and the building zones
// (CharacterDetect) that open a page when the hero stands still in them for one second.
//
// The walker's object is the hero: tagged "Player", with a dynamic rigid body and a solid collider
// that the map's walls stop. Its child "Character" holds the hero model; "Slider" (with a filled
// image "Slider/Fill") shows the stand timer.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/physics/collision2d.h"
#include "framework/character_name.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/ui_name.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Animator;
}  // namespace engine

namespace home_ui {

class Home;

// The shop's tabs, passed by the shop zone and the shop buttons.
enum class StoreState { None = 0, Bag = 1, Diamond = 2, Coin = 3 };

class PlayerController : public framework::ElementBehavior<Home> {
 public:
  engine::Ref<engine::GameObject> Character;  // parent of the hero model
  engine::Ref<engine::Collider2D> CharacterCollider2D;
  // The target velocity of the last physics step; zero when the player is not steering.
  engine::Vec2 MoveDirection;
  // The animator bool of the walking model.
  static constexpr const char* IsWalking = "IsWalking";

  float _maxSpeed = 4.0f;          // units per second
  float _maxAcceleration = 30.0f;  // per-axis velocity change per second
  engine::Vec2 _rightDirection, _leftDirection;  // the hero's scale facing right / left (zero until Init)

  // Raised when the stand timer completes and the zone's page is opened (the page's name).
  framework::Event<framework::UIName> OnStandOpen;

  using framework::ElementBehavior<Home>::Init;
  // Loads the hero model and remembers the two facings.
  void Init(framework::CharacterName hero);
  // Loads "Characters/C{hero id - 1}" under Character, replacing the previous model; without the
  // template the hero keeps a plain marker.
  void LoadCharacter(framework::CharacterName hero);
  // Starts (or keeps running) the stand timer for a zone's page.
  void OpenSlider(framework::UIName uiName, StoreState location);
  void CancelSlider();

  bool SliderRunning() const { return !_isOpen; }
  float SliderTime() const { return _timer; }

  // Template fields: "maxSpeed", "maxAcceleration".
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  engine::Ref<engine::Rigidbody2D> _rigidbody2D;
  engine::Ref<engine::GameObject> _characterObj;
  engine::Ref<engine::Animator> _playerAnimator;
  engine::Ref<engine::GameObject> _slider;
  engine::Ref<engine::GameObject> _fill;  // a bar scaled along x by the timer (full at 1)
  float _timer = 0;
  bool _isOpen = true;
  framework::UIName _uiName = framework::UIName::None;
  StoreState _location = StoreState::None;
  uint64_t _selectToken = 0;

  engine::Vec2 SteeringDirection() const;
};

// A zone in front of a building: a 2D trigger whose page opens when the hero stands in it.
class CharacterDetect : public engine::Component, public engine::ITriggerHandler2D {
 public:
  framework::UIName _uiName = framework::UIName::None;
  StoreState _storeState = StoreState::None;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // Template fields: "uiName" (a UIName member name), "storeState" (int).
  void Deserialize(const nlohmann::json& data) override;

 private:
  engine::Ref<PlayerController> _player;
};

}  // namespace home_ui
