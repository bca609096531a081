#pragma once
// MedicalBullet: the medical tower's healing projectile (pool "MedicalBullet"). It flies straight
// to where the hero stood at launch and does not home; the hero's pickup trigger catches it
// (TouchPlayer), pulls it in, heals MedicalValue and gives it back. Uncaught, it goes back to its
// pool 4 s after launch. Its template carries a trigger collider on the crystal layer, which the
// hero's pickup circle touches. It moves itself by its velocity (a body would hold it against the
// pull into the hero).
#include <cstdint>

#include "battle/pickups.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace battle {

// A pickup of the hero's crystal circle, so the pull into the hero runs on it like on the others.
class MedicalBullet : public PickupBase {
 public:
  static constexpr float kLifetime = 4;  // seconds of game time from launch to the return

  int MedicalValue = 0;

  // Launches toward the target's position at moveSpeed world units per second, its right axis
  // turned to the flight, and starts the 4 s return.
  void SetData(engine::Transform* target, int medicalValue, float moveSpeed);
  // Caught by the hero: it stops, its collider goes off and the timed return is dropped, so the
  // catch always ends in the heal.
  void TouchPlayer();
  // Back to the pool (also what the hero's trigger does once it has healed).
  void FreeSelf() { Free<MedicalBullet>(); }
  bool IsTouched() const { return _touched; }
  float MoveSpeed() const { return _moveSpeed; }
  engine::Vec2 Velocity() const { return _velocity; }

  void OnCreate() override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine ReturnLater();

  engine::Vec2 _velocity;
  float _moveSpeed = 0;
  uint64_t _returnRoutine = 0;
  bool _touched = false;
};

}  // namespace battle
