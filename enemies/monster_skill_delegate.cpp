#include "enemies/monster_skill_delegate.h"

#include "engine/physics/rigidbody2d.h"
#include "enemies/monster.h"
#include "enemies/monster_move.h"
#include "framework/job_utils.h"

namespace enemies {

void MonsterSkillDelegate::Init(MonsterMove* context, const MonsterSkillData* data) {
  _context = context;
  _skillData = data;
  std::weak_ptr<MonsterSkillDelegate> self = weak_from_this();
  framework::JobUtils::DelayNextFrame([self] {
    if (auto skill = self.lock()) skill->OnLastInitFrame();
  });
}

Monster* MonsterSkillDelegate::Owner() const { return _context ? _context->Owner() : nullptr; }

void MonsterSkillDelegate::SetStopMove() {
  if (!_context) return;
  _context->NeedStopMove = true;
  if (Monster* m = Owner(); m && m->Rigidbody2D) m->Rigidbody2D->setVelocity({});
}

void MonsterSkillDelegate::SetStartMove() {
  if (_context) _context->NeedStopMove = false;
}

std::shared_ptr<MonsterSkillDelegate> MonsterSkillDelegateFactory::Create(MonsterSkillType type) {
  switch (type) {
    // The skills of the later kinds plug in here as they are built; until then they do nothing.
    default:
      return std::make_shared<MonsterNullSkillDelegate>();
  }
}

}  // namespace enemies
