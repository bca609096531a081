/*
 * Bullets here are pooled objects: BaseBullet::Create takes a copy and lists it in
 * InGameBulletContainer, the caller places it, and SetData aims it from that spot. Physics then
 * carries it, and a trigger contact runs HitMonster followed by LifeRule, which bounces it, lets
 * it fly on or frees it. InGameBulletController checks the listed bullets for having reached their
 * target point, and Free takes a bullet off the list and back to its pool. MonsterBullet stands
 * apart: it is not on that list, moves itself in Update and tests the hero's body there.
 */
#include "combat/base_bullet.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/heart_target.h"
#include "battle/game_helper.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_effect.h"
#include "battle/monster.h"
#include "battle/monster_pool.h"
#include "battle/props_special_action_handler.h"
#include "battle/template_fields.h"
#include "combat/explosion.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "combat/weapon_special_action_control.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/job.h"

namespace combat {
namespace {

// The collider's own object is tried first, then its parents, so a collider on a child object
// still counts for its monster.
battle::Monster* MonsterOf(engine::Collider2D* c) {
  engine::GameObject* o = c->gameObject();
  if (auto* m = o->GetComponent<battle::Monster>()) return m;
  return o->GetComponentInParent<battle::Monster>();
}

}  // namespace

// ---- BaseBullet ----

BaseBullet* BaseBullet::Create(const std::string& id) {
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  engine::GameObject* object = pools ? pools->CreateObject(id) : nullptr;
  BaseBullet* bullet = object ? object->GetComponent<BaseBullet>() : nullptr;
  if (!bullet) return nullptr;
  // Free passes this id back to the pool, and it also cleared _live at the end of the copy's last
  // flight, so both are set anew.
  bullet->_templateID = id;
  bullet->_live = true;
  if (auto* container = InGameBulletContainer::Instance()) container->AddBullet(bullet);
  return bullet;
}

void BaseBullet::Aim(engine::Vec2 direction) {
  _flyOriginDirection = direction;
  transform()->setRotation(RightRotation(direction));
  // The direction must have unit length for _moveSpeed to be the real speed. A zero direction
  // leaves the bullet standing, and the next EnableUpdate frees it because the dot product is 0.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->setVelocity(direction * _moveSpeed);
}

void BaseBullet::SetData(engine::Vec2 targetPoint, int penetrate, int catapult, float speed,
                         std::shared_ptr<engine::Sprite> sprite) {
  if (sprite)
    if (auto* r = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) r->setSprite(std::move(sprite));
  _targetPos = targetPoint;
  _penetrate = penetrate;
  _catapult = catapult;
  // The extra pierce is granted only to bullets that can bounce, and it comes into use once the
  // bounces are spent.
  if (catapult > 0 && battle::PropsSpecialActionHandler::IsInited()) {
    _penetrate += battle::PropsSpecialActionHandler::Instance()->HandleActionType120();
  }
  // Must be set before Aim, which multiplies by it; otherwise a reused copy would start at its
  // previous speed.
  _moveSpeed = speed;
  Aim(UnitOrZero(targetPoint - transform()->position()));
}

void BaseBullet::EnableUpdate() {
  if (!enabled() || !_live) return;
  const engine::Vec2 to = _targetPos - transform()->position();
  const engine::Vec2 u = UnitOrZero(to);
  // The dot product catches a fast bullet that jumps over the 0.1 zone between two frames. Flying
  // along +x to a target at (5, 0), a bullet now at (5.3, 0) has u = (-1, 0), so the product is -1
  // and it is freed.
  if (engine::Vec2::Dot(u, _flyOriginDirection) <= 0 || to.SqrLength() <= 0.01f) Free();
}

void BaseBullet::Free() {
  // Makes a second call harmless: the object must not go back to the pool twice.
  if (!_live) return;
  _live = false;
  if (InGameBulletContainer::IsInited()) InGameBulletContainer::Instance()->RemoveBullet(this);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->setVelocity({});
  if (battle::InGamePoolManager::IsInited() && !battle::InGamePoolManager::IsQuiting())
    battle::InGamePoolManager::Instance()->FreeObject(_templateID, gameObject());
}

void BaseBullet::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!_live || !other) return;
  if (other->gameObject()->GetComponent<battle::HeartTarget>()) {  // a wooden chest or a cage
    HitStage(other->gameObject());
    return;
  }
  battle::Monster* monster = MonsterOf(other);
  if (!monster || !monster->Model.IsAlive()) return;
  // The excepted monster is passed through without using up a bounce or a pierce.
  if (auto* direct = dynamic_cast<DirectBullet*>(this); direct && direct->_except.Get() == monster) return;
  // Every bullet kind that strikes a monster sounds the ranged hit.
  if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayBeShoot();
  HitMonster(monster, other);
  // Asked again because a bullet freed during the hit is back in its pool and must not be aimed
  // anew.
  if (_live) LifeRule(monster);
}

// Bounces are spent before pierces. With catapult 1 and penetrate 2 the first monster bounces the
// bullet, the second and third are pierced, and the fourth frees it.
void BaseBullet::LifeRule(battle::Monster* struck) {
  if (_catapult > 0) {
    --_catapult;
    BounceOff(struck);
  } else if (_penetrate <= 0) {
    Free();
  } else {
    --_penetrate;
  }
}

void BaseBullet::BounceOff(battle::Monster* struck) {
  std::vector<battle::Monster*>& alive = _bounceCandidates;
  alive.clear();
  if (battle::MonsterPool::IsInited())
    for (battle::Monster* m : battle::MonsterPool::Instance()->AliveMonsters())
      if (m && m->Model.IsAlive()) alive.push_back(m);
  battle::Monster* next = battle::GameHelper::GetClosestTarget(struck, alive, true);
  engine::Vec2 direction;
  if (next) {
    direction = UnitOrZero(next->transform()->position() - transform()->position());
  } else {
    // With no monster to go for, a turn of 110 to 170 degrees sends the bullet back roughly the
    // way it came.
    direction = _flyOriginDirection.Rotated(engine::Random::Range(110.0f, 170.0f));
  }
  // The target has to move along with the direction, or EnableUpdate would find the old one behind
  // the bullet and free it. Each bounce thus grants at most 10 more units of flight.
  _targetPos = transform()->position() + direction * 10.0f;
  Aim(direction);
}

// ---- DirectBullet ----

void DirectBullet::SetDirectData(const battle::AttOnce& hit, battle::Monster* except, const battle::WeaponData* row,
                                 bool isMeleeShoot) {
  // The record of the copy's last flight takes the new one (a pooled bullet flies many times).
  if (_attOnce) {
    *_attOnce = hit;
  } else {
    _attOnce = std::make_unique<battle::AttOnce>(hit);
  }
  // These are overwritten even with null, since a reused copy still holds the excepted monster and
  // weapon row of its last flight.
  _except = except;
  _weaponData = row;
  _isMeleeShoot = isMeleeShoot;
}

void DirectBullet::HitMonster(battle::Monster* monster, engine::Collider2D* collider) {
  // Without a hit record the monster takes no damage, yet OnTriggerEnter2D still applies LifeRule.
  if (!_attOnce) return;
  monster->Heart(*_attOnce);
  const engine::Vec2 p = collider->ClosestPoint(transform()->position());
  // Melee shots and bullets without a weapon row skip both kinds of special action but keep the
  // damage above and the effect below.
  if (!_isMeleeShoot && _weaponData) {
    if (auto* actions = WeaponSpecialActionControl::Instance()) {
      actions->TryDoHit(*_weaponData, monster, p);
      actions->BulletHit(*_weaponData, monster, _targetPos);
    }
    if (battle::PropsSpecialActionHandler::IsInited()) {
      battle::PropsSpecialActionHandler::Instance()->TryDoHit(monster, _attOnce->AttackValue);
    }
  }
  if (auto* effects = battle::InGameEffect::Instance())
    effects->PlayHitEffect(p, UnitOrZero(_targetPos - transform()->position()), true);
}

void BaseBullet::HitStage(engine::GameObject* target) {
  if (auto* stage = target->GetComponent<battle::HeartTarget>()) {
    // StageHit is virtual, so each bullet kind decides what the stage object takes; a fire bullet
    // gives its burn damage and never a critical.
    const auto [damage, crit] = StageHit();
    stage->Heart(damage, crit);
  }
}

// ---- ExplodeBullet, FireBullet ----

void ExplodeBullet::HitMonster(battle::Monster*, engine::Collider2D*) {
  // The struck monster gets no hit of its own here, only what the blast around the bullet does.
  // Without an AttGroup the range is 1.5.
  const battle::AttGroup* att = battle::AttGroup::Instance();
  Explosion::TriggerExplodeMonster(_attOnce ? _attOnce->AttackValue : 0, transform()->position(),
                                   att ? att->GetTrueExplodeRange() : 1.5f);
}

void FireBullet::HitMonster(battle::Monster* monster, engine::Collider2D*) { monster->DoBurnHeart(_time, _damage); }

// ---- MonsterBullet ----

MonsterBullet* MonsterBullet::Create(engine::Vec2 velocity, int damage, std::shared_ptr<engine::Sprite> sprite) {
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  engine::GameObject* object = pools ? pools->CreateObject(PoolID) : nullptr;
  MonsterBullet* bullet = object ? object->GetComponent<MonsterBullet>() : nullptr;
  if (!bullet) return nullptr;
  if (sprite)
    if (auto* r = object->GetComponentInChildren<engine::SpriteRenderer>(true)) r->setSprite(std::move(sprite));
  bullet->Damage = damage;
  bullet->transform()->setRotation(RightRotation(velocity));
  // The given velocity is scaled by the copy's own _moveSpeed: (3, 0) at the default 2 flies at
  // (6, 0).
  bullet->_velocity = velocity * bullet->_moveSpeed;
  // A reused copy still has the age of its last flight and could otherwise expire on its first
  // Update.
  bullet->_age = 0;
  return bullet;
}

void MonsterBullet::Update() {
  const float dt = engine::Time::deltaTime();
  _age += dt;
  // Checked before moving, so in the frame its lifetime ends the bullet can no longer strike.
  if (_age >= kLifetime) {
    Free();
    return;
  }
  engine::Transform* t = transform();
  const engine::Vec2 at = t->position() + _velocity * dt;
  t->setPosition(at);
  // The hero's body, as the physics would have it touch a trigger of this layer.
  PlayerColliderControl* hero = PlayerColliderControl::Current();
  engine::CircleCollider2D* body = hero ? hero->Collider() : nullptr;
  if (!body || !body->isActiveAndEnabled() || body->isTrigger()) return;
  if (engine::Physics2D::Get().GetIgnoreLayerCollision(gameObject()->layer(), body->gameObject()->layer())) return;
  const engine::Vec2 scale = t->lossyScale();
  // The larger axis scales the radius, and fabs keeps a mirrored object's reach positive: 0.14 at
  // scale (-2, 1) reaches 0.28.
  const float reach = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  if ((body->ClosestPoint(at) - at).SqrLength() > reach * reach) return;
  // Damage is copied and the bullet freed before the hero is hurt, so whatever the hit sets off
  // finds this bullet already back in its pool, where its fields may be reused.
  const int damage = Damage;
  Free();
  hero->DoMonsterHeart(damage);
}

// There is no live flag as in BaseBullet; Update is the only caller and does not touch the bullet
// after either call.
void MonsterBullet::Free() {
  _velocity = {};
  if (battle::InGamePoolManager::IsInited() && !battle::InGamePoolManager::IsQuiting())
    battle::InGamePoolManager::Instance()->FreeObject(PoolID, gameObject());
}

void MonsterBullet::ClearAll() {
  if (battle::InGamePoolManager::IsInited()) battle::InGamePoolManager::Instance()->FreeAllOfID(PoolID);
}

void MonsterBullet::Deserialize(const nlohmann::json& data) {
  battle::TemplateFields fields(data, "MonsterBullet");
  fields.Read("_moveSpeed", _moveSpeed);
  fields.Read("_radius", _radius);
}

// ---- container and controller ----

void InGameBulletContainer::RemoveBullet(BaseBullet* bullet) {
  // Erasing keeps the order of the rest, which the controller's loop relies on; a bullet not on
  // the list is ignored.
  auto it = std::find(AllBullet.begin(), AllBullet.end(), bullet);
  if (it != AllBullet.end()) AllBullet.erase(it);
}

void InGameBulletContainer::ClearAllBullet() {
  // Iterates over a copy because each Free erases its bullet from AllBullet.
  const std::vector<BaseBullet*> all = AllBullet;
  for (BaseBullet* b : all) b->Free();
  AllBullet.clear();
}

void InGameBulletController::EnableUpdate() {
  if (!enabled() || !InGameBulletContainer::IsInited()) return;
  std::vector<BaseBullet*>& all = InGameBulletContainer::Instance()->AllBullet;
  // Goes by index because the check may erase from the list. With A, B, C and B freed at index 1,
  // C moves to index 1, differs from b, and is checked next without a step.
  for (size_t i = 0; i < all.size();) {
    BaseBullet* b = all[i];
    b->EnableUpdate();
    if (i < all.size() && all[i] == b) ++i;  // a freed bullet left the list: the next moved into its place
  }
}

}  // namespace combat
