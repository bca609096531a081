#pragma once
// GameMap: the scene singleton of the loaded battle map, holding its bounds (the MapRange found on
// the map object). InGameMapLoader instantiates a map template from "GameMaps/" + name.
//
//   InGameMapLoader::LoadMapUnit("Map1");
//   if (GameMap* map = GameMap::Instance()) map->Range->ClampInRange(p);
#include <string>

#include "battle/map_range.h"
#include "engine/object.h"
#include "framework/mono_singleton.h"

namespace battle {

class GameMap : public framework::MonoSingleton<GameMap> {
 public:
  MapRange* Range = nullptr;           // the map's bounds; null when the template has none
  engine::Transform* Transform = nullptr;

  // The registered map, or null: unlike Instance, never creates a stand-in.
  static GameMap* Current();

 protected:
  void HandleAwake() override;
};

class InGameMapLoader {
 public:
  // Instantiates "GameMaps/" + name at the scene root with its local transform reset; null (logged)
  // when the template is missing or malformed.
  static engine::GameObject* LoadMapUnit(const std::string& name);
  static engine::GameObject* LoadMap(const std::string& name) { return LoadMapUnit(name); }
};

}  // namespace battle
