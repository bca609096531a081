/*
 * Runs burn and poison on one shared countdown. Apply stores ticks and damage and wakes the
 * monster's status stepping, EnableUpdate then deals the ticks through SimpleHeart, and the
 * subclasses supply just the gap and the spreading hook.
 */
#include "enemies/monster_burn_control.h"

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/props_special_action_handler.h"
#include "engine/time.h"
#include "enemies/monster.h"

namespace enemies {

void MonsterDamageOverTime::Start() {
  _timer = -1;
  _effect.SetActive(Root(), false);
}

void MonsterDamageOverTime::Apply(int time, int damage, bool spread) {
  RemainTime = time;
  DamageValue = damage;
  _effect.SetActive(Root(), true);
  if (Monster* m = Owner()) m->WakeStatus();
  if (time > 0) {
    if (spread) Spread(time, damage);
  } else {
    _timer = CurrentGap();
  }
}

void MonsterDamageOverTime::EnableUpdate() {
  Monster* m = Owner();
  if (!enabled() || RemainTime <= 0 || !m || !m->Model.IsAlive()) return;
  _timer -= engine::Time::deltaTime();
  if (_timer > 0) return;
  // Set, not added to, so overshoot is dropped: with timer 0.1 and a 0.9 s frame there is still
  // one tick.
  _timer = CurrentGap();
  // Taken off before the hit, so a ResetEffect reached through SimpleHeart is not followed by a
  // step down to -1.
  --RemainTime;
  m->SimpleHeart(DamageValue);
  if (RemainTime == 0) _effect.SetActive(Root(), false);
}

void MonsterDamageOverTime::ResetEffect() {
  RemainTime = 0;
  DamageValue = 0;
  _effect.SetActive(Root(), false);
}

void MonsterDamageOverTime::Deserialize(const nlohmann::json& data) {
  _effect.Read(data, "effect");
  // A missing or non-numeric gap keeps the constructor's value.
  if (auto it = data.find("gap"); it != data.end() && it->is_number()) _gap = it->get<float>();
}

float MonsterBurnControl::CurrentGap() const {
  const battle::AttGroup* att = battle::AttGroup::Instance();
  const float speed = att ? static_cast<float>(att->FireEffectSpeed.Value()) : 0.0f;
  // Speed 20 turns a gap of 0.7 into 0.56 s; without an AttGroup the base gap applies.
  return _gap * (1 - speed * 0.01f);
}

void MonsterBurnControl::Spread(int time, int damage) {
  if (battle::PropsSpecialActionHandler::IsInited()) {
    battle::PropsSpecialActionHandler::Instance()->HandleType108(Owner(), time, damage);
  }
}

float MonsterPoisonousControl::CurrentGap() const {
  const battle::AttGroup* att = battle::AttGroup::Instance();
  const float speed = att ? static_cast<float>(att->PoisonousEffectSpeed.Value()) : 0.0f;
  return _gap * (1 - speed * 0.01f);
}

void MonsterPoisonousControl::Spread(int time, int damage) {
  if (battle::PropsSpecialActionHandler::IsInited()) {
    battle::PropsSpecialActionHandler::Instance()->HandleType137Infect(Owner(), time, damage);
  }
}

}  // namespace enemies
