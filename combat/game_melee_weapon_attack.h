#pragma once
// Melee hits and the returning arrow.
//   GameMeleeWeaponAttack  the striking trigger carried by a melee motion: on between the swing's
//                          start and end, it strikes every monster, cage or chest it enters once,
//                          all with the swing's one hit record
//   WeaponArrow            the pooled arrow of the DropBack mode: flies out to a point, stands,
//                          flies back to its owner, striking everything it enters on both legs
//   WeaponArrowShooter     throws an arrow ("LightArrow" for weapon ids below 16, else "IceArrow")
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "battle/att_once.h"
#include "battle/weapon_data.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collision2d.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace combat {

class GameWeapon;

class GameMeleeWeaponAttack : public engine::Component, public engine::ITriggerHandler2D {
 public:
  void Init(GameWeapon* weapon, const battle::WeaponData& row);
  void StartEffect();
  void StopEffect();
  void SetColliderEnable(bool on);
  bool IsColliderOn() const;
  int GetDamage() const { return _attOnce ? _attOnce->AttackValue : 0; }
  const battle::AttOnce* CurrentHit() const { return _attOnce.get(); }
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Collider2D* Collider() const;
  const battle::WeaponData* _weaponData = nullptr;
  std::unique_ptr<battle::AttOnce> _attOnce;
  GameWeapon* _context = nullptr;
};

class WeaponArrow : public engine::Component, public engine::ITriggerHandler2D {
 public:
  enum class ArrowState { Disable = 0, Shoot = 1, Arrive = 2, Back = 3 };

  float _flySpeed = 2;
  float _arriveWaitTime = 1;

  void SetData(const battle::WeaponData& row, const battle::AttOnce& hit, engine::Vec2 endPoint,
               engine::Transform* owner, std::function<void()> onCompleted);
  void SetShoot();
  void SetArrive();
  void SetBack();
  void SetAttackCompleted();
  // (to - from) . velocity <= 0, or closer than 0.1.
  static bool IsTooCloseTo(engine::Vec2 from, engine::Vec2 to, engine::Vec2 velocity);
  ArrowState State() const { return _state; }
  int Strikes() const { return _strikes; }
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetVisuals(bool shoot, bool arrive, bool stand, bool back);
  void SetVelocity(engine::Vec2 v);
  engine::Collider2D* Collider() const;
  std::unique_ptr<battle::AttOnce> _attOnce;
  engine::Vec2 _targetPos;
  engine::Ref<engine::GameObject> _backTransform;
  std::function<void()> _onShootCompleted;
  ArrowState _state = ArrowState::Disable;
  const battle::WeaponData* _weaponData = nullptr;
  int _strikes = 0;
};

class WeaponArrowShooter {
 public:
  static WeaponArrow* Shoot(const battle::WeaponData& row, const battle::AttOnce& hit, engine::Vec2 endPoint,
                            engine::Transform* owner, std::function<void()> onCompleted);
};

}  // namespace combat
