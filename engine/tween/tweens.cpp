/*
 * Makes tweens by taking a slot from the TweenRunner and filling in its duration, `capture` and
 * `apply`; the value itself is first read when the tween starts. Transform makers pass through
 * TransformValue and component makers through ComponentValue, and both end in MakeValue, while
 * punches and shakes fill their slots themselves. A maker given a null object, or finding no
 * runner, returns an empty tween. The functions that kill or count go through
 * TweenRunner::Existing, so asking about tweens never creates a runner.
 */
#include "engine/tween/tweens.h"

#include "engine/math.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {
namespace {


// These overloads give float, Vec2 and Color the same three operations, so the templates below
// need no case per type. Color works on each channel, alpha included, and clamps nothing.
float Add(float a, float b) { return a + b; }
float Sub(float a, float b) { return a - b; }
float Mul(float a, float s) { return a * s; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
Vec2 Mul(Vec2 a, float s) { return a * s; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// A value tween's state: how to read and write the value, and the values read at its start. Kept
// in one recycled block that the tween's slot holds; its two steps keep only the address.
template <class V, class Get, class Set>
struct ValueState {
  Get get;
  Set set;
  // The tween's own handle, through which capture looks up the slot's flags once the tween starts.
  Tween self;
  V start{};
  // Worked out by capture from `start` and `by`; not meaningful before that.
  V end{};
  // The value the caller passed: a destination, or an offset from the start when the tween is
  // relative.
  V by{};
};

// A tween from the value read at its start to `end`, written through set.
template <class V, class Get, class Set>
Tween MakeValue(GameObject* owner, Object* target, Get get, Set set, V end, float duration) {
  // The slot is filled completely before the handle is returned, so callers can chain settings on
  // it at once.
  TweenRunner* r = TweenRunner::Get();
  if (!r) return {};
  Tween t = r->Create(owner, target, false);
  TweenData* d = r->Resolve(t);
  // A negative duration becomes zero.
  d->duration = std::max(0.0f, duration);
  using State = ValueState<V, Get, Set>;
  auto state = std::allocate_shared<State>(BlockAllocator<State>{}, State{std::move(get), std::move(set), t});
  state->by = end;
  // Taken before the move below, which leaves `state` empty. The pointer stays good for as long as
  // the slot holds the block.
  State* s = state.get();
  d->state = std::move(state);
  d->capture = [s](Object* o) {
    s->start = s->get(o);
    // The flag is read here and not in MakeValue because a caller can set it only after the maker
    // has returned the tween. With a start of 3 and a passed value of 5, the end is 5, or 8 when
    // relative. A handle that no longer resolves counts as not relative.
    const TweenData* self = TweenRunner::ResolveAny(s->self);
    s->end = self && self->relative ? Add(s->start, s->by) : s->by;
  };
  d->apply = [s](Object* o, float e, int loop) {
    // Each unit of `loop` adds one whole span, so a loop can carry on from where the last ended.
    // From 2 to 5 with e = 0.5, loop 0 gives 3.5 and loop 1 gives 2 + 3 * 1.5 = 6.5. An eased
    // value outside 0..1 overshoots the ends, as nothing is clamped here.
    s->set(o, Add(s->start, Mul(Sub(s->end, s->start), e + static_cast<float>(loop))));
  };
  return t;
}

// The cast is unchecked: use it only in tweens whose target is a GameObject, as the transform
// makers here arrange.
Transform* T(Object* o) { return static_cast<GameObject*>(o)->transform(); }

// Callers must spell out V: a lambda converts to these function pointers only when there is
// nothing left to deduce from them.
template <class V>
Tween TransformValue(Transform* t, V (*get)(Transform*), void (*set)(Transform*, V), V end, float duration) {
  if (!t) return {};
  GameObject* o = t->gameObject();
  // The GameObject is both owner and target, which is what Kill and IsTweening on a Transform
  // search for.
  return MakeValue(
      o, o, [get](Object* x) { return get(T(x)); }, [set](Object* x, V v) { set(T(x), v); }, end, duration);
}

// Punch: out toward the punch, swinging back and forth `vibrato` times, dying out at the end.
float PunchCurve(float t, int vibrato, float elasticity) {
  // Exactly zero at both ends, so the target finishes on its start value whatever rounding the
  // sine would leave.
  if (t >= 1 || t <= 0) return 0;
  // `vibrato` counts half waves: 2 gives one swing out and one back. Values below 1 act as 1.
  const float s = std::sin(t * kPi * static_cast<float>(std::max(1, vibrato)));
  // The factor 1 - t shrinks the swings, and elasticity scales only the backward ones. With
  // vibrato 2 and elasticity 0.5, t = 0.25 gives 0.75 and t = 0.75 gives -0.25 * 0.5 = -0.125.
  // Elasticity 0 flattens the backward swings to nothing.
  return (1 - t) * (s >= 0 ? s : s * std::clamp(elasticity, 0.0f, 1.0f));
}

// Does not use MakeValue because a punch has no end value: it leaves the start and comes back to
// it. The `relative` flag and the loop number play no part, so each loop repeats the same punch.
template <class V>
Tween MakePunch(Transform* t, V (*get)(Transform*), void (*set)(Transform*, V), V punch, float duration, int vibrato,
                float elasticity) {
  if (!t) return {};
  GameObject* o = t->gameObject();
  TweenRunner* r = TweenRunner::Get();
  if (!r) return {};
  Tween tw = r->Create(o, o, false);
  TweenData* d = r->Resolve(tw);
  d->duration = std::max(0.0f, duration);
  // Replaces the default ease, since PunchCurve already shapes the motion over time.
  d->ease = Ease::Linear;
  // Shared by the two steps: capture writes it, apply reads it, and it lives as long as either
  // closure does.
  auto start = std::make_shared<V>();
  d->capture = [start, get](Object* x) { *start = get(T(x)); };
  d->apply = [start, set, punch, vibrato, elasticity](Object* x, float e, int) {
    set(T(x), Add(*start, Mul(punch, PunchCurve(e, vibrato, elasticity))));
  };
  return tw;
}

// Shake: straight moves between random points whose distance shrinks to zero at the end.
struct ShakeState {
  // Offsets from the start value, not positions. The first and last are zero.
  std::vector<Vec2> points;
};

// `kind` picks what shakes: 0 local position, 1 local rotation, 2 local scale. The whole path is
// drawn here, before the tween starts, so further loops replay the same shake.
Tween MakeShake(Transform* t, int kind, float duration, float strength, int vibrato, float randomness) {
  if (!t) return {};
  GameObject* o = t->gameObject();
  TweenRunner* r = TweenRunner::Get();
  if (!r) return {};
  Tween tw = r->Create(o, o, false);
  TweenData* d = r->Resolve(tw);
  d->duration = std::max(0.0f, duration);
  d->ease = Ease::Linear;
  // Vibrato is moves per second: 10 over 0.5 seconds gives 5 segments and so 6 points. At least 2
  // segments are kept, so even a very short shake has one random point between the two zeros.
  const int segments = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * std::max(0.0f, duration))));
  auto state = std::make_shared<ShakeState>();
  auto startPos = std::make_shared<Vec2>();
  auto startRot = std::make_shared<float>();
  // A small generator of its own: shaking must not draw from the game's random sequence.
  uint32_t seed = r->NextSeed();
  // Holds `seed` by reference, so it must not be stored in capture or apply, which run after this
  // function has returned.
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits over 2^24 give a value from 0 up to but not including 1, and a float holds
    // 24 bits exactly.
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  float angle = next() * 360.0f;
  state->points.push_back({});
  for (int i = 1; i < segments; ++i) {
    // Each move turns about halfway round, give or take `randomness`: 0 shakes along one line, 180
    // allows any direction. With randomness 90, a draw of 0.75 turns by 0.5 * 90 + 180 = 225
    // degrees.
    angle += (next() * 2 - 1) * std::clamp(randomness, 0.0f, 180.0f) + 180.0f;
    // Falls in even steps: strength 10 over 5 segments gives lengths 8, 6, 4 and 2.
    const float len = strength * (1 - static_cast<float>(i) / segments);
    state->points.push_back(Vec2{len, 0}.Rotated(angle));
  }
  // The closing zero brings the target back to exactly where it started.
  state->points.push_back({});
  // For kind 2 `startPos` holds the scale, as both are a Vec2.
  d->capture = [startPos, startRot, kind](Object* x) {
    Transform* tr = T(x);
    *startPos = kind == 2 ? tr->localScale : tr->localPosition;
    *startRot = tr->localRotation;
  };
  d->apply = [state, startPos, startRot, kind](Object* x, float e, int) {
    const auto& p = state->points;
    // Turns progress into a place along the path: with 6 points, e = 0.5 gives f = 2.5, halfway
    // between points 2 and 3. The clamp keeps an overshooting ease inside the list.
    const float f = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(p.size() - 1);
    // At e = 1 the index would be the last point, which has no next one. Capping it makes the Lerp
    // below end on that point with a factor of 1. There are at least 3 points, so the subtraction
    // cannot wrap.
    const size_t i = std::min(static_cast<size_t>(f), p.size() - 2);
    const Vec2 off = Vec2::Lerp(p[i], p[i + 1], f - static_cast<float>(i));
    Transform* tr = T(x);
    // Offsets are added to the captured start and not to the current value, so they do not pile up
    // from frame to frame.
    if (kind == 0) tr->localPosition = *startPos + off;
    // Rotation has one axis, so only the x part of the offset counts, in degrees.
    if (kind == 1) tr->localRotation = *startRot + off.x;
    if (kind == 2) tr->localScale = *startPos + off;
  };
  return tw;
}

}  // namespace

// A sequence has no target of its own, so only the owner binds it.
Sequence NewSequence(GameObject* owner) {
  TweenRunner* r = TweenRunner::Get();
  if (!r) return {};
  Tween t = r->Create(owner, nullptr, true);
  Sequence s;
  // Create returns a plain Tween; assigning through the base reference fills in the handle part of
  // the Sequence.
  static_cast<Tween&>(s) = t;
  return s;
}

// With no target, the object handed to the steps is ignored. The runner can watch only the owner,
// so anything else the callbacks refer to must outlive the tween.
Tween To(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return MakeValue(owner, nullptr, [get = std::move(get)](Object*) { return get(); },
                   [set = std::move(set)](Object*, float v) { set(v); }, end, duration);
}
Tween To(GameObject* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
  return MakeValue(owner, nullptr, [get = std::move(get)](Object*) { return get(); },
                   [set = std::move(set)](Object*, Vec2 v) { set(v); }, end, duration);
}
Tween To(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return MakeValue(owner, nullptr, [get = std::move(get)](Object*) { return get(); },
                   [set = std::move(set)](Object*, Color v) { set(v); }, end, duration);
}

// ---- transforms ----

Tween Move(Transform* t, Vec2 to, float duration) {
  return TransformValue<Vec2>(t, [](Transform* x) { return x->position(); }, [](Transform* x, Vec2 v) { x->setPosition(v); },
                              to, duration);
}
// The setter reads the other axis afresh at each write, so a MoveX and a MoveY can run together on
// one transform.
Tween MoveX(Transform* t, float to, float duration) {
  return TransformValue<float>(
      t, [](Transform* x) { return x->position().x; },
      [](Transform* x, float v) { x->setPosition({v, x->position().y}); }, to, duration);
}
Tween MoveY(Transform* t, float to, float duration) {
  return TransformValue<float>(
      t, [](Transform* x) { return x->position().y; },
      [](Transform* x, float v) { x->setPosition({x->position().x, v}); }, to, duration);
}
Tween LocalMove(Transform* t, Vec2 to, float duration) {
  return TransformValue<Vec2>(t, [](Transform* x) { return x->localPosition; },
                              [](Transform* x, Vec2 v) { x->localPosition = v; }, to, duration);
}
Tween LocalMoveX(Transform* t, float to, float duration) {
  return TransformValue<float>(t, [](Transform* x) { return x->localPosition.x; },
                               [](Transform* x, float v) { x->localPosition.x = v; }, to, duration);
}
Tween LocalMoveY(Transform* t, float to, float duration) {
  return TransformValue<float>(t, [](Transform* x) { return x->localPosition.y; },
                               [](Transform* x, float v) { x->localPosition.y = v; }, to, duration);
}
Tween Scale(Transform* t, Vec2 to, float duration) {
  return TransformValue<Vec2>(t, [](Transform* x) { return x->localScale; },
                              [](Transform* x, Vec2 v) { x->localScale = v; }, to, duration);
}
Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vec2{to, to}, duration); }
Tween ScaleX(Transform* t, float to, float duration) {
  return TransformValue<float>(t, [](Transform* x) { return x->localScale.x; },
                               [](Transform* x, float v) { x->localScale.x = v; }, to, duration);
}
Tween ScaleY(Transform* t, float to, float duration) {
  return TransformValue<float>(t, [](Transform* x) { return x->localScale.y; },
                               [](Transform* x, float v) { x->localScale.y = v; }, to, duration);
}
// Angles are blended as plain numbers, with no search for the shorter way: from 350 to 10 the
// value falls through 340 degrees.
Tween Rotate(Transform* t, float to, float duration) {
  return TransformValue<float>(t, [](Transform* x) { return x->rotation(); },
                               [](Transform* x, float v) { x->setRotation(v); }, to, duration);
}
Tween LocalRotate(Transform* t, float to, float duration) {
  return TransformValue<float>(t, [](Transform* x) { return x->localRotation; },
                               [](Transform* x, float v) { x->localRotation = v; }, to, duration);
}

// Works in local space, so the parent may move while the punch plays.
Tween PunchPosition(Transform* t, Vec2 punch, float duration, int vibrato, float elasticity) {
  return MakePunch<Vec2>(t, [](Transform* x) { return x->localPosition; },
                         [](Transform* x, Vec2 v) { x->localPosition = v; }, punch, duration, vibrato, elasticity);
}
// The punch is added to the scale, not multiplied: a scale of 2 punched by 0.5 stays below 2.5.
Tween PunchScale(Transform* t, Vec2 punch, float duration, int vibrato, float elasticity) {
  return MakePunch<Vec2>(t, [](Transform* x) { return x->localScale; }, [](Transform* x, Vec2 v) { x->localScale = v; },
                         punch, duration, vibrato, elasticity);
}
Tween PunchRotation(Transform* t, float punch, float duration, int vibrato, float elasticity) {
  return MakePunch<float>(t, [](Transform* x) { return x->localRotation; },
                          [](Transform* x, float v) { x->localRotation = v; }, punch, duration, vibrato, elasticity);
}
// The kind numbers passed by these three must match the branches in MakeShake.
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness) {
  return MakeShake(t, 0, duration, strength, vibrato, randomness);
}
Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness) {
  return MakeShake(t, 1, duration, strength, vibrato, randomness);
}
// The two axes get different offsets, so the object is stretched unevenly while it shakes.
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness) {
  return MakeShake(t, 2, duration, strength, vibrato, randomness);
}

// ---- UI ----

namespace {
// The component is the target and its GameObject the owner. Kill on the GameObject therefore
// passes these tweens by; use the component itself, or KillAll with the owner. The casts hold
// because the target is the same C that was passed in.
template <class C, class V>
Tween ComponentValue(C* c, V (*get)(C*), void (*set)(C*, V), V end, float duration) {
  if (!c) return {};
  return MakeValue(
      c->gameObject(), c, [get](Object* x) { return get(static_cast<C*>(x)); },
      [set](Object* x, V v) { set(static_cast<C*>(x), v); }, end, duration);
}
}  // namespace

Tween AnchorPos(ui::RectTransform* rt, Vec2 to, float duration) {
  return ComponentValue<ui::RectTransform, Vec2>(
      rt, [](ui::RectTransform* x) { return x->anchoredPosition(); },
      [](ui::RectTransform* x, Vec2 v) { x->setAnchoredPosition(v); }, to, duration);
}
// Like MoveX, keeps whatever y is current at each write.
Tween AnchorPosX(ui::RectTransform* rt, float to, float duration) {
  return ComponentValue<ui::RectTransform, float>(
      rt, [](ui::RectTransform* x) { return x->anchoredPosition().x; },
      [](ui::RectTransform* x, float v) { x->setAnchoredPosition({v, x->anchoredPosition().y}); }, to, duration);
}
Tween AnchorPosY(ui::RectTransform* rt, float to, float duration) {
  return ComponentValue<ui::RectTransform, float>(
      rt, [](ui::RectTransform* x) { return x->anchoredPosition().y; },
      [](ui::RectTransform* x, float v) { x->setAnchoredPosition({x->anchoredPosition().x, v}); }, to, duration);
}
Tween SizeDelta(ui::RectTransform* rt, Vec2 to, float duration) {
  return ComponentValue<ui::RectTransform, Vec2>(
      rt, [](ui::RectTransform* x) { return x->sizeDelta(); }, [](ui::RectTransform* x, Vec2 v) { x->setSizeDelta(v); },
      to, duration);
}
Tween Fade(ui::Graphic* g, float to, float duration) {
  return ComponentValue<ui::Graphic, float>(
      g, [](ui::Graphic* x) { return x->alpha(); }, [](ui::Graphic* x, float v) { x->setAlpha(v); }, to, duration);
}
Tween ColorTo(ui::Graphic* g, Color to, float duration) {
  return ComponentValue<ui::Graphic, Color>(
      g, [](ui::Graphic* x) { return x->color(); }, [](ui::Graphic* x, Color v) { x->setColor(v); }, to, duration);
}
Tween Fade(ui::CanvasGroup* g, float to, float duration) {
  return ComponentValue<ui::CanvasGroup, float>(
      g, [](ui::CanvasGroup* x) { return x->alpha; }, [](ui::CanvasGroup* x, float v) { x->alpha = v; }, to, duration);
}
Tween FillAmount(ui::Image* image, float to, float duration) {
  return ComponentValue<ui::Image, float>(
      image, [](ui::Image* x) { return x->fillAmount(); }, [](ui::Image* x, float v) { x->setFillAmount(v); }, to,
      duration);
}

// ---- sprites ----

Tween Fade(SpriteRenderer* s, float to, float duration) {
  return ComponentValue<SpriteRenderer, float>(
      s, [](SpriteRenderer* x) { return x->color.a; }, [](SpriteRenderer* x, float v) { x->color.a = v; }, to, duration);
}
// Writes the whole color, alpha included, so with a Fade running on the same sprite the one
// applied later wins.
Tween ColorTo(SpriteRenderer* s, Color to, float duration) {
  return ComponentValue<SpriteRenderer, Color>(
      s, [](SpriteRenderer* x) { return x->color; }, [](SpriteRenderer* x, Color v) { x->color = v; }, to, duration);
}

// ---- by target and owner ----

int Kill(const Object* target, bool complete) {
  TweenRunner* r = TweenRunner::Existing();
  if (!r || !target) return 0;
  const InstanceId id = target->GetInstanceID();
  // Compares ids with each tween's target only; tweens that merely belong to the object are
  // KillAll's business.
  return r->KillMatching([id](const TweenData& d) { return d.target == id; }, complete, true);
}
// Transform tweens are filed under the GameObject, so the search must use that and not the
// transform.
int Kill(const Transform* target, bool complete) { return target ? Kill(target->gameObject(), complete) : 0; }

int KillAll(const GameObject* owner, bool complete) {
  TweenRunner* r = TweenRunner::Existing();
  if (!r || !owner) return 0;
  const InstanceId id = owner->GetInstanceID();
  // Matches by owner, which takes in the object's transform tweens, those of its UI and sprite
  // components, and value tweens bound to it.
  return r->KillMatching([id](const TweenData& d) { return d.owner == id; }, complete, true);
}

int KillAll(bool complete) {
  TweenRunner* r = TweenRunner::Existing();
  // Tweens inside a sequence are left out, as they belong to the sequence that holds them.
  return r ? r->KillMatching([](const TweenData& d) { return !d.inSequence; }, complete, true) : 0;
}

bool IsTweening(const Object* target) {
  TweenRunner* r = TweenRunner::Existing();
  if (!r || !target) return false;
  const InstanceId id = target->GetInstanceID();
  return r->CountMatching([id](const TweenData& d) { return d.target == id; }) > 0;
}
bool IsTweening(const Transform* target) { return target && IsTweening(target->gameObject()); }

int ActiveCount() {
  TweenRunner* r = TweenRunner::Existing();
  // Counts nested tweens too: a sequence of two tweens gives 3 here, while KillAll matches only
  // the sequence.
  return r ? r->CountMatching([](const TweenData&) { return true; }) : 0;
}

}  // namespace engine::tween
