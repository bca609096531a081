#pragma once
// DebugDPS: the damage meter. It adds up the damage the hero deals to monsters in a battle and
// derives the total, the damage of the current or last melee swing and the average damage per
// second since the first hit. The battle resets it whenever play starts or resumes, every monster
// hit reaches DoHeart before the monster's health drops, and a melee weapon's swing ends with
// StopOneAtt. Nothing in the game's rules reads it.
//
// The three sums are 32-bit ints that wrap around on overflow.
#include "framework/singleton.h"

namespace tools {

class DebugDPS : public framework::Singleton<DebugDPS> {
 public:
  int LastHitDamage = 0;    // the current or last melee swing
  int TotalDamage = 0;      // since the last reset
  int PreSecondDamage = 0;  // TotalDamage / whole seconds since the first hit (below 2 s: / 1)

  void Reset();
  // One hit on a monster.
  void DoHeart(int damage);
  // The melee swing has ended: the next hit starts a new swing total.
  void StopOneAtt() { _isLastHitCompleted = true; }
  bool IsInit() const { return _lastHitStartTime > 0; }
  // Game seconds since the first hit, truncated.
  int GetPassSecond() const;

 private:
  friend class framework::Singleton<DebugDPS>;
  DebugDPS() = default;

  bool _isLastHitCompleted = true;
  float _lastHitStartTime = -1;  // game time of the first hit since the reset; -1: none yet
};

}  // namespace tools
