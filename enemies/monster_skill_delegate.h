#pragma once
// Monster skills: one strategy object per skill id of a monster's row, installed by its movement
// component when the monster is set up and stepped before the movement every frame.
//
// Hooks, in their call order:
//   EnableUpdate     every monster step, in install order, before the movement
//   OnDeadHandle     at death, after OnDead and before the drops
//   OnDisable        when the monster's object is deactivated (returned to its pool)
//   OnLastInitFrame  once, at the end of the frame of the monster's set-up
// A skill lives from the monster's set-up until its object is deactivated; a reused monster gets
// new ones, and an end-of-frame hook of a dropped skill never runs.
//
// Conventions of the skills: cooldowns count frame time (timer >= CD: timer 0, act); damage is a
// parameter times Model.CurrentAttack rounded half to even; a distance parameter is truncated and
// then scaled by AttHelper::GetTrueScope; bullet speed is BulletSpeed x 0.019; a count parameter
// is truncated; directions point from the monster to the hero (zero when nearer than 0.00001).
#include <memory>

#include "enemies/monster_skill_data.h"

namespace enemies {

class Monster;
class MonsterMove;

class MonsterSkillDelegate : public std::enable_shared_from_this<MonsterSkillDelegate> {
 public:
  virtual ~MonsterSkillDelegate() = default;

  // Keeps the movement component and the row, and schedules OnLastInitFrame for the end of the frame.
  void Init(MonsterMove* context, const MonsterSkillData* data);

  virtual void EnableUpdate() = 0;
  virtual void OnDeadHandle() {}
  virtual void OnDisable() {}
  virtual void OnLastInitFrame() {}

  // Holds the movement still (and the body's velocity at zero) / lets it go on.
  void SetStopMove();
  void SetStartMove();

  const MonsterSkillData* Data() const { return _skillData; }
  MonsterSkillType Type() const { return _skillData ? _skillData->Type : MonsterSkillType::Normal; }

 protected:
  Monster* Owner() const;

  MonsterMove* _context = nullptr;
  const MonsterSkillData* _skillData = nullptr;
};

// Type 0 and every type without a strategy of its own: does nothing.
class MonsterNullSkillDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override {}
};

class MonsterSkillDelegateFactory {
 public:
  // A new strategy for that type; the do-nothing skill for a type it does not know.
  static std::shared_ptr<MonsterSkillDelegate> Create(MonsterSkillType type);
};

}  // namespace enemies
