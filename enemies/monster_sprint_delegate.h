#pragma once
// The dash and movement skills: three dashes at the hero (a single dash, a dash that fires to both
// sides, a chain of dashes), a steady acceleration, a teleport that leaves supplies at death, and a
// run to the map's edge followed by shooting from there.
//
//   skill               P0                 P1                  P2                  P3                  CD
//   Sprint (1)          red wind-up (s, whole)  dash distance (scope)  dash contact x ColliderAttack (trunc.)   cooldown, then also state Move and hero nearer than sqrt(10)
//   SprintShoot (4)     -                  red wind-up (s, whole)  dash distance (scope)  dash contact x ColliderAttack  cooldown
//   ContinueSprint (6)  red wind-up (s)    dashes (whole)      dash distance (scope)  contact = P3 x CurrentAttack  cooldown, frozen while the movement is held
//   ContinueAccelerate (7)  seconds (at 60 steps a second) to full speed  speed factor at full speed
//   TreasureDrop (17)   big supply chance at death  magnet chance at death                                 seconds between teleports
//   MoveToEdgeShoot (19)  bullet damage = P0 x CurrentAttack                                               seconds between shots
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
  void SetRange(float value) const;
  float _preFrameAddSpeed = 0;
  float _targetAddSpeed = 0;
  float _blinkWaitDuration = 0.8f;
  float _blinkTimer = 0;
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
