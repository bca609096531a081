#pragma once
// Slows. MonsterSlowControl: one timed slow at a time, a new one replaces it; cleared when it runs
// out or the object is deactivated. MonsterAccSlowControl: stacks of a slow that last the monster's
// life, up to a limit; cleared at each reuse. The movement multiplies both into the speed.
#include <nlohmann/json_fwd.hpp>

#include "enemies/monster_behaviour.h"
#include "enemies/monster_effect_object.h"

namespace enemies {

class MonsterSlowControl : public MonsterBehaviour {
 public:
  float EffectPercentage = 0;  // share of the speed removed

  void DoSlowEffect(float duration, float percentage);
  void EnableUpdate();
  float Timer() const { return _timer; }
  // Run out and cleared: stepping it changes nothing until the next slow.
  bool Idle() const { return _timer <= 0 && EffectPercentage == 0 && !_slowEffect.MaybeShown(); }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  MonsterEffectObject _slowEffect;
  float _timer = -1;  // seconds left
};

class MonsterAccSlowControl : public MonsterBehaviour {
 public:
  float EffectPercentage = 0;  // summed share
  int EffectTime = 0;          // stacks
  int EffectMaxTime = 0;       // stack limit

  void DoSlowEffect(float percentage, int maxTime);
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;

 private:
  MonsterEffectObject _slowEffect;
};

}  // namespace enemies
