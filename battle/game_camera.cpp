/*
 * Keeps the battle camera on its target, offers two looser ways of following, and dresses the
 * scene with random decorations and a vanishing animation. The bounded follow has two stages:
 * InitMapCameraData decides per axis whether the camera may move and how far the view may reach,
 * then LateUpdate turns the target's position into a clamped one. The clamp reads the orthographic
 * size and the screen afresh on every call, while the per-axis flags keep the answer for the view
 * they were set with.
 */
#include "battle/game_camera.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/game_map.h"
#include "battle/motion.h"
#include "battle/template_fields.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "framework/place_randomizer.h"

namespace battle {

void GameCamera::OnInit(const std::any&) {
  Transform = transform();
  Camera = gameObject()->GetComponent<engine::Camera>();
  Controllers().Add(gameObject()->GetComponent<FixedCameraFollow>());
}

float FixedCameraFollow::OrthographicSize() const {
  // Falls back to the camera on its own object while the context has none, and to a size of 5
  // without any camera.
  const engine::Camera* camera = Context && Context->Camera ? Context->Camera : gameObject()->GetComponent<engine::Camera>();
  return camera ? camera->orthographicSize : 5.0f;
}

float FixedCameraFollow::Aspect() {
  const int h = engine::Screen::height();
  return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 1.0f;
}

void FixedCameraFollow::InitMapCameraData() {
  const GameMap* map = GameMap::Current();
  // Without a map range the earlier values stay; at first both flags are false, which holds the
  // camera at the origin.
  if (!map || !map->Range) return;
  const engine::Vec2 size = map->Range->Size();
  const float m = map->Range->MargeAdjustable;
  const float o = OrthographicSize();
  const float a = Aspect();
  // o is half the view's height and o * a half its width. With a map 20 wide, a margin of 1, o =
  // 10 and a = 0.5, the reach of 11 exceeds 5, so x follows.
  _needCameraMoveX = size.x / 2 + m > o * a;
  _needCameraMoveY = size.y / 2 + m > o;
  _maxCameraXValue = size.x / 2 + m;
  _maxCameraYValue = size.y / 2 + m;
}

void FixedCameraFollow::SetCoveredBands(float topPixels, float bottomPixels) {
  _coveredTop = std::max(0.0f, topPixels);
  _coveredBottom = std::max(0.0f, bottomPixels);
}

engine::Vec2 FixedCameraFollow::FollowPosition(engine::Vec2 target) const {
  const float o = OrthographicSize();
  const float a = Aspect();
  float x = 0, y = 0;
  if (_needCameraMoveX) {
    // The flag was set because the reach exceeded half the view, so for that same view limit is
    // above 0 and std::clamp gets ordered bounds.
    const float limit = _maxCameraXValue - o * a;
    x = std::clamp(target.x + _offset.x, -limit, limit);
  }
  if (_needCameraMoveY) {
    const float limit = _maxCameraYValue - o;
    // The covered bands in world units: the view's height is 2 o over the screen's height.
    const int h = engine::Screen::height();
    const float unitsPerPixel = h > 0 ? 2 * o / static_cast<float>(h) : 0.0f;
    // With a reach of 16, o = 10 and a screen 2000 pixels high, limit is 6 and a pixel is 0.01
    // units; a top band of 200 pixels raises the upper bound to 8.
    y = std::clamp(target.y + _offset.y, -(limit + _coveredBottom * unitsPerPixel), limit + _coveredTop * unitsPerPixel);
  }
  return {x, y};
}

void FixedCameraFollow::Deserialize(const nlohmann::json& data) {
  TemplateFields(data, "FixedCameraFollow").Read("offset", _offset);
}

void FixedCameraFollow::LateUpdate() {
  engine::GameObject* target = _target.Get();
  if (!target) return;
  transform()->setPosition(FollowPosition(target->transform()->position()));
}

float GameCameraFollow::engine_fixed_dt() { return engine::Time::fixedDeltaTime(); }

void GameCameraFollow::LateUpdate() {
  if (engine::GameObject* target = _target.Get()) {
    // At speed 5, two fixed steps of 0.02 s move the camera a fifth of the way. A frame without a
    // fixed step gives 0 and leaves it in place; the cap at 1 prevents overshooting.
    const float t = std::clamp(_lerpSpeed * _accumulater.DeltaTime(), 0.0f, 1.0f);
    transform()->setPosition(engine::Vec2::Lerp(transform()->position(), target->transform()->position(), t));
  }
  // Reset even without a target, so that waiting time does not turn into a jump later.
  _accumulater.Reset();
}

void OrbitCamera::Awake() {
  if (engine::GameObject* f = focus.Get()) _focusPoint = f->transform()->position();
}

void OrbitCamera::LateUpdate() {
  engine::GameObject* f = focus.Get();
  if (!f) return;
  const engine::Vec2 p = f->transform()->position();
  if (focusRadius <= 0) {
    _focusPoint = p;
  } else {
    const float d = engine::Vec2::Distance(p, _focusPoint);
    float t = 1;
    // t is the share of the gap that remains. With focusCentering 0.5 the gap halves every second,
    // in unscaled time, so a changed time scale does not affect it.
    if (d > 0.01f && focusCentering > 0) t = std::pow(1 - focusCentering, engine::Time::unscaledDeltaTime());
    // Pulls the focus back to the radius: at distance 10 with radius 5, t is at most 0.5, leaving
    // a gap of 5.
    if (d > focusRadius) t = std::min(t, focusRadius / d);
    t = std::clamp(t, 0.0f, 1.0f);
    _focusPoint = p + (_focusPoint - p) * t;
  }
  // The view looks along the depth axis, so the distance does not move the camera in the plane.
  transform()->setPosition(_focusPoint);
}

void EnvironmentControl::Deserialize(const nlohmann::json& data) {
  const TemplateFields f(data, "EnvironmentControl");
  f.Read("Count", Count);
  f.Read("templates", _templates);
  f.Read("parent", _parent);
  f.Read("backgroundSprite", _backgroundSprite);
}

void EnvironmentControl::OnEnable() {
  if (_templates.empty()) return;
  engine::Transform* ground = transform()->Find(_backgroundSprite);
  const auto* sprite = ground ? ground->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  const engine::Vec2 size = sprite->worldSize();
  const engine::Vec2 c = ground->position();
  // The rectangle starts at its lower corner, hence the half size taken off the sprite's centre.
  const engine::Rect area{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
  engine::Transform* parent = transform()->Find(_parent);
  if (!parent) parent = transform();
  for (engine::Vec2 p : framework::PlaceRandomizer::GetRandomInSquare(area, Count)) {
    const std::string& path = _templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_templates.size())))];
    if (engine::GameObject* deco = engine::Templates::Instantiate(path, parent)) deco->transform()->setPosition(p);
  }
}

void StageObjAnimHelper::PlayDisappear(engine::Component* host, engine::Transform* target,
                                       std::function<void()> onCompleted) {
  // Without a host or target nothing plays and onCompleted is not called.
  if (!host || !target) return;
  host->StartRoutine(Motion::SpinAndScale(target, 360, {0, 0}, DisappearDuration, Ease::InCubic, std::move(onCompleted)));
}

}  // namespace battle
