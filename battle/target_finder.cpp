/*
 * Answers circle queries over the physics world and picks the nearest monster. List queries pass
 * through Overlap, which fills one buffer per engine context, and keep the components they find on
 * the hits. FindMonster counts its searches per frame and turns from the physics world to a grid
 * once a limit is passed; a new frame or Invalidate discards the grid. The buffer, grid and
 * settings share one FinderState, created at first use.
 */
#include "battle/target_finder.h"

#include <algorithm>
#include <array>
#include <limits>

#include "battle/game_map.h"
#include "battle/monster.h"
#include "battle/monster_pool.h"
#include "battle/pickups.h"
#include "battle/target_grid.h"
#include "engine/context_slot.h"
#include "engine/physics/physics2d.h"
#include "engine/time.h"

namespace battle {
namespace {

// The shared result buffer and the nearest-monster grid of one engine context.
struct FinderState {
  std::array<engine::Collider2D*, TargetFinder::kBufferSize> _all{};
  TargetGrid grid;
  int64_t frame = -1;
  int searches = 0;    // nearest searches in this frame
  bool gridValid = false;
  int gridAfter = -1;  // below 0: by the world's size
  bool bruteForce = false;
};

// The nearest alive monster by a scan of every one (the benchmark's yardstick).
Monster* BruteForceNearest(engine::Vec2 center, float radius) {
  if (!MonsterPool::IsInited()) return nullptr;
  Monster* best = nullptr;
  float bestSqr = std::numeric_limits<float>::max();
  for (Monster* m : MonsterPool::Instance()->AliveMonsters()) {
    const auto* c = m->GetComponent<engine::Collider2D>();
    // The circle test measures to the collider's closest point, while the ranking below uses the
    // object's position, so a monster can be in range by its edge alone.
    if (!c || !c->isSimulated() || (c->ClosestPoint(center) - center).SqrLength() > radius * radius) continue;
    const float d = (m->transform()->position() - center).SqrLength();
    if (d < bestSqr) {
      bestSqr = d;
      best = m;
    }
  }
  return best;
}

engine::ContextSlot<FinderState>& Slot() {
  static engine::ContextSlot<FinderState> slot;
  return slot;
}

FinderState& State() {
  return Slot().Require([](engine::Engine&) { return std::make_unique<FinderState>(); });
}

}  // namespace

// The span covers the first n slots of the shared buffer, so a second Overlap in the same context
// overwrites what the first returned.
std::span<engine::Collider2D* const> TargetFinder::Overlap(engine::Vec2 center, float radius, int layerMask) {
  FinderState& s = State();
  const int n = engine::Physics2D::Get().OverlapCircle(center, radius, static_cast<engine::LayerMask>(layerMask),
                                                       std::span<engine::Collider2D*>(s._all));
  return {s._all.data(), static_cast<size_t>(n)};
}

std::vector<Monster*> TargetFinder::FindMonsters(engine::Vec2 center, float radius) {
  return FindComponents<Monster>(center, radius, MonsterMask);
}

void TargetFinder::FindMonsters(engine::Vec2 center, float radius, std::vector<Monster*>& out) {
  FindComponents<Monster>(center, radius, MonsterMask, out);
}

Monster* TargetFinder::FindMonster(engine::Vec2 center, float radius) {
  FinderState& s = State();
  if (s.bruteForce) return BruteForceNearest(center, radius);
  engine::Physics2D& world = engine::Physics2D::Get();
  const int64_t frame = engine::Time::frameCount();
  if (frame != s.frame) {
    s.frame = frame;
    s.searches = 0;
    s.gridValid = false;
  }
  // 400 colliders give 50, raised to 64; 4,000 give 500.
  const int limit = s.gridAfter >= 0 ? s.gridAfter : std::max(64, world.colliderCount() / 8);
  engine::Collider2D* hit = nullptr;
  // The count rises only while no grid is valid. With a limit of 64, searches 1 to 64 go to the
  // physics world and the 65th builds the grid, which serves the rest of the frame.
  if (!s.gridValid && s.searches++ < limit) {
    hit = world.FindNearest(center, radius, static_cast<engine::LayerMask>(MonsterMask));
  } else {
    if (!s.gridValid) {
      s.grid.Build(world, static_cast<engine::LayerMask>(MonsterMask));
      s.gridValid = true;
    }
    hit = s.grid.FindNearest(center, radius);
  }
  return hit ? hit->gameObject()->GetComponent<Monster>() : nullptr;
}

void TargetFinder::Invalidate() {
  // A context that has no state yet has nothing to discard, so none is created here.
  if (FinderState* s = Slot().Find()) {
    s->gridValid = false;
    s->searches = 0;
  }
}

void TargetFinder::UseGridAfter(int searches) { State().gridAfter = searches; }

void TargetFinder::UseBruteForce(bool on) { State().bruteForce = on; }

float TargetFinder::MapWidth() {
  const GameMap* map = GameMap::Current();
  // Without a map or its range the width is 0, which shrinks the stone queries to a circle of
  // radius 0 at the origin.
  return map && map->Range ? map->Range->Size().x : 0.0f;
}

std::vector<XpStone*> TargetFinder::FindAllXpStones() {
  return FindComponents<XpStone>({0, 0}, MapWidth(), framework::Layers::onlyIncluding(framework::Layers::XP_STONE));
}

std::vector<SupplyStone*> TargetFinder::FindAllSupplyStones() {
  return FindComponents<SupplyStone>({0, 0}, MapWidth(),
                                     framework::Layers::onlyIncluding(framework::Layers::SUPPLY_STONE));
}

}  // namespace battle
