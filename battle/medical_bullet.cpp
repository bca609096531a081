/*
 * Flies along a velocity fixed at launch until ReturnLater frees it or TouchPlayer stops it and
 * cancels that routine. _returnRoutine holds the pending return, and whatever ends the wait sets
 * it back to 0.
 */
#include "battle/medical_bullet.h"

#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/time.h"

namespace battle {

void MedicalBullet::Update() {
  if (_velocity.SqrLength() > 0) transform()->Translate(_velocity * engine::Time::deltaTime());
}

void MedicalBullet::OnCreate() {
  // A fresh copy: no value, no flight, catchable.
  MedicalValue = 0;
  _moveSpeed = 0;
  _touched = false;
  _velocity = {};
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->setEnabled(true);
}

void MedicalBullet::SetData(engine::Transform* target, int medicalValue, float moveSpeed) {
  MedicalValue = medicalValue;
  _moveSpeed = moveSpeed;
  engine::Vec2 direction;
  if (target) {
    const engine::Vec2 d = target->position() - transform()->position();
    const float length = d.Length();
    // An offset of (3, 4) has length 5 and gives (0.6, 0.8); at speed 10 the velocity is (6, 8).
    // The check avoids dividing by zero when the target stands at the launch point.
    if (length > 0.00001f) direction = d * (1.0f / length);
  }
  transform()->setRotation(std::atan2(direction.y, direction.x) * 57.29578f);
  _velocity = direction * moveSpeed;
  // A return still pending from an earlier launch would otherwise free the bullet in the middle of
  // this flight.
  StopRoutine(_returnRoutine);
  _returnRoutine = StartRoutine(ReturnLater());
}

void MedicalBullet::TouchPlayer() {
  _touched = true;
  _velocity = {};
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->setEnabled(false);
  StopRoutine(_returnRoutine);
  _returnRoutine = 0;
}

void MedicalBullet::OnDisable() {
  // Routines end with the component; the pending return is gone.
  _returnRoutine = 0;
}

engine::Routine MedicalBullet::ReturnLater() {
  co_await engine::WaitForSeconds(kLifetime);
  _returnRoutine = 0;
  FreeSelf();
}

}  // namespace battle
