#pragma once
// Damage over time: burning (MonsterBurnControl) and poison (MonsterPoisonousControl). Both work
// alike, each with its own gap, its own attribute and its own spreading hook:
//   Do...Heart(ticks, damage)  replaces the running effect's ticks and damage, keeps its rhythm;
//                              ticks > 0 also go to the spreading hook; ticks <= 0 restart the
//                              timer at the current gap. The ...Simple variants skip the hook.
//   gap                        base gap x (1 - attribute x 0.01), read at every tick
//   step                       timer -= frame time; at <= 0: timer = gap, one tick of plain damage
// The very first effect of an object ticks on its next step (the timer starts at -1). Reset at the
// end of a life clears ticks and damage, not the timer.
#include <nlohmann/json_fwd.hpp>

#include "enemies/monster_behaviour.h"
#include "enemies/monster_effect_object.h"

namespace enemies {

class MonsterDamageOverTime : public MonsterBehaviour {
 public:
  int RemainTime = 0;   // ticks left
  int DamageValue = 0;  // damage per tick

  bool IsActiveEffect() const { return RemainTime > 0; }
  // No ticks left: stepping it changes nothing until it is applied again.
  bool Idle() const { return RemainTime <= 0; }
  void EnableUpdate();
  void ResetEffect();
  float Timer() const { return _timer; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  // The effect with or without the spreading hook.
  void Apply(int time, int damage, bool spread);
  virtual float CurrentGap() const = 0;
  virtual void Spread(int time, int damage) = 0;
  void Start() override;

  float _gap = 0.7f;
  MonsterEffectObject _effect;

 private:
  float _timer = -1;
};

class MonsterBurnControl : public MonsterDamageOverTime {
 public:
  MonsterBurnControl() { _gap = 0.7f; }
  void DoBurnHeart(int time, int damage) { Apply(time, damage, true); }
  void DoBurnHeartSimple(int time, int damage) { Apply(time, damage, false); }
  bool IsInBurning() const { return IsActiveEffect(); }
  // Seconds between ticks now: the gap less the FireEffectSpeed share.
  float GetCurrBurnSpeed() const { return CurrentGap(); }
  void Reset() { ResetEffect(); }

 protected:
  float CurrentGap() const override;
  void Spread(int time, int damage) override;
};

class MonsterPoisonousControl : public MonsterDamageOverTime {
 public:
  MonsterPoisonousControl() { _gap = 0.5f; }
  void DoPoisonousHeart(int time, int damage) { Apply(time, damage, true); }
  void DoPoisonousHeartSimple(int time, int damage) { Apply(time, damage, false); }
  bool IsInPoisonous() const { return IsActiveEffect(); }
  float GetCurrPoisonousTime() const { return CurrentGap(); }
  void Reset() { ResetEffect(); }

 protected:
  float CurrentGap() const override;
  void Spread(int time, int damage) override;
};

}  // namespace enemies
