#pragma once
// Shapes and sizes for effects:
//   CirclePath         points on a unit circle between two points (the weapon spin's swing path);
//   ScaleRangeSetter   sizes an effect's art to an area radius;
//   TransformBound     copies another object's world position and rotation every frame.
#include <array>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace framework {

class CirclePath {
 public:
  // Nine points on the circle of radius 1 around the midpoint of a and b, at startAngle + 40,
  // + 80, ..., + 360 degrees in that order.
  static std::array<engine::Vec2, 9> GetCirclePath(engine::Vec2 pointA, engine::Vec2 pointB, float startAngle);
  // The point of the unit circle around center at angle degrees.
  static engine::Vec2 GetCirclePoint(engine::Vec2 center, float angle);
};

class ScaleRangeSetter : public engine::Component {
 public:
  float DefaultRadius = 2;  // the radius that the effect's unscaled art covers
  // Local scale = radius / DefaultRadius.
  void SetRange(float radius);
  void Deserialize(const nlohmann::json& data) override;
};

class TransformBound : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _boundTarget;
  bool _applyPosition = false;
  bool _applyRotation = false;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override;
};

}  // namespace framework
