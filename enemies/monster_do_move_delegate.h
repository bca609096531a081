#pragma once
// Monster movement strategies, one per MonsterDoMoveType, made by MonsterDoMoveDelegateFactory and
// owned by the monster's movement component. All of them move the monster by setting its body's
// velocity; the physics world moves it and resolves its collisions.
//
//   FollowPlayer        straight at the hero (only with MoveSpeed > 0 and an animator)
//   KeepDistancePlayer  squared distance >= 5: walk in; <= 4: back off at 3/4 speed; else stand
//   RandomMove          along a diagonal to the wall ahead, mirrored at every wall or body it meets
//   Stand               velocity zero
// Any other MoveType follows the hero.
#include <memory>

#include "battle/monster_data.h"
#include "engine/math.h"
#include "framework/event.h"

namespace engine {
class Transform;
}

namespace enemies {

class Monster;
class MonsterMove;

class MonsterDoMoveDelegate : public std::enable_shared_from_this<MonsterDoMoveDelegate> {
 public:
  virtual ~MonsterDoMoveDelegate() = default;

  // Keeps the movement component, takes the animator's transform as the facing transform and
  // schedules OnLastInitFrame for the end of the frame.
  void Init(MonsterMove* context);

  virtual void EnableUpdate() = 0;
  virtual void OnDisable() {}
  virtual void OnLastInitFrame() {}

  // Faces the hero: the facing transform's x scale is negative while the hero is to the left.
  void UpdateDirection();

 protected:
  Monster* Owner() const;
  // The unit direction from the monster to the hero in the plane (zero when nearer than 0.00001).
  engine::Vec2 DirectionToTarget() const;

  MonsterMove* _context = nullptr;
  engine::Transform* _directionTransform = nullptr;
};

class MonsterDoMoveFollowPlayer : public MonsterDoMoveDelegate {
 public:
  void EnableUpdate() override;
  // The walk's direction from self to target, the unit vector (zero when nearer than 0.00001),
  // with the facing transform (if any) turned to it; the monster's walk alone uses it too.
  static engine::Vec2 FaceTarget(engine::Vec2 self, engine::Vec2 target, engine::Transform* facing);
  engine::Transform* FacingTransform() const { return _directionTransform; }
};

class MonsterDoMoveKeepDisDelegate : public MonsterDoMoveDelegate {
 public:
  static constexpr float _sqrMarCloseToTarget = 5.0f;  // walks in from here
  static constexpr float _sqrBackOff = 4.0f;           // backs off from here
  void EnableUpdate() override;
};

class MonsterDoMoveRandomDelegate : public MonsterDoMoveDelegate {
 public:
  void EnableUpdate() override;
  void OnDisable() override;
  void OnLastInitFrame() override;

  engine::Vec2 MoveDirection() const { return _moveDirection; }
  engine::Vec2 MoveTarget() const { return _moveTarget; }
  // The mirror of a direction at a surface of that normal (the walk's bounce).
  static engine::Vec2 Mirror(engine::Vec2 direction, engine::Vec2 normal);

 private:
  // Casts a ray along the direction to the nearest wall: the new target and its normal.
  void CastToWall();
  void ChangeTarget();

  engine::Vec2 _moveTarget;
  engine::Vec2 _moveDirection;
  engine::Vec2 _wallNormal;
  framework::Event<engine::Vec2, engine::Vec2>::Token _collisionToken = 0;
};

class MonsterDoMoveStandDelegate : public MonsterDoMoveDelegate {
 public:
  void EnableUpdate() override;
};

class MonsterDoMoveDelegateFactory {
 public:
  static std::shared_ptr<MonsterDoMoveDelegate> Create(battle::MonsterDoMoveType type);
};

}  // namespace enemies
