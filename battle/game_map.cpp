/*
 * Creates the battle's map from a template and finds the range that the camera and the random
 * spawn points read.
 */
#include "battle/game_map.h"

#include "battle/battle_components.h"

#include "engine/console.h"
#include "engine/templates.h"
#include "framework/transform_extension.h"

namespace battle {

void GameMap::HandleAwake() {
  ConfigureBattleLayers();
  Transform = transform();
  Range = gameObject()->GetComponentInChildren<MapRange>(true);
  // The map stays usable as an object with a null Range, so users of Current() check both.
  if (!Range) engine::Console::Error("GameMap: the map " + gameObject()->name() + " has no MapRange");
}

GameMap* GameMap::Current() { return IsInited() ? Instance() : nullptr; }

engine::GameObject* InGameMapLoader::LoadMapUnit(const std::string& name) {
  engine::GameObject* map = engine::Templates::Instantiate("GameMaps/" + name);
  if (!map) {
    engine::Console::Error("InGameMapLoader: no map template GameMaps/" + name);
    return nullptr;
  }
  // The camera clamps symmetrically about the origin, so the map has to sit there.
  framework::TransformExtension::ResetLocal(map->transform());
  return map;
}

}  // namespace battle
