/*
 * Decides a hit's critical outcome once, at creation, and stores the final damage, so the
 * constructor expects an attack that is already multiplied.
 */
#include "battle/att_once.h"

#include "engine/random.h"
#include "framework/math_helpers.h"

namespace battle {

AttOnce::AttOnce(bool isCrit, int attack, float stealPercentage)
    : OnStealLife([] {}), StealPercentage(stealPercentage), AttackValue(attack), IsCrit(isCrit) {}

// The comparison is strict, so a chance of 0 fails even on draw 0; 0.25 succeeds on draws 0 to 24.
bool AttOnce::IsCriticalDraw(float critPrec, int draw) { return critPrec * 100.0f > static_cast<float>(draw); }

AttOnce AttOnce::CreateWithDraw(int draw, int attack, float critPrec, float critAttackPrec, float stealPercentage) {
  const bool isCrit = IsCriticalDraw(critPrec, draw);
  // Attack 15 at 1.5 gives 22.5, stored as 22.
  if (isCrit) attack = framework::MathHelpers::RoundToInt(static_cast<float>(attack) * critAttackPrec);
  return AttOnce(isCrit, attack, stealPercentage);
}

AttOnce AttOnce::Create(int attack, float critPrec, float critAttackPrec, float stealPercentage) {
  return CreateWithDraw(engine::Random::Range(0, 101), attack, critPrec, critAttackPrec, stealPercentage);
}

bool AttOnce::TryStealLife() const { return engine::Random::Value() <= StealPercentage; }

}  // namespace battle
