#pragma once
// Monster skills: one strategy object per skill id of a monster's row, installed by its movement
// component when the monster is set up and stepped before the movement every frame.
//
// Hooks, in their call order:
//   EnableUpdate     every monster step, in install order, before the movement (not while the
//                    skill rests: see Rest)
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
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "enemies/monster_skill_data.h"

namespace engine {
class SpriteRenderer;
}

namespace enemies {

class Monster;
class MonsterMove;

class MonsterSkillDelegate;

// A skill as its callbacks hold it: the movement that installed it, the monster's life and its place
// in the list. Two words and trivially copyable, so a std::function keeps it in its own small buffer
// (a weak_ptr capture goes to the heap, on every wind-up, touch and cure of a crowd). Get() is the
// skill while its monster is in that life and the skill is still installed, null after.
class SkillRef {
 public:
  template <class T>
  T* Get() const {
    return static_cast<T*>(Find());
  }

 private:
  friend class MonsterSkillDelegate;
  MonsterSkillDelegate* Find() const;
  engine::Ref<MonsterMove> _move;
  uint32_t _life = 0;
  uint32_t _index = 0;
};
static_assert(std::is_trivially_copyable_v<SkillRef> && sizeof(SkillRef) <= 16, "kept in std::function's buffer");

class MonsterSkillDelegate : public std::enable_shared_from_this<MonsterSkillDelegate> {
 public:
  virtual ~MonsterSkillDelegate() = default;

  // Keeps the movement component and the row, and schedules OnLastInitFrame for the end of the frame.
  void Init(MonsterMove* context, const MonsterSkillData* data);

  virtual void EnableUpdate() = 0;
  // False for a skill that acts only on events (its EnableUpdate does nothing): the monster's
  // step does not call it.
  virtual bool StepsEachFrame() const { return true; }
  virtual void OnDeadHandle() {}
  virtual void OnDisable() {}
  virtual void OnLastInitFrame() {}

  // Holds the movement still (and the body's velocity at zero) / lets it go on.
  void SetStopMove();
  void SetStartMove();
  // Whether the skill left the step until its monster's skills are woken (Rest).
  bool Resting() const { return _resting; }

  const MonsterSkillData* Data() const { return _skillData; }
  MonsterSkillType Type() const { return _skillData ? _skillData->Type : MonsterSkillType::Normal; }

 protected:
  Monster* Owner() const;

  // ---- the conventions shared by the skills ----
  // The parameter Pi of the row (0 when the row has fewer).
  float P(size_t i) const { return _skillData ? _skillData->Parameter(i) : 0.0f; }
  float CD() const { return _skillData ? _skillData->CD : 0.0f; }
  // Adds the frame time to the timer; at CD it goes back to 0 and the skill acts (true).
  bool StepCooldown(float& timer) const;
  // A distance parameter: truncated, then scaled (AttHelper::GetTrueScope).
  static float Scope(float parameter);
  // A parameter times the monster's current attack, rounded half to even.
  int AttackTimes(float factor) const;
  // The unit vector from the monster to the hero (zero when nearer than 0.00001 or without one).
  engine::Vec2 DirectionToHero() const;
  // The monster's world position (the origin without one).
  engine::Vec2 Position() const;
  // The row's bullet speed in world units a second (BulletSpeed x 0.019).
  float BulletSpeed() const;
  // One monster bullet from the monster's position along the direction at the bullet speed, with
  // the row's bullet sprite.
  void FireBullet(engine::Vec2 direction, int damage) const;
  // Runs the routine on the monster's movement component: it ends when the monster's object is
  // deactivated, so nothing a skill started in one life reaches the next.
  void StartRoutine(engine::Routine routine) const;
  // Whether the monster is still in the life it was in when `life` was read.
  bool SameLife(uint32_t life) const;
  // This skill for a callback (see SkillRef); one that leads nowhere before the skill is installed.
  SkillRef Self() const;
  uint32_t Life() const;
  // Every sprite renderer of the monster (its body and the parts below it).
  std::vector<engine::SpriteRenderer*> Sprites() const;
  // Gives each of those renderers the colour, without building their list.
  void SetSpritesColor(engine::Color color) const;

  // Leaves the monster's step until MonsterMove::WakeSkills: for a skill whose EnableUpdate does
  // nothing until something that wakes the skills changes.
  void Rest();
  // For a skill whose step, until the cooldown timer comes due, does nothing but StepCooldown's
  // count (called after a count that fell short): as the monster's only stepped skill it leaves
  // the step and the monster counts the timer for it, waking it in the frame it comes due.
  void RestUntilCooldown(float& timer);

  MonsterMove* _context = nullptr;
  const MonsterSkillData* _skillData = nullptr;

 private:
  friend class MonsterMove;
  bool _resting = false;
};

// Hurts the hero when its body overlaps the circle: the hero's one damage entry
// (PlayerColliderControl::DoMonsterHeart, which applies invincibility, dodge and reductions).
// True when the hero was in the circle.
bool HurtHeroInCircle(engine::Vec2 center, float radius, int damage);

// Routines the skills build on: a colour tint over scaled time, waits of real time.
engine::Routine TintTo(std::vector<engine::SpriteRenderer*> sprites, engine::Color to, float duration);
// The same for one renderer (a monster's body) without a list; null waits the duration only.
engine::Routine TintTo(engine::SpriteRenderer* sprite, engine::Color to, float duration);

// Type 0 and every type without a strategy of its own: does nothing.
class MonsterNullSkillDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override {}
  bool StepsEachFrame() const override { return false; }
};

class MonsterSkillDelegateFactory {
 public:
  // A new strategy for that type; the do-nothing skill for a type it does not know.
  static std::shared_ptr<MonsterSkillDelegate> Create(MonsterSkillType type);
};

}  // namespace enemies
