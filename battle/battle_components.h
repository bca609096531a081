#pragma once
// Registers the battle's components under their class names for templates (maps, pools, pickups,
// marks, cameras). Safe to call more than once; the game calls it before the battle scene loads.
namespace battle {
void RegisterBattleComponents();

// The battle's layer collision matrix: walls stop the hero and the monsters; the hero's weapons
// meet monsters and chests; monster bullets meet the hero; each pickup circle meets only its
// pickups; the move areas meet nothing. Set when a battle map wakes.
void ConfigureBattleLayers();
}
