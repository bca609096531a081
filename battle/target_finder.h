#pragma once
// TargetFinder: the battle's circle queries for what lies near a point: monsters, the hero, towers
// and pickups, by physics layer. Every list query lets the physics world write its hits into one
// shared buffer of kBufferSize colliders (so a list query sees at most that many) and copies what it
// needs out before returning; only the returned list is allocated (or none, given the caller's own).
//
// The nearest monster is the one whose position is nearest the centre among those whose collider
// overlaps the circle, however many overlap it. The first searches of a frame ask the physics
// world's growing-circle search; a frame with many more searches than that (a crowd of companions,
// towers and split bullets) builds a uniform grid of the monster colliders once and answers the rest
// from it. Measured (bench_target_finder): at 3,000 monsters a physics search costs about 2.5 us, a
// grid search 0.5 us and the grid's build about 600 us, so the grid pays off past a few hundred
// searches in one frame.
//
//   if (Monster* m = TargetFinder::FindMonster(weaponPos, range)) ...
//   for (XpStone* s : TargetFinder::FindAllXpStones()) ...
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "framework/layers.h"

namespace battle {

class Monster;
class XpStone;
class SupplyStone;

class TargetFinder {
 public:
  static constexpr int kBufferSize = 300;
  // MONSTER and FIXED_MONSTER.
  static constexpr int MonsterMask = framework::Layers::onlyIncluding(framework::Layers::MONSTER,
                                                                      framework::Layers::FIXED_MONSTER);

  // The Monster of every hit object, in hit order (objects without one are skipped).
  static std::vector<Monster*> FindMonsters(engine::Vec2 center, float radius);
  // The same into the caller's list, cleared first: a caller that keeps its list allocates nothing
  // once the list has grown to its crowd.
  static void FindMonsters(engine::Vec2 center, float radius, std::vector<Monster*>& out);
  // The nearest monster by object position among those whose collider overlaps the circle; ties
  // keep the collider the physics world holds first. Null when none.
  static Monster* FindMonster(engine::Vec2 center, float radius);
  // The T of every hit object on the mask's layers (towers: T = the tower class on TOWER).
  template <class T>
  static std::vector<T*> FindComponents(engine::Vec2 center, float radius, int layerMask);
  template <class T>
  static void FindComponents(engine::Vec2 center, float radius, int layerMask, std::vector<T*>& out);
  // The T of the first hit object on the PLAYER layer (null when it has none, or nothing was hit).
  template <class T>
  static T* FindPlayer(engine::Vec2 center, float radius);

  // Every crystal / supply stone on the map: a circle at the origin with the map's width as radius.
  static std::vector<XpStone*> FindAllXpStones();
  static std::vector<SupplyStone*> FindAllSupplyStones();
  // Every T on the crystal layer within twice the map's width of the origin (coins, magnets and
  // common rewards lie on that layer).
  template <class T>
  static std::vector<T*> FindAllStone();

  // The map's width (MapRange size x), 0 without a map.
  static float MapWidth();

  // The grid is rebuilt at the next nearest search even within the same frame (after many
  // monsters were placed or moved at once), and the frame's search count starts again.
  static void Invalidate();
  // Searches of one frame answered by the physics world before the grid is built: by default one
  // per 8 colliders in the world (at least 64). 0 uses the grid from the first search.
  static void UseGridAfter(int searches);
  // The nearest-monster search by a scan of every alive monster instead (benchmarks compare the two).
  static void UseBruteForce(bool on);

  // The shared buffer: overlaps the circle into it and returns the hits (valid until the next query).
  static std::span<engine::Collider2D* const> Overlap(engine::Vec2 center, float radius, int layerMask);
};

template <class T>
std::vector<T*> TargetFinder::FindComponents(engine::Vec2 center, float radius, int layerMask) {
  std::vector<T*> out;
  FindComponents(center, radius, layerMask, out);
  return out;
}

template <class T>
void TargetFinder::FindComponents(engine::Vec2 center, float radius, int layerMask, std::vector<T*>& out) {
  out.clear();
  for (engine::Collider2D* c : Overlap(center, radius, layerMask))
    if (T* t = c->gameObject()->GetComponent<T>()) out.push_back(t);
}

template <class T>
T* TargetFinder::FindPlayer(engine::Vec2 center, float radius) {
  const auto hits = Overlap(center, radius, framework::Layers::onlyIncluding(framework::Layers::PLAYER));
  return hits.empty() ? nullptr : hits.front()->gameObject()->GetComponent<T>();
}

template <class T>
std::vector<T*> TargetFinder::FindAllStone() {
  return FindComponents<T>({0, 0}, MapWidth() * 2, framework::Layers::onlyIncluding(framework::Layers::XP_STONE));
}

}  // namespace battle
