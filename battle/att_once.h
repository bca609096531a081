#pragma once
// AttOnce: one hit of the hero's side on a monster: the damage (critical multiplier applied), the
// critical flag, the life-steal chance and the knock-back. A weapon makes one per swing, shot or
// effect; every monster it strikes shares its critical roll.
#include <functional>

namespace battle {

class AttOnce {
 public:
  // Called when the life-steal roll succeeds; a do-nothing handler unless a hero weapon sets one.
  std::function<void()> OnStealLife;
  bool IsEngineering = false;  // made by a tower or mine
  float StealPercentage = 0;   // chance in [0, 1] of stealing life
  int AttackValue = 0;
  bool IsCrit = false;
  int Repeal = 0;              // knock-back strength; 0 for effect hits

  AttOnce(bool isCrit, int attack, float stealPercentage);

  // Rolls a uniform integer draw 0 to 100 from the shared generator; critical when critPrec x 100
  // > draw, and then the attack is attack x critAttackPrec rounded half to even.
  static AttOnce Create(int attack, float critPrec, float critAttackPrec, float stealPercentage);
  // The same with the draw given (0 to 100).
  static AttOnce CreateWithDraw(int draw, int attack, float critPrec, float critAttackPrec, float stealPercentage);
  static bool IsCriticalDraw(float critPrec, int draw);

  // True when a uniform draw from [0, 1] is at most StealPercentage.
  bool TryStealLife() const;
  void SetEngineering() { IsEngineering = true; }
};

}  // namespace battle
