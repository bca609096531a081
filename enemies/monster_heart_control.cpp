/*
 * Takes a hit on a monster from damage to knock-back or death. Heart and SimpleHeart both end in
 * HandleHeart, which cuts the health, shows the number and then either pushes the survivor back or
 * enters the dead state and plays the death. ClearHandle runs only when that death animation or
 * delay completes. Callbacks that reach the monster later carry its Life() number and do nothing
 * if it has changed meanwhile.
 */
#include "enemies/monster_heart_control.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/att_once.h"
#include "battle/battle_bridge.h"
#include "battle/equip_att_special_action_handler.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_static.h"
#include "battle/monster_data.h"
#include "battle/motion.h"
#include "engine/random.h"
#include "enemies/monster.h"
#include "enemies/monster_move.h"
#include "enemies/monster_skill_data.h"
#include "framework/job_utils.h"

namespace enemies {
namespace {

constexpr float kRepelTime = 0.8f;
constexpr float kDeadSpinTime = 0.8f;
constexpr int kTreeOneHitAction = 106;

}  // namespace

void MonsterHeartControl::Heart(const battle::AttOnce& att) {
  if (!battle::InGameStatic::IsGamePlaying) return;
  Monster* m = Owner();
  if (!m || !m->Model.IsAlive()) return;
  if (att.TryStealLife() && att.OnStealLife) att.OnStealLife();
  HandleHeart(att.AttackValue, att.IsCrit, att.Repeal);
  // The monster was alive at the check above, so being dead here means that this very hit killed
  // it.
  if (att.IsEngineering && !m->Model.IsAlive()) {
    if (auto* equip = battle::EquipAttSpecialActionHandler::Instance()) equip->HandleType4002(m);
  }
}

void MonsterHeartControl::SimpleHeart(int damage) {
  if (!battle::InGameStatic::IsGamePlaying) return;
  // No crit and no repel: with a Resistance of 0 or more such damage never pushes the monster,
  // though it can still kill it.
  HandleHeart(damage, false, 0);
}

void MonsterHeartControl::HandleHeart(int damage, bool isCrit, int repel) {
  Monster* m = Owner();
  // A second hit in the frame of a death (an area hit over a list, a burn tick after a shot) must
  // not kill, count and drop twice.
  if (!m || !m->HasInit() || !m->Model.IsAlive()) return;
  const battle::MonsterData* data = m->Data;
  const battle::AttGroup* att = battle::AttGroup::Instance();
  // The random number is drawn last, only when an execution is possible at all; bosses are exempt.
  // The normal path still follows, so the meter and the text show the hit's own damage, not the
  // health taken here.
  if (att && att->CanExecuteKill && data && !data->IsBoss() && engine::Random::Value() < att->ExecuteKillPercentage) {
    m->Model.CutHp(m->Model.CurrHP.Value());
    if (battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance()) {
      if (engine::GameObject* fx = pools->CreateObject("ExecuteKillEX", 1.5f)) fx->transform()->setPosition(m->Position());
    }
  }
  battle::BattleBridge::Current().DamageMeterHit(damage);
  m->Model.CutHp(damage);
  ShowDamageText(m->Position(), damage, isCrit);
  m->Model.LastHitIsCrit = isCrit;
  if (m->Model.IsAlive() && !NeedKillDirection()) {
    PlayRepealAnim(repel);
    return;
  }
  if (m->Model.IsAlive()) m->Model.SetHpToZero();  // one hit fells a tree
  // The dead state is entered before the animation starts, so the death is already settled while
  // the body is still visible.
  m->EnterDeadState();
  engine::Ref<Monster> self(m);
  // The reference alone isn't enough: if the same object has begun another life by the time the
  // animation ends, the number differs and the new life isn't cleared.
  const uint32_t life = m->Life();
  PlayDeadAnim(repel, [self, life] {
    if (Monster* dead = self.Get(); dead && dead->Life() == life) dead->ClearHandle();
  });
}

bool MonsterHeartControl::NeedKillDirection() const {
  const Monster* m = Owner();
  if (!m || !m->Model.IsTree()) return false;
  const battle::AttGroup* att = battle::AttGroup::Instance();
  // One active effect with a positive sum is enough; the size of the sum plays no part.
  return att && att->ActionGroup.SumActiveEffectNum(kTreeOneHitAction) > 0;
}

void MonsterHeartControl::PlayRepealAnim(int repel) {
  Monster* m = Owner();
  if (!m || !m->Data) return;
  // Resistance is subtracted, not multiplied. A repel of 20 against 12 leaves 8 and pushes the
  // monster; 17 against 12 leaves 5, which is still too weak.
  const int r = std::max(0, repel - m->Data->Resistance);
  if (r <= 5) return;
  m->Model.SetRepel(r);
  // The range's x is the shortest push and y the longest; std::clamp requires x not to exceed y.
  const float distance = std::clamp(battle::AttHelper::GetRepelDis(r), _repelDisRange.x, _repelDisRange.y);
  engine::Vec2 direction;
  if (m->Target) {
    const engine::Vec2 away = m->Position() - m->Target->position();
    const float length = away.Length();
    // Standing on the target gives no usable direction, so the division is skipped.
    if (length > 0.00001f) direction = away / length;
  }
  if (_repelRoutine) StopRoutine(_repelRoutine);  // the newest knock-back wins
  engine::Ref<Monster> self(m);
  const uint32_t life = m->Life();
  _repelRoutine = StartRoutine(battle::Motion::MoveTo(m->transform(), m->Position() + direction * distance, kRepelTime,
                                                      battle::Ease::OutSine, [self, life] {
                                                        Monster* mm = self.Get();
                                                        if (mm && mm->Life() == life) mm->Model.RecoverMove();
                                                      }));
}

void MonsterHeartControl::PlayDeadAnim(int repel, std::function<void()> onCompleted) {
  Monster* m = Owner();
  if (!m) return;
  if (const Monster* self = m; self->Data) {
    for (int id : self->Data->Skill) {
      const MonsterSkillData* row = nullptr;
      // Skill ids without a config row are passed over.
      if (!MonsterSkillDataConfig::Instance().TryGetConfigByID(id, row)) continue;
      if (row->Type != MonsterSkillType::SelfExplode) continue;
      // The explosion is the skill's own; the body stays where it is until it goes off.
      engine::Ref<MonsterHeartControl> keep(this);
      // The skill's first parameter is the delay in place of the death animation. The component is
      // held by reference, and the completion is dropped if it is gone by then.
      framework::JobUtils::Delay(row->Parameter(0), [keep, onCompleted] {
        if (keep.Get() && onCompleted) onCompleted();
      });
      // Leaving here skips both the knock-back and the spin, and only the first SelfExplode skill
      // counts.
      return;
    }
  }
  PlayRepealAnim(repel);
  // A full turn while shrinking to nothing; the end of this motion triggers the completion that
  // clears the monster.
  StartRoutine(battle::Motion::SpinAndScale(m->transform(), 360, {0, 0}, kDeadSpinTime, battle::Ease::InCubic,
                                            std::move(onCompleted)));
}

void MonsterHeartControl::ShowDamageText(engine::Vec2 position, int damage, bool isCrit) {
  if (battle::InGameTipTextUI* texts = battle::InGameTipTextUI::Instance()) texts->DamageMonsterText(position, damage, isCrit);
}

void MonsterHeartControl::Deserialize(const nlohmann::json& data) {
  // Anything but an array of exactly two elements leaves the current range in place.
  if (auto it = data.find("repelDisRange"); it != data.end() && it->is_array() && it->size() == 2)
    _repelDisRange = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace enemies
