#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/debug_dps.h"

#include <cstdint>

#include "engine/time.h"

namespace tools {
namespace {

// Two's-complement addition: the sums wrap around instead of overflowing.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

}  // namespace

void DebugDPS::Reset() {
  LastHitDamage = 0;
  TotalDamage = 0;
  PreSecondDamage = 0;
  _lastHitStartTime = -1;
  _isLastHitCompleted = true;
}

int DebugDPS::GetPassSecond() const {
  return static_cast<int>(static_cast<float>(engine::Time::time()) - _lastHitStartTime);
}

void DebugDPS::DoHeart(int damage) {
  TotalDamage = WrapAdd(TotalDamage, damage);
  if (_lastHitStartTime <= 0) _lastHitStartTime = static_cast<float>(engine::Time::time());
  const int elapsed = GetPassSecond();
  const int divisor = elapsed < 2 ? 1 : elapsed;
  PreSecondDamage = TotalDamage / divisor;
  if (_isLastHitCompleted) {
    LastHitDamage = damage;
    _isLastHitCompleted = false;
  } else {
    LastHitDamage = WrapAdd(LastHitDamage, damage);
  }
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
