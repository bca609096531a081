#pragma once
// The projectile skills: a spiral of bullets in waves, an aimed burst spread over a sector, a
// three-way fan, pools of venom thrown round the monster, and a stone that falls on a mark that
// follows the hero.
//
//   CircleBullet (3)  P0 waves (whole), P1 seconds between waves, P2 x CurrentAttack damage;
//                     CD frozen while the movement is held
//   DragonBullet (5)  P1 sector width in degrees, P2 bullets (whole), P3 x CurrentAttack damage
//                     (taken at the end-of-frame hook); CD frozen while the movement is held
//   Shoot3Split (9)   P0 bullets (whole), P1 x CurrentAttack damage; CD; one more fan at death
//   ShootObj (12)     P0 venom damage as a share of the hero's MaxHP, P1 venom lifetime (s); CD
//   DropStone (2)     P0 tracking seconds, P1 x CurrentAttack damage (taken at the end-of-frame
//                     hook); CD frozen while a stone is on its way
//
// Volleys, bursts, throws and falls run as routines of the monster: they end when its object is
// deactivated, and what they hold (a mark, the stone objects) goes back at once, so nothing of one
// life reaches the monster's next.
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collision2d.h"
#include "engine/scene_slot.h"
#include "battle/in_game_pool_manager.h"
#include "battle/spawn_mark.h"
#include "enemies/monster_skill_delegate.h"

namespace enemies {

class MonsterCircleBulletDelegate : public MonsterSkillDelegate {
 public:
  static constexpr int kBulletsPerWave = 8;
  static constexpr float kAngleStep = 22.5f;
  void EnableUpdate() override;

 private:
  engine::Routine Volley();
  float _timer = 0;
};

class MonsterDragonBulletDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override;
  void OnLastInitFrame() override;
  void OnDisable() override;

 private:
  engine::Routine Burst();
  float _shootAngle = 0;
  int _shootBulletNum = 0;
  int _damage = 0;
  float _timer = 0;
  engine::Ref<battle::RangeSectorMark> _mark;
};

class Monster3BulletSplitDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override;
  void OnDeadHandle() override;
  // The angles of a fan of n bullets: 0, +120, -120, +240, -240, ...
  static float FanAngle(int i);

 private:
  void Fan();
  float _timer = 0;
};

class MonsterShootObjSkillDelegate : public MonsterSkillDelegate {
 public:
  static constexpr float kThrowDistance = 3;
  static constexpr float kThrowTime = 0.5f;
  void EnableUpdate() override;

 private:
  void Throw();
  float _timer = 0;
};

class MonsterDropStoneDelegate : public MonsterSkillDelegate {
 public:
  static constexpr const char* kStonePath = "MonsterDrop/Mon-BossSK001A";
  static constexpr const char* kImpactPath = "MonsterDrop/Mon-BossSK001B";
  static constexpr float kStillTime = 0.3f;
  static constexpr float kFallTime = 0.3f;
  static constexpr float kFallHeight = 20;
  void EnableUpdate() override;
  void OnDeadHandle() override;
  void OnDisable() override;
  void OnLastInitFrame() override;

  bool IsAttacking() const { return _isAttacking; }
  battle::RangeCircleMark* Mark() const { return _mark.Get(); }
  engine::GameObject* Stone() const { return _monsterDropStoneTransform.Get(); }
  engine::GameObject* Impact() const { return _monsterDropStoneExplodeTransform.Get(); }

 private:
  void FreeMark();
  void Land(engine::Vec2 at);
  engine::Ref<engine::GameObject> _monsterDropStoneTransform;
  engine::Ref<engine::GameObject> _monsterDropStoneExplodeTransform;
  float _xuliTime = 0;
  int _attack = 0;
  float _timer = 0;
  float _radius = 1;
  float _timeToTrack = 0;
  engine::Ref<battle::RangeCircleMark> _mark;
  bool _isAttacking = false;
};

// The last hit of every venom pool of the battle, on one clock of game time.
struct VenomClock {
  double lastAttackTime = -1e9;
};

// A pool of venom on the ground: while the hero stands in it, it takes the pool's damage at most
// once a second, counted over every pool together (one shared clock of game time). Pooled as
// "VenomArea"; its trigger collider is its template's.
class VenomArea : public battle::InGamePoolAbstractObject, public engine::ITriggerHandler2D {
 public:
  // The damage: the hero's MaxHP times the share, rounded half to even.
  void SetData(float fraction);
  int Attack() const { return _attack; }
  // Takes a pool that gives itself back after lifetime seconds (null without the pool).
  static VenomArea* Create(float lifetime);

  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override { OnTriggerStay2D(other); }

  // The shared clock's last hit; it belongs to the battle scene, so a new battle starts it again.
  static void ResetClock() { _clock.Get().lastAttackTime = -1e9; }

 private:
  int _attack = 10;
  float _attackCD = 1;
  static inline engine::SceneSlot<VenomClock> _clock;
};

}  // namespace enemies
