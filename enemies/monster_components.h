#pragma once
// Registers the monsters' components under their class names for templates, with the hero's and
// the battle's (RegisterCombatComponents). Safe to call more than once; the game calls it before
// the battle scene loads.
namespace enemies {
void RegisterMonsterComponents();
}
