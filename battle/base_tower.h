#pragma once
// BaseTower: what the hero's side asks of a tower on the map (the towers themselves are engineering
// objects of the monsters' side, on the TOWER layer). The engineer's fast halo shortens the attack
// interval of the towers near the hero.
#include "engine/object.h"

namespace battle {

class BaseTower : public engine::Component {
 public:
  // Stores the share, sets the current attack interval to (1 - percentage) x the row's attack time
  // and restarts the 0.5 s halo timer.
  virtual void RefreshReduceCDHalo(float percentage) { (void)percentage; }
};

}  // namespace battle
