/*
 * Recolours sprite hierarchies in one call and drives small decorative motions on scene objects.
 * Where a component is set up by node paths, Deserialize stores the paths, Awake turns them into
 * references and clears them, and Start or Update uses the references, so Deserialize has to run
 * before Awake. References are resolved again at the point of use, and a null result skips that
 * step.
 */
#include "framework/sprite_renderer_group.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/node_path.h"

namespace framework {
namespace {

// A null target gives an empty list, which makes the setters do nothing and lets the tweening
// calls complete at once.
std::vector<engine::SpriteRenderer*> Renderers(engine::GameObject* target) {
  if (!target) return {};
  return target->GetComponentsInChildren<engine::SpriteRenderer>(false);
}

}  // namespace

// ---- SpriteRendererGroup ----

void SpriteRendererGroup::SetFade(float alpha, engine::GameObject* target) {
  for (engine::SpriteRenderer* r : Renderers(target)) r->color.a = alpha;
}

void SpriteRendererGroup::SetColor(engine::Color colour, engine::GameObject* target) {
  for (engine::SpriteRenderer* r : Renderers(target)) r->color = colour;
}

void SpriteRendererGroup::DoFade(float alpha, engine::GameObject* target, float duration, Callback onCompleted) {
  const auto renderers = Renderers(target);
  if (renderers.empty()) {
    if (onCompleted) onCompleted();
    return;
  }
  // All tweens get the same duration, so the first can stand for the group and the callback is
  // attached once. The index is tested before onCompleted, which may be moved from after the first
  // pass.
  for (size_t i = 0; i < renderers.size(); ++i) {
    engine::Tween t = engine::tween::Fade(renderers[i], alpha, duration);
    if (i == 0 && onCompleted) t.OnComplete(std::move(onCompleted));
  }
}

void SpriteRendererGroup::DoColor(engine::Color colour, engine::GameObject* target, float duration, Callback onCompleted) {
  const auto renderers = Renderers(target);
  if (renderers.empty()) {
    if (onCompleted) onCompleted();
    return;
  }
  for (size_t i = 0; i < renderers.size(); ++i) {
    engine::Tween t = engine::tween::ColorTo(renderers[i], colour, duration);
    if (i == 0 && onCompleted) t.OnComplete(std::move(onCompleted));
  }
}

// ---- CircleMover ----

void CircleMover::Deserialize(const nlohmann::json& data) {
  _rotateSpeed = engine::JsonValue(data, "rotateSpeed", _rotateSpeed);
  _radius = engine::JsonValue(data, "radius", _radius);
  _originPath = engine::JsonValue(data, "origin", std::string());
}

void CircleMover::Awake() {
  _rect = engine::ui::RectTransform::Ensure(gameObject());
  if (!_originPath.empty())
    _origin = engine::ui::FindRelativeComponent<engine::ui::RectTransform>(gameObject(), _originPath, "origin");
  _originPath.clear();
}

void CircleMover::Update() {
  float a = _a + _rotateSpeed * engine::Time::deltaTime();
  if (a >= 360.0f) a = 0;
  _a = a;
  engine::ui::RectTransform* origin = _origin.Get();
  engine::ui::RectTransform* rect = _rect.Get();
  if (!origin || !rect) return;
  // The place is computed afresh from the origin's current position, so the orbit follows a moving
  // origin. At angle 0 and radius 200 the offset is (200, 0).
  rect->setAnchoredPosition(origin->anchoredPosition() + engine::Vec2{std::cos(a), std::sin(a)} * _radius);
}

// ---- ObjectFloater ----

void ObjectFloater::Deserialize(const nlohmann::json& data) {
  // Clearing first means data without a usable curve leaves no keys, and Update then does nothing.
  // Malformed keys are skipped singly; nothing sorts the rest, so the data must list them in time
  // order.
  Curve.clear();
  if (auto it = data.find("curve"); it != data.end() && it->is_array())
    for (const auto& key : *it)
      if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number())
        Curve.emplace_back(key[0].get<float>(), key[1].get<float>());
  if (auto it = data.find("speed"); it != data.end() && it->is_array() && it->size() == 2)
    Speed = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Folds the time into the key range, then interpolates in the segment that holds it. With keys at
// times 0 and 2 the span is 2 and a full cycle 4, so time 3 folds back to 1. Keys that share a
// single time have no span and skip the folding.
float ObjectFloater::Evaluate(float time) const {
  if (Curve.empty()) return 0;
  const float first = Curve.front().first, last = Curve.back().first;
  const float span = last - first;
  float t = time;
  if (span > 0) {
    // Back and forth: 0..span forward, span..2 span backward.
    float cycle = std::fmod(time - first, 2 * span);
    // std::fmod keeps the sign of its first argument: in a cycle of 4, -1 has to become 3.
    if (cycle < 0) cycle += 2 * span;
    t = first + (cycle <= span ? cycle : 2 * span - cycle);
  }
  if (t <= first) return Curve.front().second;
  for (size_t i = 1; i < Curve.size(); ++i) {
    if (t <= Curve[i].first) {
      const auto& [t0, v0] = Curve[i - 1];
      const auto& [t1, v1] = Curve[i];
      return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
  }
  return Curve.back().second;
}

void ObjectFloater::Start() {
  _originalPos = transform()->localPosition;
  _startTime = engine::Time::time();
}

void ObjectFloater::Update() {
  if (Curve.empty()) return;
  const float v = Evaluate(static_cast<float>(engine::Time::time() - _startTime));
  // Offsets the position stored by Start, not the current one, so displacements do not add up from
  // frame to frame.
  transform()->localPosition = _originalPos + Speed * v;
}

// ---- UIStarEffect ----

void UIStarEffect::Deserialize(const nlohmann::json& data) {
  if (auto it = data.find("stars"); it != data.end() && it->is_array())
    for (const auto& p : *it)
      if (p.is_string()) _starPaths.push_back(p.get<std::string>());
  _rangePath = engine::JsonValue(data, "range", std::string());
  _scaleTime = engine::JsonValue(data, "scaleTime", _scaleTime);
}

void UIStarEffect::Awake() {
  for (const std::string& path : _starPaths)
    if (auto* star = engine::ui::FindRelativeComponent<engine::ui::RectTransform>(gameObject(), path, "stars"))
      _stars.emplace_back(star);
  if (!_rangePath.empty())
    _range = engine::ui::FindRelativeComponent<engine::ui::RectTransform>(gameObject(), _rangePath, "range");
  _starPaths.clear();
  _rangePath.clear();
}

void UIStarEffect::Start() {
  for (const auto& ref : _stars) {
    engine::ui::RectTransform* star = ref.Get();
    if (!star) continue;
    star->transform()->localScale = {0, 0};
    engine::Ref<engine::ui::RectTransform> starRef = star;
    engine::Ref<engine::ui::RectTransform> range = _range;
    engine::Sequence twinkle = engine::tween::NewSequence(star->gameObject());
    // One loop lasts twice _scaleTime, 1 second at the default 0.5. The jump comes after the
    // shrink, when the star is at zero scale, so it is not seen.
    twinkle.Append(engine::tween::Scale(star->transform(), 1.0f, _scaleTime))
        .Append(engine::tween::Scale(star->transform(), 0.0f, _scaleTime))
        .AppendCallback([starRef, range] {
          // The loop has no end of its own and may outlast a node, so both references are checked
          // each time; without a range the star twinkles in place.
          engine::ui::RectTransform* s = starRef.Get();
          engine::ui::RectTransform* r = range.Get();
          if (!s || !r) return;
          const engine::Vec2 size = r->size();
          s->setAnchoredPosition({engine::Random::Range(-size.x / 2, size.x / 2), engine::Random::Range(-size.y / 2, size.y / 2)});
        });
    twinkle.SetLoops(-1).SetDelay(engine::Random::Range(0.0f, 0.5f));
    _twinkles.push_back(twinkle);
  }
}

// ---- SoomthLookerCamera ----

void SoomthLookerCamera::Update() {
  // The lookup runs on the first Update only, whatever it finds; with no main camera at that
  // moment the object keeps its own rotation.
  if (!_fetched) {
    if (engine::Camera* camera = engine::Camera::main()) _cameraObject = camera->gameObject();
    _fetched = true;
  }
  if (engine::GameObject* camera = _cameraObject.Get()) transform()->setRotation(camera->transform()->rotation());
}

}  // namespace framework
