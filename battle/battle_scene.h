#pragma once
// The battle scene "InGame": the scene singletons of the battle's rules (attributes, special
// actions, the sound cues and the floating texts), the fight flow, the battle
// camera and the in-game element (in this order in the element list, so the fight flow has stored
// the run's chapter when the in-game element initialises), and the scene component that puts the
// root elements into Standby once all of them are initialised.
//
// The layers above the battle add their parts (the hero element, the screens, the allies) through
// addSides, before the element list registers: the in-game element finds them then.
#include <functional>

#include "engine/object.h"

namespace framework {
class SceneElement;
}

namespace battle {

class FightFlow;
class GameCamera;
class InGame;

struct BattleSceneParts {
  engine::GameObject* Root = nullptr;  // holds the attribute group and the talent handler
  FightFlow* Flow = nullptr;
  framework::SceneElement* Hero = nullptr;  // the hero element, when a side above adds one
  GameCamera* Camera = nullptr;
  InGame* Game = nullptr;
};

BattleSceneParts BuildBattleScene(const std::function<void(BattleSceneParts&)>& addSides = {});

}  // namespace battle
