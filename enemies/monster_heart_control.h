#pragma once
// MonsterHeartControl: a monster's intake of hits. Heart takes a hit record (weapons, bullets,
// arrows, melee), SimpleHeart plain damage (burn and poison ticks, blasts, towers, mines, props);
// neither does anything while no run is playing, nor on a monster that is already dead.
//
// HandleHeart, in order: the execute kill (never for a boss: a draw below ExecuteKillPercentage
// takes the whole HP and shows "ExecuteKillEX" for 1.5 s), the damage meter, the HP cut, the
// floating number (always the full damage), LastHitIsCrit; then the knock-back while the monster
// lives, or its death and death presentation (a tree dies from any hit while prop action 106 is on).
//
// Knock-back: r = repel - Resistance; nothing at r <= 5; else state Repel and a 0.8 s out-sine
// move away from the hero by r / 10, clamped into _repelDisRange, then state Move.
// Death presentation: a self-exploding monster lies still for its skill's P0 seconds; any other
// plays the knock-back and spins to nothing over 0.8 s. Either ends in onCompleted.
#include <cstdint>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "enemies/monster_behaviour.h"

namespace battle {
class AttOnce;
}

namespace enemies {

class MonsterHeartControl : public MonsterBehaviour {
 public:
  engine::Vec2 _repelDisRange{0, 1};  // (min, max) knock-back distance

  void Heart(const battle::AttOnce& att);
  void SimpleHeart(int damage);
  void HandleHeart(int damage, bool isCrit, int repel);
  bool NeedKillDirection() const;
  void PlayRepealAnim(int repel);
  void PlayDeadAnim(int repel, std::function<void()> onCompleted);

  void Deserialize(const nlohmann::json& data) override;

 private:
  // The floating number of a hit (yellow when critical).
  static void ShowDamageText(engine::Vec2 position, int damage, bool isCrit);

  uint64_t _repelRoutine = 0;
};

}  // namespace enemies
