/*
 * Turns a movement type into a velocity on the monster's body at each EnableUpdate. The factory
 * picks the strategy, Init ties it to its movement component, and one frame later OnLastInitFrame
 * lets the random walk choose a heading and listen for contacts. Following and keeping distance
 * work afresh from the target at each step, while the random walk carries its direction, target
 * point and wall normal from step to step. Init has to come first, because the owner is reached
 * only through the context it stores.
 */
#include "enemies/monster_do_move_delegate.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/time.h"
#include "enemies/monster.h"
#include "enemies/monster_move.h"
#include "framework/job_utils.h"
#include "framework/layers.h"

namespace enemies {
namespace {

// Lengths up to this count as no direction at all, which keeps the normalising divisions away from
// zero.
constexpr float kNearZero = 0.00001f;

void SetVelocity(Monster* m, engine::Vec2 v) {
  if (m && m->Rigidbody2D) m->Rigidbody2D->setVelocity(v);
}

// The facing transform's x scale with the sign of `sign`.
void Face(engine::Transform* t, float sign) {
  if (!t) return;
  // The absolute value comes first so that repeated calls don't flip the scale back. A scale of
  // -1.5 with sign 2 becomes 1.5 and stays there; a sign of 0 also gives the positive scale.
  const float x = std::fabs(t->localScale.x);
  t->localScale.x = sign < 0 ? -x : x;
}

}  // namespace

// ---- base ----

void MonsterDoMoveDelegate::Init(MonsterMove* context) {
  _context = context;
  Monster* m = Owner();
  if (m && m->Animator && !_directionTransform) _directionTransform = m->Animator->transform();
  // The job holds only a weak pointer, so a strategy replaced before the next frame isn't kept
  // alive and its late init is skipped. This relies on the strategy being owned by a shared_ptr,
  // as the factory makes it.
  std::weak_ptr<MonsterDoMoveDelegate> self = weak_from_this();
  framework::JobUtils::DelayNextFrame([self] {
    if (auto move = self.lock()) move->OnLastInitFrame();
  });
}

Monster* MonsterDoMoveDelegate::Owner() const { return _context ? _context->Owner() : nullptr; }

engine::Vec2 MonsterDoMoveDelegate::DirectionToTarget() const {
  Monster* m = Owner();
  if (!m || !m->Target) return {};
  const engine::Vec2 d = m->Target->position() - m->Position();
  const float length = d.Length();
  return length > kNearZero ? d / length : engine::Vec2{};
}

void MonsterDoMoveDelegate::UpdateDirection() {
  Monster* m = Owner();
  if (!_directionTransform || !m || !m->Target) return;
  Face(_directionTransform, m->Target->position().x - m->Position().x);
}

// ---- follow ----

void MonsterDoMoveFollowPlayer::EnableUpdate() {
  Monster* m = Owner();
  // Returning here leaves the body's velocity as it was; it doesn't stop the monster.
  if (!m || !m->Data || m->Data->MoveSpeed <= 0) return;
  if (!m->Target) {  // nothing to face; no direction, so it stands
    if (m->Animator) SetVelocity(m, {});
    return;
  }
  const engine::Vec2 direction = FaceTarget(m->Position(), m->Target->position(), _directionTransform);
  if (!m->Animator) return;
  SetVelocity(m, direction * _context->GetCurrentMoveSpeed());
}

engine::Vec2 MonsterDoMoveFollowPlayer::FaceTarget(engine::Vec2 self, engine::Vec2 target, engine::Transform* facing) {
  const engine::Vec2 d = target - self;
  if (facing) Face(facing, d.x);
  const float length = d.Length();
  return length > kNearZero ? d / length : engine::Vec2{};
}

// ---- keep distance ----

void MonsterDoMoveKeepDisDelegate::EnableUpdate() {
  Monster* m = Owner();
  // During Repel the velocity is left alone too, so this step neither walks nor brakes a monster
  // that is being knocked back.
  if (!m || !m->Data || m->Model.State == battle::MonsterState::Repel || m->Data->MoveSpeed <= 0) return;
  // Both places read once for the step (each is a walk up the transform parents).
  const engine::Vec2 d = m->Target ? m->Target->position() - m->Position() : engine::Vec2{};
  if (m->Target && _directionTransform) Face(_directionTransform, d.x);
  const float s = d.SqrLength();
  const float length = std::sqrt(s);
  const engine::Vec2 direction = length > kNearZero ? d / length : engine::Vec2{};
  // With the target 3 units away s is 9 and the monster walks in; at 2.1 units s is 4.41 and it
  // stands; at 1.5 units s is 2.25 and it backs off. The gap between the two limits keeps it from
  // switching back and forth around one distance. Without a target s is 0, which takes the
  // back-off branch, but the direction is zero and so is the velocity.
  if (s >= _sqrMarCloseToTarget) {
    SetVelocity(m, direction * _context->GetCurrentMoveSpeed());
  } else if (s <= _sqrBackOff) {
    SetVelocity(m, direction * _context->GetCurrentMoveSpeed() * -0.75f);
  } else {
    SetVelocity(m, {});
  }
}

// ---- random walk ----

engine::Vec2 MonsterDoMoveRandomDelegate::Mirror(engine::Vec2 direction, engine::Vec2 normal) {
  const engine::Vec2 reversed = -direction;
  const float lengths = reversed.Length() * normal.Length();
  float angle = 0;
  // If either vector has practically no length, the angle stays 0 and the result is simply the
  // reversed direction.
  if (lengths >= 1e-15f) {
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(engine::Vec2::Dot(reversed, normal) / lengths, -1.0f, 1.0f);
    angle = std::acos(cosine) * 57.29578f;
  }
  // Turning the reversed direction by twice its angle to the normal, towards the side the walker
  // came from, is the mirror image of its way in.
  const float side = normal.x * direction.y - normal.y * direction.x;
  // Example: direction (0.707, -0.707) onto a floor with normal (0, 1) reverses to (-0.707,
  // 0.707), 45 degrees from the normal. The side is -0.707, so it turns by -90 degrees to (0.707,
  // 0.707). Head-on, the angle is 0 and the walker goes straight back.
  const engine::Vec2 turned = reversed.Rotated(side > 0 ? 2 * angle : -2 * angle);
  const float length = turned.Length();
  return length > kNearZero ? turned / length : engine::Vec2{};
}

void MonsterDoMoveRandomDelegate::OnLastInitFrame() {
  Monster* m = Owner();
  if (!m) return;
  const int k = engine::Random::Range(1, 5);
  // Quarter turns keep the start on one of the four diagonals; k = 1 gives (-0.707, 0.707).
  _moveDirection = engine::Vec2{0.70710677f, 0.70710677f}.Rotated(static_cast<float>(k) * 90.0f);
  CastToWall();
  std::weak_ptr<MonsterDoMoveDelegate> self = weak_from_this();
  // Adding this listener is also what makes MonsterCollider want contacts, since it counts the
  // listeners of this event. The token is kept so that OnDisable can remove it.
  _collisionToken = m->Model.OnColliderAnyWhere.Add([self](engine::Vec2, engine::Vec2 normal) {
    auto locked = self.lock();
    if (!locked) return;
    auto* walk = static_cast<MonsterDoMoveRandomDelegate*>(locked.get());
    // The normal of the real contact replaces the one from the ray, as the body met need not be
    // the wall the walk was heading for.
    walk->_wallNormal = normal;
    walk->ChangeTarget();
  });
}

void MonsterDoMoveRandomDelegate::OnDisable() {
  if (Monster* m = Owner()) m->Model.OnColliderAnyWhere.Remove(_collisionToken);
  _collisionToken = 0;
}

void MonsterDoMoveRandomDelegate::CastToWall() {
  Monster* m = Owner();
  if (!m) return;
  const engine::Vec2 origin = m->Position();
  // Only STAGE_COMMON colliders can become the target point; anything else in the way turns the
  // walk through the contact listener.
  const engine::RaycastHit2D hit =
      engine::Physics2D::Get().Raycast(origin, _moveDirection, engine::Physics2D::kMaxRayDistance,
                                       framework::Layers::onlyIncluding(framework::Layers::STAGE_COMMON));
  if (hit) {
    _moveTarget = hit.point;
    _wallNormal = hit.normal;
  } else {
    // A map without a wall ahead: walk on, and turn back from whatever is met first.
    _moveTarget = origin + _moveDirection * engine::Physics2D::kMaxRayDistance;
    // A normal straight against the direction makes Mirror return the exact opposite way.
    _wallNormal = -_moveDirection;
  }
}

void MonsterDoMoveRandomDelegate::ChangeTarget() {
  // The mirror has to use the old normal, because CastToWall then overwrites it with that of the
  // next wall.
  _moveDirection = Mirror(_moveDirection, _wallNormal);
  CastToWall();
}

void MonsterDoMoveRandomDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m) return;
  Face(_directionTransform, _moveDirection.x);
  const engine::Vec2 velocity = _moveDirection * _context->GetCurrentMoveSpeed();
  SetVelocity(m, velocity);
  const engine::Vec2 next = m->Position() + velocity * engine::Time::fixedDeltaTime();
  // Looks one physics step ahead and turns within about 0.71 units of the target (squared 0.5), so
  // the walk can turn before it touches the wall. The velocity set above still holds the old
  // direction; the new one applies from the next call.
  if ((next - _moveTarget).SqrLength() < 0.5f) ChangeTarget();
}

// ---- stand ----

void MonsterDoMoveStandDelegate::EnableUpdate() { SetVelocity(Owner(), {}); }

// ---- factory ----

std::shared_ptr<MonsterDoMoveDelegate> MonsterDoMoveDelegateFactory::Create(battle::MonsterDoMoveType type) {
  switch (type) {
    case battle::MonsterDoMoveType::KeepDistancePlayer:
      return std::make_shared<MonsterDoMoveKeepDisDelegate>();
    case battle::MonsterDoMoveType::RandomMove:
      return std::make_shared<MonsterDoMoveRandomDelegate>();
    case battle::MonsterDoMoveType::Stand:
      return std::make_shared<MonsterDoMoveStandDelegate>();
    default:
      return std::make_shared<MonsterDoMoveFollowPlayer>();
  }
}

}  // namespace enemies
