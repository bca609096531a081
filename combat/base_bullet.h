#pragma once
// Bullets: pooled objects that fly straight at constant speed.
//   BaseBullet      hero-side bullets (weapons, special actions, towers): a hit record, a burn or a
//                   blast on a monster, then a bounce (catapult), flying on (penetrate) or freed;
//                   freed also once past the target point
//   DirectBullet    strikes with its hit record; a weapon's primary bullets start its special actions
//   ExplodeBullet   a blast at the bullet
//   FireBullet      sets the monster burning
//   MonsterBullet   monsters' bullets at the hero, gone after 8 s: points flown without physics,
//                   each tested against the hero's body every frame (they strike nothing else)
//   InGameBulletContainer / InGameBulletController  the live hero-side bullets, stepped once a frame
//
// Contacts with cages and chests do not use up a bullet's pierce or bounces; contacts with dead
// monsters are ignored.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/att_once.h"
#include "battle/in_game_pool_manager.h"
#include "battle/weapon_data.h"
#include "engine/math.h"
#include "engine/physics/collision2d.h"
#include "framework/element_components.h"
#include "framework/mono_singleton.h"

namespace engine {
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace battle {
class Monster;
}

namespace combat {

class MainPlayer;

class BaseBullet : public engine::Component, public engine::ITriggerHandler2D {
 public:
  // A bullet from the battle pool of that id, registered with the container; null without a pool.
  static BaseBullet* Create(const std::string& id);

  // Place the bullet first: aims from where it is.
  void SetData(engine::Vec2 targetPoint, int penetrate, int catapult, float speed,
               std::shared_ptr<engine::Sprite> sprite);
  // The per-frame check: freed once past its target point (or within 0.1 of it).
  void EnableUpdate();
  void Free();

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  engine::Vec2 TargetPos() const { return _targetPos; }
  engine::Vec2 Direction() const { return _flyOriginDirection; }
  int Penetrate() const { return _penetrate; }
  int Catapult() const { return _catapult; }
  float Speed() const { return _moveSpeed; }
  const std::string& TemplateID() const { return _templateID; }
  bool IsLive() const { return _live; }

 protected:
  virtual void HitMonster(battle::Monster* monster, engine::Collider2D* collider) = 0;
  // Cages and wooden chests: Heart(damage, crit) through the stage object's component.
  void HitStage(engine::GameObject* target);
  // What a cage or chest takes from this bullet: (damage, critical).
  virtual std::pair<int, bool> StageHit() const { return {0, false}; }
  void Aim(engine::Vec2 direction);
  void LifeRule(battle::Monster* struck);
  void BounceOff(battle::Monster* struck);

  engine::Vec2 _targetPos;
  engine::Vec2 _flyOriginDirection;
  int _penetrate = 0;
  int _catapult = 0;
  float _moveSpeed = 0;
  std::string _templateID;
  bool _live = false;
  std::vector<battle::Monster*> _bounceCandidates;  // BounceOff's list, kept: a pooled bullet bounces again
};

class DirectBullet : public BaseBullet {
  friend class BaseBullet;
 public:
  static constexpr const char* ID = "DirectBullet";
  static constexpr const char* SwordSpiritID = "SwordSpiritBullet";
  void SetDirectData(const battle::AttOnce& hit, battle::Monster* except, const battle::WeaponData* row,
                     bool isMeleeShoot);
  const battle::AttOnce* Hit() const { return _attOnce.get(); }

 protected:
  void HitMonster(battle::Monster* monster, engine::Collider2D* collider) override;
  std::pair<int, bool> StageHit() const override {
    return _attOnce ? std::pair{_attOnce->AttackValue, _attOnce->IsCrit} : std::pair{0, false};
  }

 private:
  engine::Ref<battle::Monster> _except;
  std::unique_ptr<battle::AttOnce> _attOnce;
  const battle::WeaponData* _weaponData = nullptr;
  bool _isMeleeShoot = false;
};

class ExplodeBullet : public BaseBullet {
 public:
  static constexpr const char* ID = "ExplodeBullet";
  void SetExplodeData(const battle::AttOnce& hit) { _attOnce = std::make_unique<battle::AttOnce>(hit); }

 protected:
  void HitMonster(battle::Monster* monster, engine::Collider2D* collider) override;
  std::pair<int, bool> StageHit() const override {
    return _attOnce ? std::pair{_attOnce->AttackValue, _attOnce->IsCrit} : std::pair{0, false};
  }

 private:
  std::unique_ptr<battle::AttOnce> _attOnce;
};

class FireBullet : public BaseBullet {
 public:
  static constexpr const char* ID = "FireBullet";
  void SetFireData(int time, int damage) {
    _time = time;
    _damage = damage;
  }

 protected:
  void HitMonster(battle::Monster* monster, engine::Collider2D* collider) override;
  std::pair<int, bool> StageHit() const override { return {_damage, false}; }

 private:
  int _time = 0;
  int _damage = 0;
};

// The sword spirit's trail (on the "SwordSpiritBullet" template beside its DirectBullet).
class SwordSpiritBullet : public engine::Component {};

class BulletMark : public battle::InGamePoolAbstractObject {};

class MonsterBullet : public engine::Component {
 public:
  static constexpr const char* PoolID = "MonsterBullet";
  static constexpr float kLifetime = 8;

  int Damage = 0;
  float _moveSpeed = 2;
  float _radius = 0.14f;  // its reach: it strikes the hero's body within this distance

  // From the "MonsterBullet" pool, flying at velocity x _moveSpeed; the caller places it.
  static MonsterBullet* Create(engine::Vec2 velocity, int damage, std::shared_ptr<engine::Sprite> sprite);
  static void ClearAll();
  engine::Vec2 Velocity() const { return _velocity; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  // Flies on, strikes the hero's body when it reaches it, and goes back to its pool at the end of
  // its lifetime (game time).
  void Update() override;

 private:
  void Free();
  engine::Vec2 _velocity;
  float _age = 0;
};

class InGameBulletContainer : public framework::MonoSingleton<InGameBulletContainer> {
 public:
  std::vector<BaseBullet*> AllBullet;
  void AddBullet(BaseBullet* bullet) { AllBullet.push_back(bullet); }
  void RemoveBullet(BaseBullet* bullet);
  void ClearAllBullet();
};

class InGameBulletController : public engine::Component {
 public:
  // Every registered bullet's check, in creation order (a bullet freed meanwhile leaves at once).
  void EnableUpdate();
};

}  // namespace combat
