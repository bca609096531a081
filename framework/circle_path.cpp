/*
 * Computes unit-circle points for effect paths, scales an object to a radius, and lets one object
 * follow another's position or rotation.
 */
#include "framework/circle_path.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"

namespace framework {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

std::array<engine::Vec2, 9> CirclePath::GetCirclePath(engine::Vec2 pointA, engine::Vec2 pointB, float startAngle) {
  const engine::Vec2 mid = (pointA + pointB) * 0.5f;
  std::array<engine::Vec2, 9> points;
  // Nine steps of 40 degrees close the circle, so the last point lies at startAngle itself: from
  // 90 the angles run 130, 170 and so on to 450.
  for (int i = 0; i < 9; ++i) points[i] = GetCirclePoint(mid, startAngle + 40.0f * static_cast<float>(i + 1));
  return points;
}

engine::Vec2 CirclePath::GetCirclePoint(engine::Vec2 center, float angle) {
  const float r = angle * kDegToRad;
  return {center.x + std::cos(r), center.y + std::sin(r)};
}

void ScaleRangeSetter::SetRange(float radius) {
  // A radius of 3 with the default 2 gives scale 1.5; DefaultRadius must not be 0.
  const float s = radius / DefaultRadius;
  transform()->localScale = {s, s};
}

void ScaleRangeSetter::Deserialize(const nlohmann::json& data) {
  DefaultRadius = engine::JsonValue(data, "defaultRadius", DefaultRadius);
}

void TransformBound::Deserialize(const nlohmann::json& data) {
  _applyPosition = engine::JsonValue(data, "applyPosition", _applyPosition);
  _applyRotation = engine::JsonValue(data, "applyRotation", _applyRotation);
}

void TransformBound::Update() {
  engine::GameObject* target = _boundTarget.Get();
  // Without a target the object keeps its last position and rotation.
  if (!target) return;
  if (_applyPosition) transform()->setPosition(target->transform()->position());
  if (_applyRotation) transform()->setRotation(target->transform()->rotation());
}

}  // namespace framework
