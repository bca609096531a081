#pragma once
// The dash and movement skills: three dashes at the hero (a single dash, a dash that fires to both
// sides, a chain of dashes), a steady acceleration, a teleport that leaves supplies at death, and a
// run to the map's edge followed by shooting from there.
//
//   Sprint (1)            P0 red wind-up (whole s), P1 distance (scope), P2 x ColliderAttack contact
//                         (truncated); CD, then also state Move and the hero nearer than sqrt(10)
//   SprintShoot (4)       P1 red wind-up (whole s), P2 distance (scope), P3 x ColliderAttack contact;
//                         two side shots every 0.2 s of the one-second dash; CD
//   ContinueSprint (6)    P0 red wind-up (s), P1 dashes (whole), P2 distance (scope), P3 x
//                         CurrentAttack contact; CD frozen while the movement is held
//   ContinueAccelerate (7) P0 seconds (at 60 steps a second) to full speed, P1 speed factor
//   TreasureDrop (17)     P0 big supply chance at death, P1 magnet chance; CD between teleports
//   MoveToEdgeShoot (19)  P0 x CurrentAttack bullet damage; CD between shots from the edge
//
// A dash holds the movement (NeedStopMove), makes the body kinematic and deals its own contact damage
// (Model.IsSprinting) until it ends; it runs on when the monster dies. When the monster's object is
// deactivated the dash's motion stops with it, and the skill puts back the colour, the body type and
// the flags, so a reused monster never starts red, kinematic or sprinting.
#include <cstdint>

#include "engine/math.h"
#include "enemies/monster_skill_delegate.h"

namespace enemies {

// Restores what a dash changes: white sprites, a dynamic body, movement and contact damage normal.
class MonsterDashSkill : public MonsterSkillDelegate {
 public:
  void OnDisable() override;

 protected:
  void BeginDash(int sprintAttack);
  void EndDash();
  bool _isDashing = false;
};

class MonsterSprintDelegate : public MonsterDashSkill {
 public:
  static constexpr float SprintDuration = 0.5f;
  static constexpr float SqrMarCloseToTarget = 10.0f;
  void EnableUpdate() override;

 private:
  engine::Routine Dash(engine::Vec2 end, float windUp);
  float _timer = 0;
};

class MonsterSprintShootDelegate : public MonsterDashSkill {
 public:
  static constexpr float SprintDuration = 1.0f;
  void EnableUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine Dash(engine::Vec2 end, float windUp);
  engine::Routine Volleys(float windUp);
  float _timer = 0;
  engine::Vec2 _shootDir;
  int _running = 0;  // the two halves of a dash still running
};

class MonsterContinueSprintDelegate : public MonsterDashSkill {
 public:
  void EnableUpdate() override;
  void OnLastInitFrame() override;

 private:
  engine::Routine Chain();
  float _timer = 0;
  int _attack = 0;
  int _sprintTime = 0;
  float _sprintDis = 0;
  float _accWaitTime = 0;
};

class MonsterContinueAccelerateDelegate : public MonsterSkillDelegate {
 public:
  static constexpr const char* Name_Range = "_Range";
  void EnableUpdate() override;
  void OnDisable() override;
  bool ReachedFullSpeed() const;

 private:
  // Sets the red look's strength; unless forced, only when it differs from what this skill last
  // set (at full speed it is asked for every frame; no one else sets it).
  void SetRange(float value, bool force = false);
  float _rangeSet = -1;  // what this skill last set (-1: nothing yet)
  float _preFrameAddSpeed = 0;
  float _targetAddSpeed = 0;
  float _blinkWaitDuration = 0.8f;
  float _blinkTimer = 0;
  float _blinkOffIn = 0;  // time until the blink's red look goes off (0: none pending)
  bool _isInit = false;
};

class MonsterTreasureSkillDelegate : public MonsterSkillDelegate {
 public:
  static constexpr const char* StartTeleportEffectID = "StartTeleportEf";
  static constexpr const char* EndTeleportEffectID = "EndTeleportEf";
  static constexpr float kTeleportDelay = 0.4f;
  static constexpr engine::Vec2 kOutOfPlay{0, 10000};
  void EnableUpdate() override;
  void OnDeadHandle() override;

 private:
  engine::Routine Teleport();
  float _timer = 0;
};

class MonsterMoveToEdgeShootSkillDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override;
  void OnLastInitFrame() override;
  bool IsArriveEdge() const { return _isArriveEdge; }
  engine::Vec2 MoveDirection() const { return _moveDirection; }
  engine::Vec2 MoveTarget() const { return _moveTarget; }

 private:
  engine::Vec2 _moveTarget;
  engine::Vec2 _moveDirection;
  bool _isArriveEdge = false;
  bool _ready = false;
  float _cdTimer = 0;
};

}  // namespace enemies
