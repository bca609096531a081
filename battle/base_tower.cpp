/*
 * Runs a tower's cycle of search, cool-down and shot. EnableUpdate starts a shot and CompleteShoot
 * ends it, called either directly by StartShoot or by the animation's notifier; _isAttacking links
 * the two and holds back the step in between. SetData has to come first, because the step does
 * nothing without a row. Derived towers supply the shot itself in DoShoot.
 */
#include "battle/base_tower.h"

#include <nlohmann/json.hpp>

#include "battle/battle_hero.h"
#include "battle/engineering_obj_data.h"
#include "battle/monster.h"
#include "battle/target_finder.h"
#include "engine/json_value.h"
#include "engine/render/animator.h"
#include "engine/time.h"
#include "framework/animation_completed_helper.h"

namespace battle {

namespace {
constexpr float kRangeUnit = 0.008f;  // table range units to world units
}

// The path is read in Awake and the flag in OnEnable, so this has to run before both to take
// effect.
void BaseTower::Deserialize(const nlohmann::json& data) {
  _muzzlePath = engine::JsonValue(data, "muzzle", _muzzlePath);
  _isShootBaseAnim = engine::JsonValue(data, "shootBaseAnim", _isShootBaseAnim);
}

void BaseTower::Awake() {
  Transform = transform();
  if (engine::Transform* muzzle = transform()->Find(_muzzlePath)) _muzzle = muzzle->gameObject();
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  _shootAnim = gameObject()->GetComponentInChildren<framework::AnimationCompletedHelper>(true);
}

void BaseTower::OnEnable() {
  // A nonzero token means already subscribed, which prevents a second handler from being added.
  if (!_isShootBaseAnim || _shootToken != 0) return;
  if (framework::AnimationCompletedHelper* helper = _shootAnim.Get())
    _shootToken = helper->OnPlayCompleted.Add([this] { CompleteShoot(); });
}

// The handler captures this, so it is removed whenever the tower is disabled, and OnEnable can
// subscribe again.
void BaseTower::OnDisable() {
  if (_shootToken != 0)
    if (framework::AnimationCompletedHelper* helper = _shootAnim.Get()) helper->OnPlayCompleted.Remove(_shootToken);
  _shootToken = 0;
}

void BaseTower::SetData(const EngineeringObjData& data) {
  // Only the address is kept: the row must outlive the tower's use of it.
  _data = &data;
  _currentAttackCD = GetCurrentAttackCD();
  OnSetData();
}

void BaseTower::RefreshReduceCDHalo(float percentage) {
  _reduceCDPercentage = percentage;
  _haloDelayTimer = HaloHoldTime;
  // The new cool-down applies at once, even to a wait in progress: AttackTime 2 with 0.25 gives
  // 1.5. Before SetData only the percentage and hold time are stored, and SetData then picks them
  // up.
  if (_data) _currentAttackCD = _data->AttackTime * (1 - percentage);
}

float BaseTower::GetCurrentAttackCD() const {
  if (!_data) return 0;
  return _haloDelayTimer > 0 ? _data->AttackTime * (1 - _reduceCDPercentage) : _data->AttackTime;
}

void BaseTower::EnableUpdate() {
  if (_isAttacking || !_data) return;
  FindTarget();
  const float dt = engine::Time::deltaTime();
  _timer += dt;
  if (_timer >= _currentAttackCD && _bestTarget.Get()) {
    // The timer stands still until the shot completes, so an animated shot's length adds to the
    // cool-down.
    _timer = 0;
    StartShoot();
    _currentAttackCD = GetCurrentAttackCD();
  }
  if (_haloDelayTimer > 0) {
    _haloDelayTimer -= dt;
    // Restores the full cool-down in the frame the hold runs out, without waiting for the next
    // shot.
    if (_haloDelayTimer <= 0) _currentAttackCD = _data->AttackTime;
  }
}

void BaseTower::FindTarget() {
  const float radius = static_cast<float>(_data->AttackScope) * kRangeUnit;
  const engine::Vec2 at = transform()->position();
  // The search starts afresh each step, so a target that left the radius is dropped.
  _bestTarget.Reset();
  if (_data->Type == ObjType::Medical) {
    const auto hits = TargetFinder::Overlap(at, radius, framework::Layers::onlyIncluding(framework::Layers::PLAYER));
    for (engine::Collider2D* c : hits) {
      // Colliders on the layer without a BattleHero are passed over.
      if (c->gameObject()->GetComponent<BattleHero>()) {
        _bestTarget = c->gameObject();
        break;
      }
    }
  } else if (Monster* monster = TargetFinder::FindMonster(at, radius)) {
    _bestTarget = monster->gameObject();
  }
}

void BaseTower::StartShoot() {
  _isAttacking = true;
  bool animated = false;
  if (engine::Animator* animator = _animator.Get();
      animator && animator->isActiveAndEnabled() && animator->controller()) {
    animator->SetTrigger(AttackTrigger);
    animated = true;
  }
  // Without a playing animation or its notifier nothing would report the end and the tower would
  // stay in its attack for good: the shot completes at once.
  if (!_isShootBaseAnim || !animated || !_shootAnim.Get()) CompleteShoot();
}

engine::Vec2 BaseTower::MuzzlePosition() const {
  engine::GameObject* muzzle = _muzzle.Get();
  return muzzle ? muzzle->transform()->position() : transform()->position();
}

void BaseTower::CompleteShoot() {
  // An end reported with no shot under way is ignored, so each started shot fires at most once.
  if (!_isAttacking) return;
  _isAttacking = false;
  if (!_data) return;
  const engine::Vec2 from = MuzzlePosition();
  // The target of the step that started the shot; one gone since aims at where the muzzle is.
  engine::GameObject* target = _bestTarget.Get();
  engine::Vec2 direction;
  if (target) {
    const engine::Vec2 d = target->transform()->position() - from;
    const float length = d.Length();
    // A target on top of the muzzle has no usable direction; zero avoids dividing by a tiny
    // length.
    direction = length > 0.00001f ? d * (1.0f / length) : engine::Vec2{};
  }
  // The distance is fixed by the row, not by the target: BulletFlyRage 500 aims 4 units out even
  // at a target 2 units away.
  DoShoot(from + direction * (static_cast<float>(_data->BulletFlyRage) * kRangeUnit));
}

}  // namespace battle
