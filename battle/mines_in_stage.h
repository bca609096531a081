#pragma once
// MinesInStage: a mine laid by the fight flow's mine controller (pool "MinesInStage"). The hero or a
// monster touching its trigger sets it off: the explosion effect plays at the hero's explosion
// radius, every monster within that radius takes the engineering damage of its row, and the mine
// goes back to its pool. The hero is never hurt by a mine; a mine blows once per laying.
//
// Template form: { "type": "MinesInStage" } with a trigger collider on the DEFAULT layer (which
// meets the hero's body and the monsters).
#include "battle/in_game_pool_manager.h"
#include "engine/physics/collision2d.h"

namespace battle {

class MinesInStage : public InGamePoolAbstractObject, public engine::ITriggerHandler2D {
 public:
  int EngineeringId = 0;  // the EngineeringObjData row
  void SetData(int engineeringId) { EngineeringId = engineeringId; }
  void Explode();
  bool HasExploded() const { return _exploded; }

  void OnCreate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool _exploded = false;
};

}  // namespace battle
