#pragma once
// MedicalBullet: the medical tower's healing projectile (pool "MedicalBullet"). It flies straight
// to where the hero stood at launch and does not home; the hero's pickup trigger catches it
// (TouchPlayer), pulls it in, heals MedicalValue and gives it back. Uncaught, it goes back to its
// pool 4 s after launch. Its template carries a kinematic body and a trigger collider on the
// crystal layer, which the hero's pickup circle touches.
#include <cstdint>

#include "battle/in_game_pool_manager.h"
#include "engine/routine.h"

namespace engine {
class Rigidbody2D;
}

namespace battle {

class MedicalBullet : public InGamePoolAbstractObject {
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

  void OnCreate() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine ReturnLater();

  engine::Rigidbody2D* _rigidbody2d = nullptr;
  float _moveSpeed = 0;
  uint64_t _returnRoutine = 0;
  bool _touched = false;
};

}  // namespace battle
