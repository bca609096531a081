#pragma once
// MonsterMove: the monster's movement strategy, its skills and its current speed.
//
// Each step: every skill in install order (but those that act on events only or rest), then the
// movement unless a skill holds it still (NeedStopMove). Speed = (1 - stacking slow) x ((1 - timed
// slow) x (base + Model.AddMoveSpeed)), read afresh at every use. Deactivating the object (back to the
// pool) tells the skills and the movement and drops them; the next set-up installs new ones.
#include <memory>
#include <vector>

#include "enemies/monster_behaviour.h"
#include "enemies/monster_do_move_delegate.h"
#include "enemies/monster_skill_delegate.h"

namespace enemies {

class alignas(64) MonsterMove : public MonsterBehaviour {  // (aligned: what its step reads fills one line)
 public:
  // Set by a skill while it acts, through its SetStopMove (which also ends the monster's walk alone:
  // see Monster::StartWalking).
  bool NeedStopMove = false;

  // The movement of the row's MoveType, then one skill per id of its Skill list (an id without a
  // row is reported by the table and skipped), at that base world speed.
  void Install(float moveSpeed);
  void EnableUpdate();
  // Each skill's death step, in install order.
  void OnDeadHandle();
  float GetCurrentMoveSpeed() const;

  float BaseMoveSpeed() const { return _moveSpeed; }
  const std::vector<std::shared_ptr<MonsterSkillDelegate>>& SkillDelegates() const { return _skillDelegates; }
  // Whether any skill acts each frame now (the others act on events only, or rest).
  bool StepsSkills() const { return !_stepped.empty(); }
  // A skill with nothing to do each frame until something it watches changes leaves the step (see
  // MonsterSkillDelegate::Rest); WakeSkills brings every resting skill back, in install order. A
  // monster whose skills all rest may walk alone.
  void Rest(MonsterSkillDelegate* skill);
  void WakeSkills();
  // The only skill that steps each frame rests until its cooldown timer comes due, the monster
  // counting the timer meanwhile (Monster::RestUntilCooldown). Other skills keep stepping.
  void RestUntilCooldown(MonsterSkillDelegate* skill, float& timer);
  MonsterDoMoveDelegate* DoMoveDelegate() const { return _doMove; }

 protected:
  void OnDisable() override;

 private:
  // Clears the skills; during EnableUpdate's pass they wait in _retired until it ends.
  void DropSkills();
  // _stepped anew: the skills that step each frame and do not rest, in install order; during
  // EnableUpdate's pass it waits until the pass ends. The monster then asks again whether it walks.
  void RefreshStepped();
  void CollectStepped();  // the list itself, at once

  // What the step reads lies first, beside NeedStopMove.
  bool _updating = false;
  // Skills were dropped during the pass and wait in _retired (read here, in the step's line, so
  // the step need not reach _retired itself).
  bool _retiredAny = false;
  bool _steppedStale = false;  // a skill rested during the pass: _stepped is made anew after it
  bool _anyResting = false;
  float _moveSpeed = 0;
  std::vector<MonsterSkillDelegate*> _stepped;  // the skills that step each frame, in install order
  // The first of them and the movement, in the step's line: most monsters step one skill, and the
  // step then need not reach the list's own storage.
  MonsterSkillDelegate* _firstStepped = nullptr;
  MonsterDoMoveDelegate* _doMove = nullptr;  // _doMoveDelegate's
  std::shared_ptr<MonsterDoMoveDelegate> _doMoveDelegate;
  std::vector<std::shared_ptr<MonsterSkillDelegate>> _skillDelegates;
  std::vector<std::shared_ptr<MonsterSkillDelegate>> _retired;
};

}  // namespace enemies
