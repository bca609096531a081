#pragma once
// The hero's side of the battle scene: the hero object with its parts, the battle pools (the list
// "BattlePool/BattlePools"), the monster pool, the bullet container, the weapons' special-action
// control, the effects and the joystick. The game's composition adds it to the battle scene:
//
//   battle::BuildBattleScene([](battle::BattleSceneParts& parts) { combat::AddHeroSide(parts); });
#include <string>

namespace battle {
struct BattleSceneParts;
}

namespace combat {

class MainPlayer;

// Registers the hero's and the weapons' components for templates (and the battle's).
void RegisterCombatComponents();

// The hero object: the body on the PLAYER layer and its children; not yet registered as an element.
MainPlayer* BuildHeroObject();

// Everything above, placed in the scene; the hero becomes parts.Hero.
void AddHeroSide(battle::BattleSceneParts& parts, const std::string& poolList = "BattlePool/BattlePools");

}  // namespace combat
