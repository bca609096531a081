#pragma once
// Registers the monsters' components under their class names for templates, with the battle's own
// (RegisterBattleComponents). Safe to call more than once; the game calls it before the battle
// scene loads.
namespace enemies {
void RegisterMonsterComponents();
}
