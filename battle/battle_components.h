#pragma once
// Registers the battle's components under their class names for templates (maps, pools, pickups,
// marks, cameras). Safe to call more than once; the game calls it before the battle scene loads.
namespace battle {
void RegisterBattleComponents();
}
