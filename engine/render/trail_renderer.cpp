/*
 * Records where the object has been and draws the path as a strip of triangles. Advance ages the
 * stored points, drops the expired ones and adds the current position; LateUpdate runs it with the
 * frame time. Points stay ordered from oldest to newest, and Draw relies on that order to join
 * neighbours. WorldBounds and Draw both treat fewer than two points as nothing to show.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/camera.h"
#include "engine/render/json_fields.h"
#include "engine/time.h"

namespace engine {

void TrailRenderer::OnEnable() {
  Drawable::OnEnable();
  Clear();  // a re-enabled (pooled) object starts without a streak from where it was
}

void TrailRenderer::LateUpdate() { Advance(Time::deltaTime()); }

void TrailRenderer::Advance(float dt) {
  for (Point& p : points_) p.age += dt;
  // Ageing and dropping come before the emitting test, so a trail that stopped emitting still
  // fades away.
  std::erase_if(points_, [this](const Point& p) { return p.age > time; });
  if (!emitting) return;
  const Vec2 at = transform()->position();
  if (points_.empty() || Vec2::Distance(points_.back().position, at) >= minVertexDistance)
    points_.push_back({at, 0});
  else
    points_.back().age = 0;  // standing still: the head stays fresh
}

Rect TrailRenderer::WorldBounds() const {
  // There is no strip yet, so this is a tiny rectangle far from any ordinary view rather than one
  // at the origin.
  if (points_.size() < 2) return {1e30f, 1e30f, 1e-3f, 1e-3f};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Point& p : points_) {
    x0 = std::min(x0, p.position.x);
    y0 = std::min(y0, p.position.y);
    x1 = std::max(x1, p.position.x);
    y1 = std::max(y1, p.position.y);
  }
  // The strip reaches half its width to either side of the points, so padding by the larger full
  // width covers it.
  const float pad = std::max(startWidth, endWidth);
  return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

void TrailRenderer::Draw(Renderer& renderer, const Camera& camera) {
  // The test on time also guards the division by it below.
  if (points_.size() < 2 || time <= 0) return;
  const float upp = camera.UnitsPerPixel();
  // The buffers are members so that their memory is reused from one draw to the next.
  vertices_.clear();
  indices_.clear();
  const size_t n = points_.size();
  for (size_t i = 0; i < n; ++i) {
    // t: 0 at the head (newest), 1 at the tail.
    const float t = std::clamp(points_[i].age / time, 0.0f, 1.0f);
    // Halfway through its life t is 0.5, so widths 0.2 to 0 give 0.1, half of which is 0.05 world
    // units before the division into pixels.
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f / upp;
    const Color c{startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                  startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
    // The direction runs from the previous point to the next, which smooths the corners; the end
    // points stand in for their missing neighbour.
    const Vec2 prev = points_[i == 0 ? 0 : i - 1].position, next = points_[i + 1 < n ? i + 1 : i].position;
    const Vec2 dir = (next - prev).Normalized();
    const Vec2 side = Vec2{-dir.y, dir.x} * half;
    const Vec2 at = camera.WorldToScreenPoint(points_[i].position);
    vertices_.push_back({at + side, c, {}});
    vertices_.push_back({at - side, c, {}});
    if (i > 0) {
      // Each point adds two vertices, so b is the first vertex of the previous point. For i = 1
      // the triangles are 0,1,2 and 1,3,2; three points make 6 vertices and 12 indices.
      const int b = static_cast<int>(2 * (i - 1));
      indices_.insert(indices_.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
  }
  renderer.DrawGeometry(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
}

void TrailRenderer::Deserialize(const nlohmann::json& data) {
  Drawable::Deserialize(data);
  Vec2 width{startWidth, endWidth};
  // The chain stops at the first field that fails, so the later ones keep their values. width
  // starts from the current widths, so copying it back is harmless if it was not read.
  bool ok = ReadFloatField(data, "time", time) && ReadVec2Field(data, "width", width) &&
            ReadColorField(data, "startColor", startColor) && ReadColorField(data, "endColor", endColor) &&
            ReadFloatField(data, "minVertexDistance", minVertexDistance) && ReadBoolField(data, "emitting", emitting);
  if (!ok) Console::Error("TrailRenderer: bad fields in " + JsonPreview(data, 200));
  startWidth = width.x;
  endWidth = width.y;
}

}  // namespace engine
