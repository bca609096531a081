/*
 * Drives a weapon's melee motions as tween sequences and shows or moves the effect objects that go
 * with them. Apart from PlayShoot, a Play method scales the table range by kScopeToWorld, raises
 * the weapon's IsMeleeAttacking, runs onStart and parks onBack in _onBack for a later sequence
 * callback to run through CallBack. Init has to come first, since the motions use _context
 * unchecked and Restore returns the point to the position Init recorded. The callbacks hold a Ref
 * to the anim and look it up again after onBack, because onBack may destroy the weapon.
 */
#include "combat/game_weapon_anim.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/template_fields.h"
#include "combat/game_weapon.h"
#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "framework/circle_path.h"

namespace combat {
namespace {


// A Catmull-Rom curve through the points (the end points repeated as their own neighbours).
engine::Vec2 CatmullRom(const std::vector<engine::Vec2>& p, float t) {
  const int segments = static_cast<int>(p.size()) - 1;
  // Without a segment there is nothing to blend: an empty list gives the origin, a single point
  // gives itself.
  if (segments < 1) return p.empty() ? engine::Vec2{} : p.front();
  const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
  // At t = 1, f equals segments and i + 1 would run past the end, so i stops at the last segment
  // and u becomes 1, which yields the last point exactly. With 10 points there are 9 segments: t =
  // 0.5 gives f = 4.5, i = 4, u = 0.5, halfway between points 4 and 5.
  const int i = std::min(static_cast<int>(f), segments - 1);
  const float u = f - static_cast<float>(i);
  const engine::Vec2 p0 = p[static_cast<size_t>(std::max(0, i - 1))], p1 = p[static_cast<size_t>(i)],
                     p2 = p[static_cast<size_t>(i + 1)], p3 = p[static_cast<size_t>(std::min(segments, i + 2))];
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

}  // namespace

// ---- GameWeaponEffect ----

engine::GameObject* GameWeaponEffect::Child(const std::string& path) const {
  engine::Transform* t = transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void GameWeaponEffect::OnEnable() {
  // Both effects start hidden whenever the component is enabled, so one left showing when the
  // weapon was switched off does not reappear with it. The drop object is not touched here.
  if (engine::GameObject* s = Child(_spinEffect)) s->SetActive(false);
  if (engine::GameObject* c = Child(_circleRoundEffect)) c->SetActive(false);
}

void GameWeaponEffect::OnDestroy() {
  // A bomb still out on the map when its weapon goes (sold) goes with it.
  if (engine::GameObject* o = _dropObject.Get(); o && o->transform()->parent() != transform())
    engine::GameObject::Destroy(o);
}

void GameWeaponEffect::PlayStubEffect() {
  engine::GameObject* o = Child(_stubEffect);
  if (!o) return;
  if (auto* emitter = o->GetComponent<engine::ParticleEmitter>()) emitter->Play();
}

void GameWeaponEffect::SetSpinEffectAction(bool on) {
  if (engine::GameObject* s = Child(_spinEffect)) s->SetActive(on);
}

engine::Transform* GameWeaponEffect::GetSpinBullet() const {
  engine::GameObject* s = Child(_spinEffect);
  return s ? s->transform() : nullptr;
}

void GameWeaponEffect::SetCircleRoundEffectActive(bool on) {
  if (engine::GameObject* c = Child(_circleRoundEffect)) c->SetActive(on);
}

// The object is remembered in _dropObject on first use: once thrown it hangs at the scene root,
// where a search below this transform no longer finds it. Calling again with the same value is
// harmless, and without such a child nothing happens.
void GameWeaponEffect::SetDropAndExplodeEffectActive(bool on) {
  if (!_dropObject) _dropObject = Child(_dropAndExplodeEffect);
  engine::GameObject* o = _dropObject.Get();
  if (!o) return;
  if (on) {
    o->transform()->SetParent(nullptr, true);
    o->SetActive(true);
  } else {
    o->transform()->SetParent(transform(), false);
    // Clears the offset left from the flight, so the next throw starts from the weapon's own
    // origin.
    o->transform()->localPosition = {};
    o->SetActive(false);
  }
}

engine::Transform* GameWeaponEffect::GetDropAndExplodeBullet() const {
  engine::GameObject* o = _dropObject.Get();
  // Before the first throw nothing is remembered yet, so the object is still looked up among the
  // children.
  if (!o) o = Child(_dropAndExplodeEffect);
  return o ? o->transform() : nullptr;
}

void GameWeaponEffect::Deserialize(const nlohmann::json& data) {
  // The values are child paths resolved by Child at each use; a path that finds nothing simply
  // leaves its effect out.
  const battle::TemplateFields f(data, "GameWeaponEffect");
  f.Read("stubEffect", _stubEffect);
  f.Read("spinEffect", _spinEffect);
  f.Read("circleRoundEffect", _circleRoundEffect);
  f.Read("dropAndExplodeEffect", _dropAndExplodeEffect);
}

// ---- GameWeaponAnim ----

engine::Transform* GameWeaponAnim::Point() const {
  // Falls back to the weapon's own transform, so callers never get null; the motions then move the
  // whole weapon object instead of a child.
  engine::Transform* p = transform()->Find(_pointPath);
  return p ? p : transform();
}

engine::Vec2 GameWeaponAnim::MeleeAnimPointPosition() const { return Point()->position(); }

// Must run while the point is at rest: the position read here is the one Restore goes back to
// after a motion.
void GameWeaponAnim::Init(GameWeapon* weapon) {
  _context = weapon;
  _localPointPosition = Point()->localPosition;
}

// The stab moves the point without turning it and passes false; the wave, spin and circle motions
// also turn it and pass true.
void GameWeaponAnim::Restore(bool rotationToo) {
  engine::Transform* p = Point();
  p->localPosition = _localPointPosition;
  if (rotationToo) p->localRotation = 0;
}

void GameWeaponAnim::KeepTurn(engine::Tween turn) {
  // Ended turns are swept out at each addition, so the list does not grow with the number of
  // attacks.
  std::erase_if(_freeTurns, [](const engine::Tween& t) { return !t.IsActive(); });
  _freeTurns.push_back(std::move(turn));
}

void GameWeaponAnim::CallBack() {
  Action back = std::move(_onBack);
  // A moved-from std::function has an unspecified value, so it is cleared by hand. Clearing after
  // the call would instead wipe the onBack of an attack started from inside it. Nothing touches
  // this object once back has run, as the call may have destroyed it.
  _onBack = nullptr;
  if (back) back();
}

void GameWeaponAnim::Reset() {
  for (engine::Tween& t : _freeTurns) t.Kill();
  _freeTurns.clear();
}

// Swings the point in an arc from left to right. For range 200, r is 1.6: the point starts at x
// -0.6 turned 161 degrees, passes (0, 1.33) at angle 0, and ends at (0.6, 0) turned -161.
void GameWeaponAnim::PlayWave(int range, Action onStart, Action onBack) {
  const float r = static_cast<float>(range) * kScopeToWorld;
  engine::Transform* p = Point();
  _context->IsMeleeAttacking = true;
  if (onStart) onStart();
  p->localPosition.x = -0.6f;
  p->localRotation = 161;
  engine::Sequence move = engine::tween::NewSequence(p->gameObject());
  move.AppendInterval(_liftUpf)
      .Append(engine::tween::LocalMove(p, {0, r - 0.27f}, _waveUpf).SetEase(engine::Ease::InSine))
      .Append(engine::tween::LocalMove(p, {0.6f, 0}, _waveDownf).SetEase(engine::Ease::OutSine));
  // Moving and turning are separate sequences of equal length (0.02 + 0.15 + 0.15 s). The
  // completion step hangs on this one alone, so a change to one sequence's timing has to be made
  // in both.
  engine::Sequence turn = engine::tween::NewSequence(p->gameObject());
  engine::Ref<GameWeaponAnim> self(this);
  turn.AppendInterval(_liftUpf)
      .Append(engine::tween::LocalRotate(p, 0, _waveUpf).SetEase(engine::Ease::InSine))
      .Append(engine::tween::LocalRotate(p, -161, _waveDownf).SetEase(engine::Ease::OutSine));
  _onBack = std::move(onBack);
  turn.OnComplete([self] {
    GameWeaponAnim* a = self.Get();
    if (!a) return;
    // The flag drops before onBack runs, so code called from there already sees the weapon as
    // free.
    a->_context->IsMeleeAttacking = false;
    a->CallBack();
    if ((a = self.Get())) a->Restore(true);
  });
}

// Thrusts the point up by r and pulls it back in a third of the time: 0.2 s out, about 0.067 s
// back. onBack runs at the far end, so the hit window covers the thrust alone, while
// IsMeleeAttacking stays up until the point has returned.
void GameWeaponAnim::PlayStub(int range, Action onStart, Action onBack) {
  const float r = static_cast<float>(range) * kScopeToWorld;
  engine::Transform* p = Point();
  if (_context->Effect) _context->Effect->PlayStubEffect();
  _context->IsMeleeAttacking = true;
  if (onStart) onStart();
  engine::Ref<GameWeaponAnim> self(this);
  _onBack = std::move(onBack);
  engine::Sequence s = engine::tween::NewSequence(p->gameObject());
  s.Append(engine::tween::LocalMoveY(p, p->localPosition.y + r, _stubDuration).SetEase(engine::Ease::OutCirc))
      .AppendCallback([self] {
        if (GameWeaponAnim* a = self.Get()) a->CallBack();
      })
      .Append(engine::tween::LocalMoveY(p, 0, _stubDuration / 3).SetEase(engine::Ease::InCirc));
  s.OnComplete([self] {
    GameWeaponAnim* a = self.Get();
    if (!a) return;
    a->Restore(false);
    a->_context->IsMeleeAttacking = false;
  });
}

// Unlike the melee motions this leaves IsMeleeAttacking alone and takes no actions. A weapon with
// no Animator on it or below it plays nothing.
void GameWeaponAnim::PlayShoot() {
  auto* animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (!animator) return;
  animator->setEnabled(true);
  if (animator->HasParameter("TriggerShoot")) animator->SetTrigger("TriggerShoot");
}

void GameWeaponAnim::PlaySpin(int range, Action onStart, Action onBack) {
  const float r = static_cast<float>(range) * kScopeToWorld;
  engine::Transform* p = Point();
  engine::Transform* s = _context->Effect ? _context->Effect->GetSpinBullet() : nullptr;
  _context->IsMeleeAttacking = true;
  if (onStart) onStart();
  if (s) {
    if (engine::Transform* owner = _context->AttackTargetTransform()) s->setPosition(owner->position());
    // Added to the angle the last spin left, so with -60 successive spins throw the object out at
    // 0 - 60, then -120, then -180 degrees.
    s->localRotation += _spinCircleOffsetAngle;
    s->gameObject()->SetActive(true);
    // Runs beside the sequence, whose opening wait covers it: with the defaults the object goes
    // out in 0.5 s, stays out until 2.5 s and is back at 3 s.
    engine::tween::LocalMove(s, {0, r}, _spinUpDurationf);
  }
  KeepTurn(engine::tween::LocalRotate(p, 360, _spinCircleDuration).SetRelative().SetEase(engine::Ease::Linear));
  engine::Ref<GameWeaponAnim> self(this);
  engine::Sequence seq = engine::tween::NewSequence(gameObject());
  seq.AppendInterval(_spinCircleDuration - _spinUpDurationf);
  if (s) seq.Append(engine::tween::LocalMove(s, {0, 0}, _spinUpDurationf));
  _onBack = std::move(onBack);
  seq.OnComplete([self] {
    GameWeaponAnim* a = self.Get();
    if (!a) return;
    if (a->_context->Effect) a->_context->Effect->SetSpinEffectAction(false);
    a->_context->IsMeleeAttacking = false;
    a->CallBack();
    if ((a = self.Get())) a->Restore(true);
  });
}

// Carries the point once round a closed loop while it spins about itself. onBack comes at the end,
// so hits count for the whole round.
void GameWeaponAnim::PlayCircleRound(int range, Action onStart, Action onBack) {
  const float r = static_cast<float>(range) * kScopeToWorld;
  engine::Transform* p = Point();
  const engine::Vec2 a = p->localPosition, b = a + engine::Vec2{0, r};
  const std::array<engine::Vec2, 9> circle = framework::CirclePath::GetCirclePath(a, b, 270);
  // The loop is pinned to a at both ends and the circle's last point is left out: 1 + 8 + 1 gives
  // 10 points, hence 9 segments for CatmullRom. The point so leaves from and returns to exactly
  // where it was.
  _path.assign(1, a);
  _path.insert(_path.end(), circle.begin(), circle.end() - 1);
  _path.push_back(a);
  _context->IsMeleeAttacking = true;
  if (onStart) onStart();
  if (_context->Effect) _context->Effect->SetCircleRoundEffectActive(true);
  engine::Ref<GameWeaponAnim> self(this);
  engine::Ref<engine::GameObject> point(p->gameObject());
  float progress = 0;
  engine::Sequence seq = engine::tween::NewSequence(p->gameObject());
  // The getter supplies the 0 the tween starts from; the setter turns the running value into a
  // place on _path. Both references are tested at each step, as either object may be gone by then.
  seq.Append(engine::tween::To(
                 p->gameObject(), [progress]() mutable { return progress; },
                 [self, point](float t) {
                   GameWeaponAnim* an = self.Get();
                   engine::GameObject* o = point.Get();
                   if (an && o) o->transform()->localPosition = CatmullRom(an->_path, t);
                 },
                 1.0f, _circleRoundDuration)
                 .SetEase(engine::Ease::OutSine));
  // With six rounds this is 2160 degrees in 1 s, the same length as the loop. It is kept outside
  // the sequence so that Reset can stop it by itself.
  KeepTurn(engine::tween::LocalRotate(p, 360.0f * static_cast<float>(_circleRoundNum), _circleRoundDuration).SetRelative());
  _onBack = std::move(onBack);
  seq.OnComplete([self] {
    GameWeaponAnim* an = self.Get();
    if (!an) return;
    if (an->_context->Effect) an->_context->Effect->SetCircleRoundEffectActive(false);
    an->_context->IsMeleeAttacking = false;
    an->CallBack();
    if ((an = self.Get())) an->Restore(true);
  });
}

void GameWeaponAnim::PlayDropAndExplode(int range, Action onStart, Action onBack) {
  const float r = static_cast<float>(range) * kScopeToWorld;
  engine::Transform* p = Point();
  _context->NeedFixIntoPlayer = true;
  _context->IsMeleeAttacking = true;
  if (onStart) onStart();
  GameWeaponEffect* effect = _context->Effect;
  // Has to precede the next line and the tween: it takes the object off the weapon, so that the
  // flight is not dragged along by the weapon's own movement.
  if (effect) effect->SetDropAndExplodeEffectActive(true);
  engine::Transform* t = effect ? effect->GetDropAndExplodeBullet() : nullptr;
  engine::Ref<GameWeaponAnim> self(this);
  // Bound to the weapon: a weapon sold while its bomb flies takes the bomb's motion with it.
  engine::Sequence seq = engine::tween::NewSequence(gameObject());
  // The landing point is worked out once, at the throw, so later turns of the weapon do not shift
  // it. With no object to throw, the motion is just the wait.
  if (t) seq.Append(engine::tween::Move(t, p->TransformPoint({0, r}), _dropAndExplodeDropDuration).SetEase(engine::Ease::OutSine).SetLink(gameObject()));
  seq.AppendInterval(_dropAndExplodeWait);
  _onBack = std::move(onBack);
  seq.OnComplete([self] {
    GameWeaponAnim* a = self.Get();
    if (!a) return;
    a->_context->IsMeleeAttacking = false;
    a->_context->NeedFixIntoPlayer = true;
    a->CallBack();
    // onBack runs while the object still lies where it landed; only then is it hidden and brought
    // back. The point itself never moved, so no Restore is needed.
    if ((a = self.Get()) && a->_context->Effect) a->_context->Effect->SetDropAndExplodeEffectActive(false);
  });
}

void GameWeaponAnim::Deserialize(const nlohmann::json& data) {
  const battle::TemplateFields f(data, "GameWeaponAnim");
  // Has to be read before Init, which records the rest position of whatever this path finds.
  f.Read("point", _pointPath);
  f.Read("_liftUpf", _liftUpf);
  f.Read("_waveUpf", _waveUpf);
  f.Read("_waveDownf", _waveDownf);
  f.Read("_stubDuration", _stubDuration);
  f.Read("_spinUpDurationf", _spinUpDurationf);
  // Must not be shorter than _spinUpDurationf, since PlaySpin waits for the difference of the two.
  f.Read("_spinCircleDuration", _spinCircleDuration);
  f.Read("_spinCircleOffsetAngle", _spinCircleOffsetAngle);
  f.Read("_circleRoundDuration", _circleRoundDuration);
  f.Read("_circleRoundNum", _circleRoundNum);
  f.Read("_dropAndExplodeDropDuration", _dropAndExplodeDropDuration);
  f.Read("_dropAndExplodeWait", _dropAndExplodeWait);
}

}  // namespace combat
