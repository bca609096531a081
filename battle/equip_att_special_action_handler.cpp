/*
 * Applies the equipment actions at three moments: once at run start, every frame as the hero's
 * health changes, and when a tower or mine kills a monster. Each entry point looks up the current
 * AttGroup and does nothing without one, then takes its parameters from the active items there.
 * Effects on the hero go through the battle element given to Init, which therefore has to come
 * first. Only type 4003 keeps state between calls, in _isEffect.
 */
#include "battle/equip_att_special_action_handler.h"

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/damage_helper.h"
#include "battle/fight_flow.h"
#include "battle/game_helper.h"
#include "battle/in_game.h"
#include "battle/monster.h"
#include "engine/random.h"
#include "framework/math_helpers.h"

namespace battle {

namespace {

using framework::MathHelpers;

SpecialActionItem* FirstActive(AttGroup& group, int type) {
  const auto items = group.ActionGroup.GetActiveTypeItems(type);
  return items.empty() ? nullptr : items.front();
}

}  // namespace

void EquipAttSpecialActionHandler::EnterGameHandle() {
  AttGroup* group = AttGroup::Instance();
  if (!group) return;
  if (_context) _context->Player->EquipHandleType119();
  if (SpecialActionItem* item = FirstActive(*group, 4001)) group->SetExecuteKill(item->Data->Param(0));
  for (SpecialActionItem* item : group->ActionGroup.GetActiveTypeItems(4005)) {
    // The table holds percent and the setter gets a fraction: 15 becomes 0.15.
    group->SetBondTypeCritPrec(WeaponBondType::Gun, item->Data->FirstEffect().Value * 0.01f);
  }
  if (SpecialActionItem* item = FirstActive(*group, 4006); item && _context) {
    const SpecialActionData& row = *item->Data;
    // The damage share index of this type is 0: P0 is both the radius and the attack share.
    _context->Player->OpenFireHalo(MathHelpers::RoundToInt(row.Param(2)), DamageHelper::GetBurnDamage(*item),
                                   AttHelper::GetTrueScope(MathHelpers::TruncateToInt(row.Param(0))));
  }
}

void EquipAttSpecialActionHandler::PlayerUpdateHandle(int currentHp) {
  AttGroup* group = AttGroup::Instance();
  if (!group) return;
  SpecialActionItem* item = FirstActive(*group, 4003);
  if (!item) return;
  // The comparison is strict: with P0 0.5 and MaxHP 40 the effects hold at 21 health and end at
  // 20.
  const bool on = item->Data->Param(0) * static_cast<float>(group->MaxHP.Value()) < static_cast<float>(currentHp);
  // Only a crossing of the threshold goes further. Without this return the effects would be
  // applied again every frame.
  if (on == _isEffect) return;
  const auto& effects = item->Data->AttEffects;
  // Falling to the threshold applies the reverted list, which takes back what the rise granted.
  group->DoEffect(on ? effects : AttHelper::GetRevertAttEffects(effects));
  _isEffect = on;
}

void EquipAttSpecialActionHandler::HandleType4002(Monster* killed) {
  if (!killed || BattleBridge::Current().CurrentSelectCharacter() != framework::CharacterName::MechanicalExpert) return;
  AttGroup* group = AttGroup::Instance();
  if (!group) return;
  SpecialActionItem* item = FirstActive(*group, 4002);
  if (!item) return;
  const SpecialActionData& row = *item->Data;
  // Truncated, so a parameter of 2.9 fires 2 shots.
  const int shots = MathHelpers::TruncateToInt(row.Param(0));
  const int damage = DamageShiftData::GetAttack(row.DamageShiftInfoList, group->GetMinAttackUseShift(row.Param(1)));
  const engine::Vec2 from = killed->transform()->position();
  // Toward the nearest other alive monster, or a random direction when there is none.
  engine::Vec2 direction = engine::Vec2{1, 0}.Rotated(engine::Random::Range(0.0f, 360.0f));
  if (_context && _context->FightFlow) {
    std::vector<Monster*> others;
    for (Monster* m : _context->FightFlow->MonsterModel->AliveMonsters) {
      if (m != killed && m->Model.IsAlive()) others.push_back(m);
    }
    if (Monster* next = GameHelper::GetClosestTarget(from, others, false)) {
      const engine::Vec2 towards = next->transform()->position() - from;
      // A monster at practically the same spot gives no usable direction, so the random one drawn
      // above stays.
      if (towards.Length() > 0.00001f) direction = towards.Normalized();
    }
  }
  for (int i = 0; i < shots; ++i) {
    const int angle = engine::Random::Range(0, 360);
    // The index multiplies the angle, so shot 0 is never turned and keeps the aimed direction;
    // shot 2 with an angle of 100 turns by 200 degrees.
    const engine::Vec2 d = direction.Rotated(static_cast<float>(i * angle));
    AttOnce record = AttOnce::Create(damage, 0, 0, 0);
    record.Repeal = 0;
    // The direction has unit length, which puts the aim point 10 units away. The bullets start at
    // the killed monster's position, so it is passed as the one they must not hit.
    ShootUnit(from, from + d * 10.0f, record, killed);
  }
}

void EquipAttSpecialActionHandler::ShootUnit(engine::Vec2 from, engine::Vec2 to, const AttOnce& record,
                                             Monster* excepted) {
  if (_context) _context->Player->ShootUnit(from, to, record, excepted);
}

}  // namespace battle
