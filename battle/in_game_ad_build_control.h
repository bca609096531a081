#pragma once
// Ad buildings: after a normal wave whose next wave index is even, an ad building is placed near
// the hero while fewer than five are counted; touching one grants an ad box. Every ad-box pickup
// (a building touched or an ad box dropped by a monster) frees one place of the count.
#include "battle/in_game.h"
#include "battle/in_game_pool_manager.h"
#include "framework/element_components.h"
#include "framework/event.h"

namespace battle {

// An ad building on the map (pool "GameADBuild"); the hero's trigger knows it by its class.
class GameADBuild : public InGamePoolAbstractObject {};

class InGameADBuildControl : public framework::ElementBehavior<InGame> {
 public:
  int _radiusNum = 300;    // placing distance from the hero in table units (2.4 world units)
  int _maxBuildNum = 5;    // most buildings counted at once
  int _existBuildNum = 0;  // buildings counted as standing

  // The finish control, after the next wave started: a building on even wave indexes.
  void WaveChangeTrySpawn();
  // Counts the building and places it near the hero (behind a spawn mark).
  void GenerateADBuild();

 protected:
  void OnInit() override { Subscribe(); }
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

 private:
  void Subscribe();
  framework::Event<>::Token _token = 0;
};

}  // namespace battle
