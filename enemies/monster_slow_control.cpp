/*
 * Keeps two kinds of slow on a monster and shows or hides the effect object that goes with them.
 * In the timed one, DoSlowEffect sets share and time, and EnableUpdate counts down and clears both
 * share and effect. The stacking one has no countdown: its share only grows between two calls of
 * OnEnable.
 */
#include "enemies/monster_slow_control.h"

#include <nlohmann/json.hpp>

#include "engine/time.h"
#include "enemies/monster.h"

namespace enemies {

void MonsterSlowControl::Start() {
  _timer = -1;
  _slowEffect.SetActive(Root(), false);
}

void MonsterSlowControl::DoSlowEffect(float duration, float percentage) {
  EffectPercentage = percentage;
  _timer = duration;
  _slowEffect.SetActive(Root(), true);
  if (Monster* m = Owner()) m->WakeStatus();
}

void MonsterSlowControl::EnableUpdate() {
  Monster* m = Owner();
  if (!enabled() || !m || !m->Model.IsAlive()) return;
  _timer -= engine::Time::deltaTime();
  // Once run out it stays cleared; only the end itself touches the effect.
  if (_timer <= 0 && (EffectPercentage != 0 || _slowEffect.MaybeShown())) {
    _slowEffect.SetActive(Root(), false);
    EffectPercentage = 0;
  }
}

void MonsterSlowControl::OnDisable() {
  _slowEffect.SetActive(Root(), false);
  EffectPercentage = 0;
}

void MonsterSlowControl::Deserialize(const nlohmann::json& data) { _slowEffect.Read(data, "effect"); }

void MonsterAccSlowControl::OnEnable() {
  EffectPercentage = 0;
  EffectTime = 0;
  if (Monster* m = Owner()) m->AccSlowed(false);
  _slowEffect.SetActive(Root(), false);
}

void MonsterAccSlowControl::DoSlowEffect(float percentage, int maxTime) {
  // With percentage 0.1 and maxTime 3, three calls add up to 0.3 and a fourth adds nothing. A
  // lower limit later on removes no stacks already gained.
  EffectMaxTime = maxTime;
  if (EffectTime < maxTime) {
    ++EffectTime;
    EffectPercentage += percentage;
  }
  if (Monster* m = Owner()) m->AccSlowed(true);
  _slowEffect.SetActive(Root(), true);
}

void MonsterAccSlowControl::Deserialize(const nlohmann::json& data) { _slowEffect.Read(data, "effect"); }

}  // namespace enemies
