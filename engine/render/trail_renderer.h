#pragma once
// TrailRenderer: a ribbon behind a moving object. It keeps the positions the object passed through
// for `time` seconds (a new point once it has moved minVertexDistance) and draws them as a strip
// whose width and colour run from the head (start) to the tail (end). Clear() drops the trail, so a
// teleported or pooled object leaves no streak. Template entry:
//   { "type": "TrailRenderer", "time": 0.3, "width": [0.3, 0], "startColor": "#FFFFFF",
//     "endColor": "#FFFFFF00", "minVertexDistance": 0.05, "sortingLayer": "Effects" }
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Drawable {
 public:
  float time = 0.3f;                 // seconds a point stays
  float startWidth = 0.2f, endWidth = 0;  // world units
  Color startColor = Color::White();
  Color endColor = {1, 1, 1, 0};
  float minVertexDistance = 0.05f;   // world units
  bool emitting = true;              // false: no new points, the trail fades out

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Adds the current position and drops expired points (LateUpdate does it with the frame time).
  void Advance(float dt);

  Rect WorldBounds() const override;
  void Draw(Renderer& renderer, const Camera& camera) override;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vec2 position;
    float age;
  };
  std::vector<Point> points_;  // oldest first
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
