/*
 * Moves a value back and forth between two ends and writes it to the transform, once for an angle
 * and once for a scale. Each Update steps the stored value, not the transform's, so an outside
 * change to that angle or scale is overwritten on the next frame.
 */
#include "framework/object_rotator_breath.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/time.h"

namespace framework {

void ObjectRotatorBreath::Deserialize(const nlohmann::json& data) {
  _rotationToLeft = engine::JsonValue(data, "rotationToLeft", _rotationToLeft);
  _rotationToRight = engine::JsonValue(data, "rotationToRight", _rotationToRight);
  _rotateSpeed = engine::JsonValue(data, "rotateSpeed", _rotateSpeed);
}

void ObjectRotatorBreath::OnEnable() {
  transform()->localRotation = _rotationToLeft;
  _isToRight = true;
  _currentAngle = _rotationToLeft;
}

// A step that lands exactly on an end turns at the next step (a strict test there would never turn
// again and the swing would run away).
void ObjectRotatorBreath::Update() {
  const float next = _currentAngle + engine::Time::deltaTime() * _rotateSpeed * (_isToRight ? 1.0f : -1.0f);
  if (_isToRight) {
    // Only the direction flips here; the step past the end is still stored. With an end of 10,
    // speed 10 and a 0.1 s frame, 9.5 goes to 10.5 and the next such frame returns to 9.5.
    if (_currentAngle <= _rotationToRight && next > _rotationToRight) _isToRight = false;
  } else {
    if (_currentAngle >= _rotationToLeft && next < _rotationToLeft) _isToRight = true;
  }
  _currentAngle = next;
  transform()->localRotation = next;
}

void ObjectScaleBreath::Deserialize(const nlohmann::json& data) {
  _scaleSpeed = engine::JsonValue(data, "scaleSpeed", _scaleSpeed);
  _scaleToBig = engine::JsonValue(data, "scaleToBig", _scaleToBig);
  _scaleToSmall = engine::JsonValue(data, "scaleToSmall", _scaleToSmall);
}

void ObjectScaleBreath::OnEnable() { _currentScele = transform()->localScale.x; }

void ObjectScaleBreath::Update() {
  const float next = _currentScele + engine::Time::deltaTime() * _scaleSpeed * (_isToBig ? 1.0f : -1.0f);
  if (_isToBig) {
    if (_currentScele <= _scaleToBig && next > _scaleToBig) _isToBig = false;
  } else {
    if (_currentScele >= _scaleToSmall && next < _scaleToSmall) _isToBig = true;
  }
  _currentScele = next;
  // OnEnable took only x, so a scale that differed in y becomes uniform here.
  transform()->localScale = {next, next};
}

}  // namespace framework
