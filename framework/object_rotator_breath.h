#pragma once
// Decorative motion that runs every frame on scaled time and allocates nothing:
//   ObjectRotatorBreath  swings the object about z between two angles;
//   ObjectScaleBreath    pulses its uniform scale between two values.
// Each turns when a frame's step crosses an end, so it overshoots an end by at most one step.
#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"

namespace framework {

class ObjectRotatorBreath : public engine::Component {
 public:
  float _rotationToLeft = 0;   // degrees
  float _rotationToRight = 10;  // degrees
  float _rotateSpeed = 10;     // degrees per second

  float CurrentAngle() const { return _currentAngle; }
  bool IsToRight() const { return _isToRight; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  // Restarts at the left end, moving right.
  void OnEnable() override;
  void Update() override;

 private:
  float _currentAngle = 1;
  bool _isToRight = false;
};

class ObjectScaleBreath : public engine::Component {
 public:
  float _scaleSpeed = 0.1f;    // scale change per second
  float _scaleToBig = 1.05f;   // upper turning scale
  float _scaleToSmall = 0.95f;  // lower turning scale

  float CurrentScale() const { return _currentScele; }
  bool IsToBig() const { return _isToBig; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  // Continues from the current scale, keeping the direction.
  void OnEnable() override;
  void Update() override;

 private:
  float _currentScele = 1;
  bool _isToBig = false;
};

}  // namespace framework
