/*
 * Runs five monster skills that count a cooldown and then act, plus the venom pool one of them
 * throws. The spiral and the burst are coroutines that hold the monster through NeedStopMove; the
 * fan may pass through the animator helper's wind-up; the stone is a small state machine stepped
 * frame by frame. The burst and the stone copy their parameters in OnLastInitFrame, so that hook
 * has to run before their first attack. Work that resumes after a wait checks that its skill, or
 * the monster's life, is still there.
 */
#include "enemies/monster_circle_bullet_delegate.h"

#include <algorithm>
#include <cmath>

#include "battle/att_group.h"
#include "battle/motion.h"
#include "battle/spawn_mark.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "engine/physics/collider2d.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "enemies/monster.h"
#include "enemies/monster_animator_helper.h"
#include "enemies/monster_move.h"
#include "framework/math_helpers.h"
#include "framework/task_extension.h"

namespace enemies {
namespace {

constexpr engine::Vec2 kUp{0, 1};

}  // namespace

// ---- spiral volley ----

void MonsterCircleBulletDelegate::EnableUpdate() {
  // A running volley holds NeedStopMove itself, so this test also keeps a second volley from
  // starting over the first.
  if (!_context || _context->NeedStopMove) return;
  if (StepCooldown(_timer)) StartRoutine(Volley());
}

engine::Routine MonsterCircleBulletDelegate::Volley() {
  // Keeps the skill alive while the coroutine is suspended, since its members are used after each
  // wait.
  auto keep = shared_from_this();
  SetStopMove();
  const int waves = framework::MathHelpers::TruncateToInt(P(0));
  const float gap = P(1);
  const int damage = AttackTimes(P(2));
  const uint32_t life = Life();
  float angle = 0;
  for (int w = 0; w < waves; ++w) {
    // The first wave fires before any wait, so the life needs checking from the second on.
    if (w > 0 && !SameLife(life)) break;
    for (int i = 0; i < kBulletsPerWave; ++i) {
      FireBullet(kUp.Rotated(angle), damage);
      // The angle carries over between waves: 8 x 22.5 = 180, so wave 0 covers 0 to 157.5 degrees,
      // wave 1 180 to 337.5, and two waves close the circle.
      angle += kAngleStep;
    }
    co_await framework::TaskExtension::DelaySecond(gap);
  }
  _context->NeedStopMove = false;
}

// ---- sector burst ----

void MonsterDragonBulletDelegate::OnLastInitFrame() {
  _shootAngle = P(1);
  _shootBulletNum = framework::MathHelpers::TruncateToInt(P(2));
  _damage = AttackTimes(P(3));
}

void MonsterDragonBulletDelegate::EnableUpdate() {
  if (!_context || _context->NeedStopMove) return;
  if (StepCooldown(_timer)) StartRoutine(Burst());
}

engine::Routine MonsterDragonBulletDelegate::Burst() {
  auto keep = shared_from_this();
  SetStopMove();
  // Aimed once, before the one-second warning, so the bullets follow the marked sector even if the
  // hero has moved on.
  const engine::Vec2 direction = DirectionToHero();
  const uint32_t life = Life();
  if (auto* mark = battle::InGamePoolAbstractObject::Create<battle::RangeSectorMark>()) {
    _mark = engine::Ref<battle::RangeSectorMark>(mark);
    mark->Transform()->setPosition(Position());
    // Its up axis along the direction.
    mark->Transform()->setRotation(std::atan2(-direction.x, direction.y) * 57.29578f);
    mark->SetData(_shootAngle);
  }
  co_await framework::TaskExtension::DelaySecond(1.0f);
  for (int i = 0; i < _shootBulletNum; ++i) {
    // Each bullet draws its own angle: a width of 60 gives -30 to 30 degrees around the aim.
    const float angle = engine::Random::Range(-_shootAngle / 2, _shootAngle / 2);
    FireBullet(direction.Rotated(angle), _damage);
    co_await framework::TaskExtension::DelaySecond(0.1f);
    if (!SameLife(life)) break;
  }
  // The mark is a member, not a local, so OnDisable can reach it; clearing the reference prevents
  // a second free.
  if (battle::RangeSectorMark* mark = _mark.Get()) mark->Free<battle::RangeSectorMark>();
  _mark = {};
  _context->NeedStopMove = false;
}

void MonsterDragonBulletDelegate::OnDisable() {
  // A burst cut short by the monster's return gives its mark back.
  if (battle::RangeSectorMark* mark = _mark.Get()) mark->Free<battle::RangeSectorMark>();
  _mark = {};
}

// ---- three-way fan ----

float Monster3BulletSplitDelegate::FanAngle(int i) {
  if (i == 0) return 0;
  // The integer division pairs the indices: i = 1 and 2 give 120 and -120, i = 3 and 4 give 240
  // and -240. All are multiples of 120, so larger fans repeat the same three directions.
  const float k = static_cast<float>((i + 1) / 2) * 120.0f;
  return i % 2 == 1 ? k : -k;
}

void Monster3BulletSplitDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m) return;
  if (!StepCooldown(_timer)) {
    // Not due yet: the monster can count the timer on and wake the skill in time, which lets it
    // walk alone meanwhile.
    RestUntilCooldown(_timer);
    return;
  }
  // Null once the monster's life has changed; one on its way back to the pool is no longer set up.
  auto fire = [self = Self()] {
    auto* fan = self.Get<Monster3BulletSplitDelegate>();
    if (fan && fan->Owner()->HasInit() && fan->Owner()->Model.IsAlive()) fan->Fan();
  };
  if (MonsterAnimatorHelper* helper = m->AnimatorHelper()) {
    // With a helper the fan comes 1.1 s later, 1 s frozen and 0.1 s running; without one it fires
    // at once.
    helper->PlayAccAnim(fire, 1.0f);
  } else {
    fire();
  }
}

// Calls Fan directly, because the delayed path would refuse to fire once the monster is no longer
// alive.
void Monster3BulletSplitDelegate::OnDeadHandle() { Fan(); }

void Monster3BulletSplitDelegate::Fan() {
  const int n = framework::MathHelpers::TruncateToInt(P(0));
  const int damage = AttackTimes(P(1));
  for (int i = 0; i < n; ++i) FireBullet(kUp.Rotated(FanAngle(i)), damage);
}

// ---- venom throw ----

void MonsterShootObjSkillDelegate::EnableUpdate() {
  if (StepCooldown(_timer)) Throw();
  else RestUntilCooldown(_timer);
}

void MonsterShootObjSkillDelegate::Throw() {
  const engine::Vec2 direction = DirectionToHero();
  const engine::Vec2 from = Position();
  for (int i = 0; i < 4; ++i) {
    const int b = engine::Random::Range(75, 90);
    // The first pool goes straight at the hero; the others turn by i times a fresh draw, so draws
    // of 80, 75 and 88 give 80, 150 and 264 degrees.
    const engine::Vec2 d = direction.Rotated(static_cast<float>(i * b));
    VenomArea* venom = VenomArea::Create(P(1));
    if (!venom) return;
    venom->Transform()->setPosition(from);
    venom->SetData(P(0));
    // The slide is started on the pool itself, so it does not depend on the monster staying
    // active.
    venom->StartRoutine(
        battle::Motion::MoveTo(venom->Transform(), from + d * kThrowDistance, kThrowTime, battle::Motion::DefaultEase));
  }
}

// ---- venom area ----

VenomArea* VenomArea::Create(float lifetime) { return InGamePoolAbstractObject::Create<VenomArea>(lifetime); }

void VenomArea::SetData(float fraction) {
  const battle::AttGroup* att = battle::AttGroup::Instance();
  const float maxHp = att ? static_cast<float>(att->MaxHP.Value()) : 0.0f;
  // Fixed at the throw: 250 MaxHP at 0.05 is 12.5, rounded to 12, and later MaxHP changes do not
  // reach this pool.
  _attack = framework::MathHelpers::RoundToInt(maxHp * fraction);
}

void VenomArea::OnTriggerStay2D(engine::Collider2D* other) {
  if (!other || other->isTrigger()) return;
  combat::MainPlayer* hero = other->gameObject()->GetComponentInParent<combat::MainPlayer>();
  if (!hero) return;
  const double now = engine::Time::time();
  // A clock that went back (a new battle's engine) starts the shared wait again.
  double& last = _clock.Get().lastAttackTime;
  if (now < last) last = -1e9;
  // After a hit at 10.0 s, no pool hurts the hero again before 11.0 s.
  if (now < last + _attackCD) return;
  last = now;
  if (hero->Controllers().Contains<combat::PlayerColliderControl>())
    hero->GetController<combat::PlayerColliderControl>()->DoMonsterHeart(_attack);
}

// ---- falling stone ----

void MonsterDropStoneDelegate::OnLastInitFrame() {
  _xuliTime = P(0);
  _attack = AttackTimes(P(1));
  auto make = [](const char* path) {
    engine::GameObject* o = engine::Templates::Instantiate(std::string(path));
    if (o) o->SetActive(false);
    return engine::Ref<engine::GameObject>(o);
  };
  // Made just when the slot is empty, so repeated attacks reuse one stone and one impact.
  if (!_monsterDropStoneTransform.Get()) _monsterDropStoneTransform = make(kStonePath);
  if (!_monsterDropStoneExplodeTransform.Get()) _monsterDropStoneExplodeTransform = make(kImpactPath);
}

void MonsterDropStoneDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m) return;
  if (!_isAttacking) {
    if (!StepCooldown(_timer)) return;
    _isAttacking = true;
    _timeToTrack = 0;
    if (auto* mark = battle::InGamePoolAbstractObject::Create<battle::RangeCircleMark>()) {
      _mark = engine::Ref<battle::RangeCircleMark>(mark);
      mark->SetData(_radius);
      mark->Transform()->setPosition(m->Target ? m->Target->position() : Position());
    }
    return;
  }
  const float dt = engine::Time::deltaTime();
  _timeToTrack += dt;
  battle::RangeCircleMark* mark = _mark.Get();
  if (_timeToTrack < _xuliTime) {
    if (mark && m->Target) {
      const engine::Vec2 p = mark->Transform()->position();
      // Closes a 2 x dt share of the remaining distance: at 0.02 s and 5 units away it moves 0.2.
      // The cap at 1 keeps a frame longer than 0.5 s from overshooting the hero.
      mark->Transform()->setPosition(p + (m->Target->position() - p) * std::min(1.0f, 2 * dt));
    }
    return;
  }
  // With P0 = 2 the mark tracks until 2.0 s, stands still until 2.3 s, and the stone lands about
  // 0.3 s later.
  if (_timeToTrack < _xuliTime + kStillTime) return;
  // Cleared as the fall begins, so the cooldown counts again while the stone is still in the air.
  _isAttacking = false;
  const engine::Vec2 at = mark ? mark->Transform()->position() : (m->Target ? m->Target->position() : Position());
  // Switched off first, so Land's activation is a fresh one even if the last impact is still
  // showing.
  if (engine::GameObject* impact = _monsterDropStoneExplodeTransform.Get()) impact->SetActive(false);
  engine::GameObject* stone = _monsterDropStoneTransform.Get();
  // Held weakly: if the skill is gone when the fall ends, the landing does nothing.
  std::weak_ptr<MonsterSkillDelegate> self = weak_from_this();
  auto land = [self, at] {
    if (auto skill = self.lock()) static_cast<MonsterDropStoneDelegate*>(skill.get())->Land(at);
  };
  if (stone) {
    stone->transform()->setPosition(at + engine::Vec2{0, kFallHeight});
    stone->SetActive(true);
    StartRoutine(battle::Motion::MoveTo(stone->transform(), at, kFallTime, battle::Motion::DefaultEase, land));
  } else {
    // Wait and callback go in as parameters, which the coroutine frame copies; captures would die
    // with the temporary lambda at the first suspension.
    StartRoutine([](float wait, std::function<void()> done) -> engine::Routine {
      co_await engine::WaitForSeconds(wait);
      done();
    }(kFallTime, land));
  }
}

void MonsterDropStoneDelegate::Land(engine::Vec2 at) {
  if (engine::GameObject* stone = _monsterDropStoneTransform.Get()) stone->SetActive(false);
  if (engine::GameObject* impact = _monsterDropStoneExplodeTransform.Get()) {
    impact->transform()->setPosition(at);
    impact->SetActive(true);
  }
  // The stone lands where the mark stood still, even when the mark went back at the monster's death.
  HurtHeroInCircle(at, _radius, _attack);
  FreeMark();
}

// Can be called repeatedly: landing, death and deactivation all come here, and the cleared
// reference makes later calls do nothing.
void MonsterDropStoneDelegate::FreeMark() {
  if (battle::RangeCircleMark* mark = _mark.Get()) mark->Free<battle::RangeCircleMark>();
  _mark = {};
}

void MonsterDropStoneDelegate::OnDeadHandle() { FreeMark(); }

void MonsterDropStoneDelegate::OnDisable() {
  FreeMark();
  _isAttacking = false;
  // The stone objects belong to this set-up of the monster: they go with it.
  for (auto* ref : {&_monsterDropStoneTransform, &_monsterDropStoneExplodeTransform}) {
    // Emptying the slot after the destroy makes the next OnLastInitFrame build new objects.
    if (engine::GameObject* o = ref->Get()) engine::GameObject::Destroy(o);
    *ref = {};
  }
}

}  // namespace enemies
