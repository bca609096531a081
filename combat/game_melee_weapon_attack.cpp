/*
 * Deals the hits of melee swings and of the arrow that returns to its owner. A swing runs from
 * StartEffect, which opens the collider and builds the hit record, to StopEffect; in between
 * OnTriggerEnter2D gives that record to what it touches. The arrow is a state machine advanced in
 * Update: Shoot to the end point, Arrive for a wait timed by a job, Back to the owner, then
 * Disable, when the completion callback returns it to the pool. Both find monsters through
 * HitMonster and report hits to the weapon's special actions.
 */
#include "combat/game_melee_weapon_attack.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle/heart_target.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_effect.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster.h"
#include "battle/props_special_action_handler.h"
#include "battle/template_fields.h"
#include "combat/game_weapon.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "combat/weapon_special_action_control.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/time.h"
#include "framework/job.h"
#include "framework/runa_extension.h"

namespace combat {
namespace {

// The collider may sit on a child object of the monster, so the parents are searched when its own
// object has no Monster.
battle::Monster* HitMonster(engine::Collider2D* c) {
  engine::GameObject* o = c->gameObject();
  if (auto* m = o->GetComponent<battle::Monster>()) return m;
  return o->GetComponentInParent<battle::Monster>();
}

}  // namespace

// ---- GameMeleeWeaponAttack ----

engine::Collider2D* GameMeleeWeaponAttack::Collider() const { return GetComponent<engine::Collider2D>(); }

// Keeps the address of row, which must outlive this component. The collider starts off so that
// nothing is struck before the first StartEffect.
void GameMeleeWeaponAttack::Init(GameWeapon* weapon, const battle::WeaponData& row) {
  _context = weapon;
  _weaponData = &row;
  SetColliderEnable(false);
}

void GameMeleeWeaponAttack::SetColliderEnable(bool on) {
  if (engine::Collider2D* c = Collider()) c->setEnabled(on);
}

bool GameMeleeWeaponAttack::IsColliderOn() const {
  const engine::Collider2D* c = Collider();
  return c && c->enabled();
}

void GameMeleeWeaponAttack::StartEffect() {
  SetColliderEnable(true);
  if (!_weaponData) return;
  // The whole record is replaced at each swing, so the repel value and steal callback of the last
  // swing can't carry over; both are set again below.
  battle::AttOnce hit = battle::AttOnce::Create(_weaponData->GetAttack(), _weaponData->GetCritPrec(),
                                                _weaponData->GetCritDamage(), _weaponData->GetStealPercentage());
  // Each swing's hit in the room of the last one.
  if (_attOnce)
    *_attOnce = std::move(hit);
  else
    _attOnce = std::make_unique<battle::AttOnce>(std::move(hit));
  const battle::AttGroup* att = battle::AttGroup::Instance();
  // The row's own repel plus the attack group's bonus: 2 and 3 give 5, and without a group the
  // row's 2 stands alone.
  _attOnce->Repeal = _weaponData->Repel + (att ? att->Repel.Value() : 0);
  if (_context && _context->Player) {
    // The callback is stored in the hit record and may run later, so it holds a Ref and looks the
    // hero up again instead of keeping a bare pointer.
    engine::Ref<MainPlayer> hero(_context->Player);
    _attOnce->OnStealLife = [hero] {
      if (MainPlayer* h = hero.Get())
        if (h->Controllers().Contains<PlayerHPControl>()) h->GetController<PlayerHPControl>()->HandlePlayerStealLife();
    };
  }
}

// The hit record stays after the swing, so GetDamage and CurrentHit go on answering with it until
// the next StartEffect.
void GameMeleeWeaponAttack::StopEffect() {
  SetColliderEnable(false);
  battle::BattleBridge::Current().DamageMeterStopOneAtt();  // the swing's hits are one attack
}

void GameMeleeWeaponAttack::OnTriggerEnter2D(engine::Collider2D* other) {
  // _attOnce is made in StartEffect after its check of _weaponData, so a record here also means
  // the row is set; the code below uses *_weaponData on that ground.
  if (!other || !_attOnce || !IsColliderOn()) return;
  // Wooden chests and cages take the hit and stop the swing or arrow there.
  if (auto* stage = other->gameObject()->GetComponent<battle::HeartTarget>()) {
    stage->Heart(_attOnce->AttackValue, _attOnce->IsCrit);
    return;
  }
  battle::Monster* monster = HitMonster(other);
  if (!monster) return;
  const engine::Vec2 p = other->ClosestPoint(transform()->position());
  // A dead monster takes no damage, yet the special actions, sound and hit effect below still run
  // for it. WeaponArrow differs: it ignores dead monsters altogether.
  if (monster->Model.IsAlive()) monster->Heart(*_attOnce);
  if (auto* actions = WeaponSpecialActionControl::Instance()) actions->TryDoHit(*_weaponData, monster, p);
  // The props' on-hit effects belong to the hero: a companion's swing does not set them off.
  if (_context && _context->IsPlayerWeapon() && battle::PropsSpecialActionHandler::IsInited()) {
    battle::PropsSpecialActionHandler::Instance()->TryDoHit(monster, _attOnce->AttackValue);
  }
  if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) {
    cues->PlayBeMeleeAttack(_weaponData->AttackMode == battle::WeaponAttackMode::Wave);
  }
  if (auto* effects = battle::InGameEffect::Instance()) effects->PlayHitEffect(p, {}, false);
}

// ---- WeaponArrow ----

engine::Collider2D* WeaponArrow::Collider() const { return gameObject()->GetComponentInChildren<engine::Collider2D>(true); }

// Each visual is an optional child: a missing one is passed on as an empty Ref instead of being
// looked into.
void WeaponArrow::SetVisuals(bool shoot, bool arrive, bool stand, bool back) {
  auto set = [this](const char* path, bool on) {
    engine::Transform* t = transform()->Find(path);
    framework::RunaExtension::SetActiveAvoidNullError(t ? engine::Ref<engine::GameObject>(t->gameObject())
                                                        : engine::Ref<engine::GameObject>(),
                                                      on);
  };
  set("Shoot", shoot);
  set("Arrive", arrive);
  set("Stand", stand);
  set("Back", back);
}

// With a rigid body the velocity lasts until it is changed; without one this moves the arrow by a
// single frame's step, so Update has to call it every frame. At speed 2 and a frame of 0.02 s that
// step is 0.04.
void WeaponArrow::SetVelocity(engine::Vec2 v) {
  if (auto* body = GetComponent<engine::Rigidbody2D>())
    body->setVelocity(v);
  else
    transform()->Translate(v * engine::Time::deltaTime());
}

// Prepares a pooled arrow for a new flight and replaces what the last one left behind. The hit is
// copied, so the caller's record may go away, while row is kept by address. SetShoot comes last
// because it sets the state that makes Update fly the arrow to _targetPos.
void WeaponArrow::SetData(const battle::WeaponData& row, const battle::AttOnce& hit, engine::Vec2 endPoint,
                          engine::Transform* owner, std::function<void()> onCompleted) {
  _weaponData = &row;
  _attOnce = std::make_unique<battle::AttOnce>(hit);
  _targetPos = endPoint;
  _backTransform = owner ? owner->gameObject() : nullptr;
  _onShootCompleted = std::move(onCompleted);
  _strikes = 0;
  SetShoot();
}

void WeaponArrow::SetShoot() {
  if (engine::Collider2D* c = Collider()) c->setEnabled(true);
  SetVisuals(true, false, false, false);
  _state = ArrowState::Shoot;
}

// The collider is off while the arrow stands, so it strikes nothing until SetBack turns it on
// again.
void WeaponArrow::SetArrive() {
  if (engine::Collider2D* c = Collider()) c->setEnabled(false);
  SetVisuals(false, true, true, false);
  _state = ArrowState::Arrive;
  SetVelocity({});
}

void WeaponArrow::SetBack() {
  if (engine::Collider2D* c = Collider()) c->setEnabled(true);
  SetVisuals(false, false, false, true);
  _state = ArrowState::Back;
}

void WeaponArrow::SetAttackCompleted() {
  if (engine::Collider2D* c = Collider()) c->setEnabled(false);
  _state = ArrowState::Disable;
  SetVelocity({});
  // The callback is taken out of the member before it runs, since it may give the arrow back to
  // the pool and a new SetData may store another one. A moved-from std::function has no specified
  // content, hence the explicit null.
  auto done = std::move(_onShootCompleted);
  _onShootCompleted = nullptr;
  if (done) done();
}

// The squared distance is compared with 0.01, which is 0.1 squared: 0.05 away gives 0.0025 and
// counts as reached. The dot test also ends a flight with zero velocity, where the distance would
// never shrink.
bool WeaponArrow::IsTooCloseTo(engine::Vec2 from, engine::Vec2 to, engine::Vec2 velocity) {
  return engine::Vec2::Dot(to - from, velocity) <= 0 || (to - from).SqrLength() < 0.01f;
}

void WeaponArrow::Update() {
  const engine::Vec2 here = transform()->position();
  switch (_state) {
    case ArrowState::Shoot: {
      const engine::Vec2 v = UnitOrZero(_targetPos - here) * _flySpeed;
      SetVelocity(v);
      if (IsTooCloseTo(here, _targetPos, v)) {
        SetArrive();
        // The wait is a lambda without captures that gets the Ref and the time as parameters: a
        // coroutine copies its parameters into its frame, while captures would die with the
        // temporary lambda.
        engine::Ref<WeaponArrow> self(this);
        // Bound to this arrow: an arrow given back to its pool meanwhile never turns back.
        framework::Job::Make(
                       [](engine::Ref<WeaponArrow> arrow, float wait) -> engine::Routine {
                         co_await engine::WaitForSeconds(wait);
                         // After the wait the arrow may be gone or in another state; it turns back
                         // just when it still stands.
                         if (WeaponArrow* a = arrow.Get(); a && a->_state == ArrowState::Arrive) a->SetBack();
                       }(self, _arriveWaitTime),
                       this);
      }
      break;
    }
    case ArrowState::Arrive: SetVelocity({}); break;
    case ArrowState::Back: {
      engine::GameObject* owner = _backTransform.Get();
      // With the owner gone there is nowhere to fly, so the flight completes on the spot and the
      // callback still runs.
      if (!owner) {
        SetAttackCompleted();
        break;
      }
      // Read anew each frame, so the arrow follows an owner who moves.
      const engine::Vec2 to = owner->transform()->position();
      const engine::Vec2 v = UnitOrZero(to - here) * _flySpeed;
      SetVelocity(v);
      if (IsTooCloseTo(here, to, v)) SetAttackCompleted();
      break;
    }
    case ArrowState::Disable: break;
  }
}

// Stops the arrow without running the completion callback; that is left to SetAttackCompleted.
void WeaponArrow::OnDisable() {
  _state = ArrowState::Disable;
  SetVelocity({});
}

void WeaponArrow::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !_attOnce || _state == ArrowState::Disable || _state == ArrowState::Arrive) return;
  // Wooden chests and cages take the hit and stop the swing or arrow there.
  if (auto* stage = other->gameObject()->GetComponent<battle::HeartTarget>()) {
    stage->Heart(_attOnce->AttackValue, _attOnce->IsCrit);
    return;
  }
  battle::Monster* monster = HitMonster(other);
  if (!monster || !monster->Model.IsAlive()) return;
  // Counted after the alive check, so Strikes() holds hits on living monsters; chests and cages
  // are not included. A monster met on both legs can count twice.
  ++_strikes;
  monster->Heart(*_attOnce);
  const engine::Vec2 p = other->ClosestPoint(transform()->position());
  if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayBeShoot();
  if (auto* effects = battle::InGameEffect::Instance())
    effects->PlayHitEffect(p, UnitOrZero(_targetPos - transform()->position()), true);
  if (_weaponData)
    if (auto* actions = WeaponSpecialActionControl::Instance()) actions->TryDoHit(*_weaponData, monster, p);
}

void WeaponArrow::Deserialize(const nlohmann::json& data) {
  const battle::TemplateFields f(data, "WeaponArrow");
  f.Read("_flySpeed", _flySpeed);
  f.Read("_arriveWaitTime", _arriveWaitTime);
}

// ---- WeaponArrowShooter ----

WeaponArrow* WeaponArrowShooter::Shoot(const battle::WeaponData& row, const battle::AttOnce& hit, engine::Vec2 endPoint,
                                       engine::Transform* owner, std::function<void()> onCompleted) {
  const std::string id = row.IntID < 16 ? "LightArrow" : "IceArrow";
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  engine::GameObject* object = pools ? pools->CreateObject(id) : nullptr;
  WeaponArrow* arrow = object ? object->GetComponent<WeaponArrow>() : nullptr;
  if (!arrow || !owner) return nullptr;
  arrow->transform()->setPosition(owner->position());
  const engine::Vec2 up = UnitOrZero(endPoint - owner->position());
  // Turns the up axis to the flight direction, in degrees: straight right (1, 0) gives -90. When
  // the end point is the owner's own position there is no direction and the rotation is left as it
  // was.
  if (up.SqrLength() > 0) arrow->transform()->setRotation(std::atan2(-up.x, up.y) * 57.29577951308232f);
  engine::Ref<engine::GameObject> ref(object);
  // Frees the arrow under the same id it was created with, then tells the caller. Position and
  // rotation are set before this call because SetData starts the flight.
  arrow->SetData(row, hit, endPoint, owner, [id, ref, onCompleted] {
    if (battle::InGamePoolManager* p = battle::InGamePoolManager::Instance())
      if (engine::GameObject* o = ref.Get()) p->FreeObject(id, o);
    if (onCompleted) onCompleted();
  });
  return arrow;
}

}  // namespace combat
