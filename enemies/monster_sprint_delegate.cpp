/*
 * Drives the skills that move a monster in an unusual way: dashes, a steady gain in speed,
 * teleports and a run to the map's edge. EnableUpdate usually counts a cooldown and then starts a
 * routine that spreads the action over several frames. Dashes run between BeginDash, which takes
 * the monster away from normal movement, and EndDash, which gives it back; OnDisable closes a dash
 * that was cut short. The speed gain and the edge run use no routines and advance a little with
 * each EnableUpdate, from values set up beforehand.
 */
#include "enemies/monster_sprint_delegate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/game_map.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster_data.h"
#include "battle/motion.h"
#include "battle/pickups.h"
#include "engine/console.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "enemies/monster.h"
#include "enemies/monster_move.h"
#include "framework/layers.h"
#include "framework/math_helpers.h"
#include "framework/task_extension.h"

namespace enemies {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

// Without a current map or a range on it, the point comes back unchanged, so callers need no check
// of their own.
engine::Vec2 ClampInMap(engine::Vec2 p) {
  const battle::GameMap* map = battle::GameMap::Current();
  return map && map->Range ? map->Range->ClampInRange(p) : p;
}

void PlaceEffect(const char* id, engine::Vec2 at) {
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  if (!pools) return;
  if (engine::GameObject* fx = pools->CreateObject(id, 1.0f)) fx->transform()->setPosition(at);
}

}  // namespace

// ---- dashes ----

void MonsterDashSkill::BeginDash(int sprintAttack) {
  Monster* m = Owner();
  if (!m) return;
  // OnDisable reads this flag to know that there is a dash to undo. Whatever is changed below
  // needs its counterpart in EndDash, or a reused monster keeps it.
  _isDashing = true;
  SetStopMove();
  m->Model.StartSprint(sprintAttack);
  // The dash moves the transform directly, so the body is made kinematic to keep physics forces
  // from working against it.
  if (m->Rigidbody2D) m->Rigidbody2D->setIsKinematic(true);
}

void MonsterDashSkill::EndDash() {
  Monster* m = Owner();
  // Cleared before the owner check, so the skill does not count as dashing even when there is no
  // monster left to restore.
  _isDashing = false;
  if (!m) return;
  SetSpritesColor(engine::Color::White());
  if (m->Rigidbody2D) m->Rigidbody2D->setIsKinematic(false);
  if (_context) _context->NeedStopMove = false;
  m->Model.StopSprint();
}

void MonsterDashSkill::OnDisable() {
  // The dash's motion ended with the object: put back what it changed.
  if (_isDashing) EndDash();
}

void MonsterSprintDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m) return;
  _timer += engine::Time::deltaTime();
  if (_timer < CD()) {
    RestUntilCooldown(_timer);  // until then it only counts
    return;
  }
  // The timer is not reset here: once the cooldown is over, these conditions are tried on each
  // step until a dash can start.
  if (_isDashing || m->Model.State == battle::MonsterState::Repel || !m->Target) return;
  if ((m->Target->position() - m->Position()).SqrLength() >= SqrMarCloseToTarget) return;
  _timer = 0;
  const engine::Vec2 direction = DirectionToHero();
  // The product loses its fraction: 1.5 times a ColliderAttack of 15 gives 22.
  BeginDash(framework::MathHelpers::TruncateToInt(P(2) * static_cast<float>(m->Model.ColliderAttack)));
  // The end point is fixed before the wind-up, so a hero who moves while the monster reddens can
  // get out of its path.
  const engine::Vec2 end = ClampInMap(m->Position() + direction * Scope(P(1)));
  StartRoutine(Dash(end, std::trunc(P(0))));
}

engine::Routine MonsterSprintDelegate::Dash(engine::Vec2 end, float windUp) {
  // The routine uses members after each wait, so it holds a shared reference that keeps the skill
  // alive until it finishes.
  auto keep = shared_from_this();
  Monster* m = Owner();
  co_await TintTo(m->Renderer, kRed, windUp);
  co_await battle::Motion::MoveTo(m->transform(), end, SprintDuration, battle::Motion::DefaultEase);
  EndDash();
}

void MonsterSprintShootDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m || !StepCooldown(_timer)) return;
  // A cooldown shorter than the dash waits for the dash to end.
  if (_isDashing) return;
  BeginDash(framework::MathHelpers::TruncateToInt(P(3) * static_cast<float>(m->Model.ColliderAttack)));
  const engine::Vec2 d = m->Target ? m->Target->position() - m->Position() : engine::Vec2{};
  const float length = d.Length();
  // With no target, or one at the same spot, the direction stays zero instead of dividing by zero,
  // and the dash has no distance to cover.
  const engine::Vec2 direction = length > 0.00001f ? d / length : engine::Vec2{};
  // A quarter turn from the line to the hero: d of (3, 4) gives (4, -3), normalized to (0.8,
  // -0.6). Volleys fires along it and its opposite, to both sides of the path.
  _shootDir = engine::Vec2{d.y, -d.x}.Normalized();
  const engine::Vec2 end = ClampInMap(m->Position() + direction * Scope(P(2)));
  const float windUp = std::trunc(P(1));
  StartRoutine(TintTo(Sprites(), kRed, windUp));
  // Counts Dash and Volleys, which run side by side; whichever finishes last brings it to 0 and
  // calls EndDash. It must be set before they start. The tint is not counted.
  _running = 2;
  StartRoutine(Dash(end, windUp));
  StartRoutine(Volleys(windUp));
}

engine::Routine MonsterSprintShootDelegate::Dash(engine::Vec2 end, float windUp) {
  auto keep = shared_from_this();
  co_await engine::WaitForSeconds(windUp);
  co_await battle::Motion::MoveTo(Owner()->transform(), end, SprintDuration, battle::Motion::DefaultEase);
  if (--_running <= 0) EndDash();
}

engine::Routine MonsterSprintShootDelegate::Volleys(float windUp) {
  auto keep = shared_from_this();
  co_await engine::WaitForSeconds(windUp);
  // Four pairs of bullets, at 0, 0.2, 0.4 and 0.6 seconds after the wind-up. The damage is read
  // again for each pair, so a change of ShootAttack during the dash counts.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await engine::WaitForSeconds(0.2f);
    const int damage = Owner()->Model.ShootAttack;
    FireBullet(_shootDir, damage);
    FireBullet(-_shootDir, damage);
  }
  if (--_running <= 0) EndDash();
}

void MonsterSprintShootDelegate::OnDisable() {
  MonsterDashSkill::OnDisable();
  _timer = 0;
  _running = 0;
}

void MonsterContinueSprintDelegate::OnLastInitFrame() {
  _attack = AttackTimes(P(3));
  _accWaitTime = P(0);
  // The number of dashes in a chain, without its fraction: 2.9 gives 2.
  _sprintTime = framework::MathHelpers::TruncateToInt(P(1));
  _sprintDis = Scope(P(2));
}

void MonsterContinueSprintDelegate::EnableUpdate() {
  // Returning before StepCooldown means the cooldown stands still while something holds the
  // monster in place, this skill's own chain included.
  if (!_context || _context->NeedStopMove || _isDashing) return;
  if (StepCooldown(_timer)) StartRoutine(Chain());
}

engine::Routine MonsterContinueSprintDelegate::Chain() {
  auto keep = shared_from_this();
  Monster* m = Owner();
  BeginDash(_attack);
  StartRoutine(TintTo(m->Renderer, kRed, _accWaitTime));
  co_await framework::TaskExtension::DelaySecond(_accWaitTime);
  // Each round takes 0.5 seconds of pause and 1 second of movement, so three rounds after a wait
  // of 1 second end at about 5.5 seconds.
  for (int i = 0; i < _sprintTime; ++i) {
    // Aimed afresh for each round but before its pause, which leaves the hero half a second to
    // step aside.
    const engine::Vec2 target = ClampInMap(m->Position() + DirectionToHero() * _sprintDis);
    if (engine::Transform* facing = m->ScaleDirectionTransform(); facing && m->Target) {
      // Only the sign carries the facing; taking the absolute value first keeps the size and stops
      // repeated rounds from flipping it back.
      const float x = std::fabs(facing->localScale.x);
      facing->localScale.x = m->Target->position().x - m->Position().x < 0 ? -x : x;
    }
    co_await framework::TaskExtension::DelaySecond(0.5f);
    StartRoutine(battle::Motion::MoveTo(m->transform(), target, 1.0f, battle::Ease::OutCubic));
    co_await framework::TaskExtension::DelaySecond(1.0f);
  }
  EndDash();
}

// ---- acceleration ----

void MonsterContinueAccelerateDelegate::SetRange(float value, bool force) {
  // Skips the material write when the value is already set. OnDisable forces it, so the reset does
  // not depend on the remembered value.
  if (value == _rangeSet && !force) return;
  Monster* m = Owner();
  if (!m || !m->Renderer) return;
  m->Renderer->material().SetFloat(Name_Range, value);
  _rangeSet = value;
}

bool MonsterContinueAccelerateDelegate::ReachedFullSpeed() const {
  const Monster* m = Owner();
  return _isInit && m && m->Model.AddMoveSpeed >= _targetAddSpeed;
}

void MonsterContinueAccelerateDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m || !m->Data) return;
  if (!_isInit) {
    _isInit = true;
    // With MoveSpeed 100 and P(1) 1.5 the target is 100 * 0.019 * 0.5 = 0.95 of added speed. The
    // gain is then split into equal parts per step: P(0) of 2 makes 120 parts.
    _targetAddSpeed = static_cast<float>(m->Data->MoveSpeed) * 0.019f * (P(1) - 1);
    // Reaching full speed in no time at all (P0 of 0 or less) takes one step.
    _preFrameAddSpeed = P(0) > 0 ? _targetAddSpeed / (P(0) * 60) : _targetAddSpeed;
    _blinkWaitDuration = 0.8f;
    _blinkTimer = 0;
  }
  // A blink's red look goes off a tenth of a second after it came on (counted here, on the
  // skill's own clock, rather than by a delayed job per blink).
  if (_blinkOffIn > 0) {
    _blinkOffIn -= engine::Time::deltaTime();
    if (_blinkOffIn <= 0) SetRange(0);
  }
  // Must follow the blink countdown above: a blink that ends in this same step is switched on
  // again and the look stays on at full speed.
  if (m->Model.AddMoveSpeed >= _targetAddSpeed) {
    SetRange(1);
    // Nothing more to do each frame while the speed stays: a change of it wakes the skill.
    Rest();
    return;
  }
  _blinkTimer += engine::Time::deltaTime();
  if (_blinkTimer >= _blinkWaitDuration) {
    _blinkTimer = 0;
    // The waits shrink from 0.8 by 0.1 per blink and stay at 0.2 from the sixth blink on, so
    // blinking quickens as the speed rises.
    _blinkWaitDuration = std::max(_blinkWaitDuration - 0.1f, 0.2f);
    SetRange(1);
    _blinkOffIn = 0.1f;
  }
  // MonsterRage01Delegate adds to and subtracts from the same sum. If its end drops the sum below
  // the target, the gain resumes from there.
  m->Model.AddMoveSpeed += _preFrameAddSpeed;
}

void MonsterContinueAccelerateDelegate::OnDisable() {
  // The red look stays on the renderer's own material: a reused monster must not start with it.
  SetRange(0, true);
  _blinkOffIn = 0;
}

// ---- teleport ----

void MonsterTreasureSkillDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m) return;
  _timer += engine::Time::deltaTime();
  // A monster that is not alive starts no teleport.
  if (_timer < CD() || !m->Model.IsAlive()) return;
  _timer = 0;
  StartRoutine(Teleport());
}

engine::Routine MonsterTreasureSkillDelegate::Teleport() {
  auto keep = shared_from_this();
  Monster* m = Owner();
  PlaceEffect(StartTeleportEffectID, m->Position());
  // The monster waits at kOutOfPlay between the two effects, and its new place is chosen only
  // after the delay.
  m->transform()->setPosition(kOutOfPlay);
  co_await framework::TaskExtension::DelaySecond(kTeleportDelay);
  const battle::GameMap* map = battle::GameMap::Current();
  const engine::Vec2 place = map && map->Range ? map->Range->GetRandomPlace({0.5f, 0.5f}) : engine::Vec2{};
  PlaceEffect(EndTeleportEffectID, place);
  m->transform()->setPosition(place);
}

void MonsterTreasureSkillDelegate::OnDeadHandle() {
  Monster* m = Owner();
  if (!m) return;
  // Both drops start from this one point. Each has its own random draw, so one death can leave
  // both, either or neither.
  const engine::Vec2 at = m->Position();
  const float u = engine::Random::Value();
  if (P(0) >= u) {
    if (battle::SupplyStone* stone = battle::SupplyStone::Create(true)) {
      stone->Transform()->setPosition(at);
      stone->PlaySpawnAnim(at + engine::Random::InsideUnitCircle() * Monster::_dropOffset);
    }
  }
  const float v = engine::Random::Value();
  if (P(1) > v) {
    if (auto* magnet = battle::InGamePoolAbstractObject::Create<battle::MagnetStone>()) {
      magnet->Transform()->setPosition(at);
      magnet->PlaySpawnAnim(at + engine::Random::InsideUnitCircle() * Monster::_dropOffset);
    }
  }
}

// ---- run to the edge and shoot ----

void MonsterMoveToEdgeShootSkillDelegate::OnLastInitFrame() {
  Monster* m = Owner();
  if (!m) return;
  SetStopMove();
  _cdTimer = 0;
  _isArriveEdge = false;
  const engine::Vec2 p = m->Position();
  if (std::fabs(p.x) > std::fabs(p.y)) {
    _moveDirection = p.x < 0 ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
  } else {
    _moveDirection = p.y < 0 ? engine::Vec2{0, 1} : engine::Vec2{0, -1};
  }
  const engine::RaycastHit2D hit =
      engine::Physics2D::Get().Raycast(p, _moveDirection, engine::Physics2D::kMaxRayDistance,
                                       framework::Layers::onlyIncluding(framework::Layers::STAGE_COMMON));
  const battle::GameMap* map = battle::GameMap::Current();
  if (hit) {
    _moveTarget = hit.point;
  } else if (map && map->Range) {
    // A map whose walls are not on the stage layer: the edge of its walkable area that way.
    _moveTarget = map->Range->ClampInRange(p + _moveDirection * engine::Physics2D::kMaxRayDistance);
  } else {
    // Nowhere to run to: shoot from where it stands rather than walk off for ever.
    _moveTarget = p;
    // Counts as arrived at once, so EnableUpdate goes straight to the shooting part.
    _isArriveEdge = true;
  }
  _ready = true;
}

void MonsterMoveToEdgeShootSkillDelegate::EnableUpdate() {
  Monster* m = Owner();
  // During a Repel both the run and the shot timer pause, and the velocity is left alone so the
  // push is not overwritten.
  if (!m || !_ready || m->Model.State == battle::MonsterState::Repel || !m->Rigidbody2D) return;
  if (!_isArriveEdge) {
    const engine::Vec2 velocity = _moveDirection * _context->GetCurrentMoveSpeed();
    m->Rigidbody2D->setVelocity(velocity);
    // Looks one physics step ahead, so arrival is noticed before the body passes the target.
    const engine::Vec2 next = m->Position() + velocity * engine::Time::fixedDeltaTime();
    // The wall stops the body a radius short of the hit point: a body wider than the arrival
    // distance still arrives when it touches the wall.
    float reach = 1;
    // A body 3 wide gives a reach of 1.5 + 0.1 = 1.6; one 1 wide would give 0.6 and keeps the
    // minimum of 1.
    if (const engine::Collider2D* body = m->BodyCollider()) reach = std::max(reach, body->bounds().width * 0.5f + 0.1f);
    if ((next - _moveTarget).SqrLength() < reach * reach) {
      _isArriveEdge = true;
      engine::Console::Info("Stop to Edge");
    }
    return;
  }
  // Counting starts only after arrival, so the first shot comes a full cooldown later. It flies
  // opposite to the run, away from the edge.
  _cdTimer += engine::Time::deltaTime();
  if (_cdTimer >= CD()) {
    _cdTimer = 0;
    FireBullet(-_moveDirection, AttackTimes(P(0)));
  }
  // Repeated on each step after arrival, so speed left from the run or a push does not carry the
  // monster off its place.
  m->Rigidbody2D->setVelocity({});
}

}  // namespace enemies
