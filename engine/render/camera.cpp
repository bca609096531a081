/*
 * Turns a camera's position, size and viewport into the mapping between world units and screen
 * pixels, and moves the camera after its target. PixelRect gives the viewport in pixels,
 * HalfHeight the world extent to show in it, and UnitsPerPixel their ratio, on which both point
 * conversions and ViewRect rest. These are worked out anew at each call, so a changed field or
 * screen size counts at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/graphics.h"
#include "engine/render/json_fields.h"
#include "engine/render/screen.h"
#include "engine/time.h"

namespace engine {

Camera::Camera() = default;
Camera::~Camera() {
  // OnDisable clears the flag, so this acts only for a camera destroyed while still registered,
  // which would otherwise leave a dangling pointer in Graphics.
  if (registered_)
    if (Graphics* g = Graphics::Get()) g->RemoveCamera(this);
}

void Camera::OnEnable() {
  if (Graphics* g = Graphics::Get()) {
    g->AddCamera(this);
    registered_ = true;
  }
}

void Camera::OnDisable() {
  if (Graphics* g = Graphics::Get()) g->RemoveCamera(this);
  registered_ = false;
}

void Camera::SetFollowTarget(GameObject* target) { follow_ = Ref<GameObject>(target); }

void Camera::SnapToTarget() {
  if (GameObject* t = follow_.Get()) transform()->setPosition(Bounded(t->transform()->position() + followOffset));
}

float Camera::HalfHeight() const {
  const Rect px = PixelRect();
  if (minHalfWidth <= 0 || px.width <= 0) return orthographicSize;
  // With minHalfWidth 4 and orthographicSize 5, a 600 x 1200 viewport needs 4 * 1200 / 600 = 8, so
  // the half height is 8; at 1600 x 900 it needs 2.25 and stays 5.
  return std::max(orthographicSize, minHalfWidth * px.height / px.width);
}

Vec2 Camera::Bounded(Vec2 goal) const {
  if (followBounds.width <= 0 && followBounds.height <= 0) return goal;
  const Rect view = ViewRect();
  auto keep = [](float at, float half, float lo, float size) {
    if (size <= 0) return at;
    // The size test comes first because std::clamp needs its low limit at or below the high one.
    // For bounds from 0 to 20, a view 8 wide clamps 18 to 16, while one 30 wide is put at 10.
    return 2 * half >= size ? lo + size * 0.5f : std::clamp(at, lo + half, lo + size - half);
  };
  return {keep(goal.x, view.width * 0.5f, followBounds.x, followBounds.width),
          keep(goal.y, view.height * 0.5f, followBounds.y, followBounds.height)};
}

void Camera::LateUpdate() {
  GameObject* target = follow_.Get();
  if (!target) return;
  const Vec2 goal = Bounded(target->transform()->position() + followOffset);
  if (followSpeed <= 0) {
    transform()->setPosition(goal);
    return;
  }
  // The exponential makes the smoothing independent of the frame rate for a still goal: at speed
  // 2, one step of 0.5 s or two of 0.25 s close about 63% of the gap.
  const float k = 1 - std::exp(-followSpeed * Time::deltaTime());
  const Vec2 p = transform()->position();
  transform()->setPosition(p + (goal - p) * k);
}

Rect Camera::PixelRect() const {
  const float sw = float(Screen::width()), sh = float(Screen::height());
  return {viewport.x * sw, viewport.y * sh, viewport.width * sw, viewport.height * sh};
}

float Camera::UnitsPerPixel() const {
  // Both floors keep the result above zero for an empty viewport or a zero size, since
  // WorldToScreenPoint divides by it.
  const float h = std::max(1.0f, PixelRect().height);
  return std::max(1e-6f, 2 * HalfHeight()) / h;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  const Rect px = PixelRect();
  const Vec2 rel = (world - transform()->position()) / UnitsPerPixel();
  return px.Center() + rel;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Rect px = PixelRect();
  return transform()->position() + (screen - px.Center()) * UnitsPerPixel();
}

Rect Camera::ViewRect() const {
  const Rect px = PixelRect();
  const float upp = UnitsPerPixel();
  const Vec2 c = transform()->position();
  const float w = px.width * upp, h = px.height * upp;
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

Camera* Camera::main() {
  Graphics* g = Graphics::Get();
  if (!g) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : g->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::Deserialize(const nlohmann::json& data) {
  Vec2 vpPos{viewport.x, viewport.y}, vpSize{viewport.width, viewport.height};
  int mask = -1;
  bool hasMask = data.contains("cullingMask");
  bool ok = ReadFloatField(data, "orthographicSize", orthographicSize) &&
            ReadColorField(data, "backgroundColor", backgroundColor) &&
            ReadBoolField(data, "clearBackground", clearBackground) && ReadIntField(data, "depth", depth) &&
            ReadIntField(data, "cullingMask", mask) && ReadBoolField(data, "sortByY", sortByY) &&
            ReadVec2Field(data, "viewportPosition", vpPos) && ReadVec2Field(data, "viewportSize", vpSize) &&
            ReadVec2Field(data, "followOffset", followOffset) && ReadFloatField(data, "followSpeed", followSpeed) &&
            ReadFloatField(data, "minHalfWidth", minHalfWidth);
  // "followBoundsMin" and "followBoundsMax": the corners of followBounds.
  Vec2 boundsMin{followBounds.x, followBounds.y}, boundsMax = followBounds.Max();
  // The reads stand before ok so that the corners are tried even after an earlier field has
  // failed; in the chain above, a failure skips the fields after it.
  ok = ReadVec2Field(data, "followBoundsMin", boundsMin) && ReadVec2Field(data, "followBoundsMax", boundsMax) && ok;
  followBounds = {boundsMin.x, boundsMin.y, boundsMax.x - boundsMin.x, boundsMax.y - boundsMin.y};
  if (!ok) Console::Error("Camera: bad fields in " + JsonPreview(data, 200));
  if (hasMask) cullingMask = static_cast<uint32_t>(mask);
  viewport = {vpPos.x, vpPos.y, vpSize.x, vpSize.y};
  // Written as a negation so that NaN is replaced too.
  if (!(orthographicSize > 0)) {
    Console::Error("Camera: orthographicSize must be above 0; 5 is used");
    orthographicSize = 5;
  }
}

}  // namespace engine
