#pragma once
// Making tweens: the common ones over transforms, UI nodes and sprites, and value tweens through a
// getter and a setter. Each returns the new tween (see tween.h); durations are seconds.
#include <functional>

#include "engine/math.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class Object;
class SpriteRenderer;
class Transform;

namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace ui

namespace tween {

// An empty sequence; owner (may be null) binds it like a tween's owner.
Sequence NewSequence(GameObject* owner = nullptr);

// Value tweens: from get() at the start to end. owner binds the tween (null: bound to nothing,
// it runs until it ends or is killed).
Tween To(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(GameObject* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// Transforms (target: the transform's object). World position, local position, one axis.
Tween Move(Transform* t, Vec2 to, float duration);
Tween MoveX(Transform* t, float to, float duration);
Tween MoveY(Transform* t, float to, float duration);
Tween LocalMove(Transform* t, Vec2 to, float duration);
Tween LocalMoveX(Transform* t, float to, float duration);
Tween LocalMoveY(Transform* t, float to, float duration);
Tween Scale(Transform* t, Vec2 to, float duration);
Tween Scale(Transform* t, float to, float duration);
Tween ScaleX(Transform* t, float to, float duration);
Tween ScaleY(Transform* t, float to, float duration);
// Degrees, counter-clockwise; not wrapped (to 360 turns once).
Tween Rotate(Transform* t, float toDegrees, float duration);
Tween LocalRotate(Transform* t, float toDegrees, float duration);
// Out by punch and back to the start, shaking `vibrato` times; elasticity 0..1 is how far each
// swing goes back past the start.
Tween PunchPosition(Transform* t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* t, float punchDegrees, float duration, int vibrato = 10, float elasticity = 1);
// Random offsets of up to strength, `vibrato` per second, fading out; randomness 0..180 degrees is
// how far each new direction may turn from the last.
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Transform* t, float duration, float strengthDegrees, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90);

// UI nodes.
Tween AnchorPos(ui::RectTransform* rt, Vec2 to, float duration);
Tween AnchorPosX(ui::RectTransform* rt, float to, float duration);
Tween AnchorPosY(ui::RectTransform* rt, float to, float duration);
Tween SizeDelta(ui::RectTransform* rt, Vec2 to, float duration);
Tween Fade(ui::Graphic* g, float toAlpha, float duration);
Tween ColorTo(ui::Graphic* g, Color to, float duration);
Tween Fade(ui::CanvasGroup* g, float toAlpha, float duration);
Tween FillAmount(ui::Image* image, float to, float duration);

// Sprites.
Tween Fade(SpriteRenderer* s, float toAlpha, float duration);
Tween ColorTo(SpriteRenderer* s, Color to, float duration);

// Kills the tweens that change this target (for transform tweens, the transform's object).
// Returns how many.
int Kill(const Object* target, bool complete = false);
int Kill(const Transform* target, bool complete = false);
// Kills the tweens bound to this owner.
int KillAll(const GameObject* owner, bool complete = false);
// Kills every tween.
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
bool IsTweening(const Transform* target);
// Tweens alive (sequences and the tweens in them count one each).
int ActiveCount();

}  // namespace tween
}  // namespace engine
