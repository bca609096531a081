/*
 * Builds a monster's movement and skills from its data row, steps them and drops them when the
 * object is disabled. The owned skills stand in one list and the ones to call each frame in a
 * second list of plain pointers, rebuilt whenever a skill rests or wakes. A skill may rest, or end
 * the monster, in the middle of a step, so changes to these lists are held back until the pass is
 * over.
 */
#include "enemies/monster_move.h"

#include "enemies/monster.h"
#include "enemies/monster_slow_control.h"
#include "enemies/monster_skill_data.h"

namespace enemies {

void MonsterMove::Install(float moveSpeed) {
  _moveSpeed = moveSpeed;
  NeedStopMove = false;
  // Skills of an earlier set-up go first, even when no data row follows to install new ones.
  DropSkills();
  const battle::MonsterData* data = Owner() ? Owner()->Data : nullptr;
  if (!data) return;
  _doMoveDelegate = MonsterDoMoveDelegateFactory::Create(data->MoveType);
  _doMove = _doMoveDelegate.get();
  _doMoveDelegate->Init(this);
  for (int id : data->Skill) {
    const MonsterSkillData* row = MonsterSkillDataConfig::Instance().GetConfigByID(id);
    if (!row) continue;
    auto skill = MonsterSkillDelegateFactory::Create(row->Type);
    skill->Init(this, row);
    _skillDelegates.push_back(std::move(skill));
  }
  CollectStepped();
}

void MonsterMove::EnableUpdate() {
  if (!enabled()) return;
  // A skill resting until its cooldown is counted on; come due, it is back in the list below.
  if (_anyResting)
    if (Monster* m = Owner()) m->StepRest();
  // By index: a skill may end the monster's life (and with it this list) while it acts; the list's
  // skills are then kept aside until the pass is over.
  _updating = true;
  // The size is read again each turn, so a list emptied by a skill ends the loop at once.
  for (size_t i = 0; i < _stepped.size(); ++i) (i == 0 ? _firstStepped : _stepped[i])->EnableUpdate();
  _updating = false;
  if (_retiredAny) {
    _retired.clear();
    _retiredAny = false;
  }
  // Skills that rested during the pass leave the list here, before the movement runs.
  if (_steppedStale) RefreshStepped();
  // If a skill got the object disabled, OnDisable has set _doMove to null and NeedStopMove to
  // false, so the null check is what ends the step.
  if (!NeedStopMove && _doMove) _doMove->EnableUpdate();
}

void MonsterMove::OnDeadHandle() {
  for (size_t i = 0; i < _skillDelegates.size(); ++i) {
    // The copy keeps the skill alive through its own death step, even if that step empties the
    // list.
    std::shared_ptr<MonsterSkillDelegate> skill = _skillDelegates[i];
    skill->OnDeadHandle();
  }
}

void MonsterMove::OnDisable() {
  if (Monster* m = Owner()) m->StopWalking();  // its walk is this movement's
  // The skills and the movement hear of the end while they are still installed; only then are they
  // released.
  for (auto& skill : _skillDelegates) skill->OnDisable();
  if (_doMoveDelegate) _doMoveDelegate->OnDisable();
  DropSkills();
  _doMoveDelegate.reset();
  _doMove = nullptr;
  NeedStopMove = false;
}

void MonsterMove::Rest(MonsterSkillDelegate* skill) {
  if (!skill || skill->_resting) return;
  skill->_resting = true;
  _anyResting = true;
  RefreshStepped();
}

void MonsterMove::RestUntilCooldown(MonsterSkillDelegate* skill, float& timer) {
  // When another skill also steps, nothing happens and the caller goes on counting its own timer.
  if (!skill || skill->_resting || _stepped.size() != 1 || _stepped.front() != skill) return;
  Monster* m = Owner();
  if (!m) return;
  // The monster takes over the timer first, because Rest may rebuild the list and refresh the walk
  // at once.
  m->RestUntilCooldown(timer, skill->CD());
  Rest(skill);
}

void MonsterMove::WakeSkills() {
  if (!_anyResting) return;
  if (Monster* m = Owner()) m->EndRest();
  _anyResting = false;
  for (auto& skill : _skillDelegates) skill->_resting = false;
  RefreshStepped();
}

void MonsterMove::RefreshStepped() {
  // Rebuilding now would shift the entries under the running loop, so it is only noted.
  if (_updating) {
    _steppedStale = true;
    return;
  }
  _steppedStale = false;
  CollectStepped();
  if (Monster* m = Owner()) m->RefreshWalk();
}

void MonsterMove::CollectStepped() {
  _stepped.clear();
  for (auto& skill : _skillDelegates)
    if (skill->StepsEachFrame() && !skill->_resting) _stepped.push_back(skill.get());
  _firstStepped = _stepped.empty() ? nullptr : _stepped.front();
}

void MonsterMove::DropSkills() {
  if (_updating) {
    // The skill whose EnableUpdate is still running may be among these; destroying it here would
    // pull the object from under its own call.
    for (auto& skill : _skillDelegates) _retired.push_back(std::move(skill));
    _retiredAny = true;
  }
  _skillDelegates.clear();
  _stepped.clear();
  _firstStepped = nullptr;
  _steppedStale = false;
  _anyResting = false;
  if (Monster* m = Owner()) m->DropRest();
}

float MonsterMove::GetCurrentMoveSpeed() const {
  const Monster* m = Owner();
  float timed = 0, stacking = 0;
  float added = 0;
  if (m) {
    // The flags first: they lie in the line the step has read already, the controls' pointers not.
    if (m->StatusAwake())
      if (const MonsterSlowControl* slow = m->SlowControl()) timed = slow->EffectPercentage;
    if (m->AccSlowed())
      if (const MonsterAccSlowControl* acc = m->AccSlowControl()) stacking = acc->EffectPercentage;
    added = m->Model.AddMoveSpeed;
  }
  // The two slows multiply rather than add: base 2 plus 1, timed 0.5 and stacking 0.2 give 0.8 x
  // (0.5 x 3) = 1.2.
  return (1 - stacking) * ((1 - timed) * (_moveSpeed + added));
}

}  // namespace enemies
