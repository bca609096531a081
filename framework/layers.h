#pragma once

namespace framework {
// The physics layers of the game's objects and the masks built from them (bit n = layer n).
// Overlap queries of the battle select objects by these masks. Layer 3 is unused.
class Layers {
 public:
  static constexpr int DEFAULT = 0;
  static constexpr int TRANSPARENT_FX = 1;
  static constexpr int IGNORE_RAYCAST = 2;
  static constexpr int WATER = 4;
  static constexpr int UI = 5;
  static constexpr int PLAYER_WEAPON = 6;
  static constexpr int PLAYER = 7;
  static constexpr int MONSTER = 8;
  static constexpr int XP_STONE = 9;
  static constexpr int XP_STONE_TRIGGER = 10;
  static constexpr int STAGE_COMMON = 11;
  static constexpr int SPAWN_AREA = 12;
  static constexpr int SUPPLY_STONE = 13;
  static constexpr int SUPPLY_STONE_TRIGGER = 14;
  static constexpr int MONSTER_WEAPON = 15;
  static constexpr int TOWER = 16;
  static constexpr int FIXED_MONSTER = 17;

  // Layers are 0..31; a mask is a 32-bit int with one bit per layer.
  static constexpr int onlyIncluding(int layer) { return static_cast<int>(1u << (layer & 31)); }
  static constexpr int onlyIncluding(int layerA, int layerB) { return onlyIncluding(layerA) | onlyIncluding(layerB); }
  static constexpr int everythingBut(int layer) { return ~onlyIncluding(layer); }
  static constexpr int everythingBut(int layerA, int layerB) { return ~onlyIncluding(layerA, layerB); }
};

}  // namespace framework
