#pragma once
// GameHelper: static battle helpers: nearest-target searches over candidate lists, the per-wave
// box-drop cap, spawn points of towers and mines, random points in rectangles.
#include <vector>

#include "engine/math.h"
#include "engine/scene_slot.h"

namespace battle {

class Monster;

// The battle's box drops so far in the current wave: they belong to the battle scene.
struct DropBoxCount {
  int dropBoxNum = 0;
  int waveSave = 0;
  bool freeze = false;
};

class GameHelper {
 public:
  // Distance of tower and mine spawn points from the near point, and of the fight's near point.
  static constexpr float EngineeringDisToWall = 2;
  // Set while box drops are frozen for the current wave (the monsters' box drop reads it).
  static bool IsFreezeDropBoxProbability() { return _drops.Get().freeze; }
  static void SetFreezeDropBoxProbability(bool freeze) { _drops.Get().freeze = freeze; }

  // At every wave start with the 1-based wave number.
  static void ResetDropBoxNum(int wave);
  // When a monster drops a box pickup.
  static void AddDropBoxNum();
  static int DropBoxNum() { return _drops.Get().dropBoxNum; }

  // Extra drop chance from luck: min(Luck x 0.0001, 0.05).
  static float GetLuckIncreasePrec();
  // A tower's or mine's spawn point: near nearPoint while the attribute group's IsEngineeringNear
  // is set, else a random place of the map reduced by (0.5, 0.5).
  static engine::Vec2 GetEngineerObjSpawnPoint(engine::Vec2 nearPoint);

  // The candidate nearest the centre among those on screen (all of them when none is); the first on
  // a tie; null for an empty list. bestInVisible has no effect.
  static Monster* GetClosestTarget(engine::Vec2 center, const std::vector<Monster*>& candidates, bool bestInVisible);
  // The same around a monster, never that monster itself.
  static Monster* GetClosestTarget(const Monster* self, const std::vector<Monster*>& candidates, bool bestInVisible);
  static Monster* GetClosestNoBurnTarget(engine::Vec2 center, const std::vector<Monster*>& candidates);
  static Monster* GetClosestNoPoisonousTarget(engine::Vec2 center, const std::vector<Monster*>& candidates,
                                              bool bestInVisible);
  // (centre x + uniform [-w/2, w/2], centre y + uniform [-h/2, h/2]), x drawn first.
  static engine::Vec2 GetRandomInRect(const engine::Rect& target);

 private:
  static inline engine::SceneSlot<DropBoxCount> _drops;
};

}  // namespace battle
