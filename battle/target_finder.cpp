#include "battle/target_finder.h"

#include <array>

#include "battle/game_map.h"
#include "battle/monster.h"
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
  int64_t builtFrame = -1;
  int builtColliders = -1;
  bool dirty = true;
};

engine::ContextSlot<FinderState>& Slot() {
  static engine::ContextSlot<FinderState> slot;
  return slot;
}

FinderState& State() {
  return Slot().Require([](engine::Engine&) { return std::make_unique<FinderState>(); });
}

}  // namespace

std::span<engine::Collider2D* const> TargetFinder::Overlap(engine::Vec2 center, float radius, int layerMask) {
  FinderState& s = State();
  const int n = engine::Physics2D::Get().OverlapCircle(center, radius, static_cast<engine::LayerMask>(layerMask),
                                                       std::span<engine::Collider2D*>(s._all));
  return {s._all.data(), static_cast<size_t>(n)};
}

std::vector<Monster*> TargetFinder::FindMonsters(engine::Vec2 center, float radius) {
  return FindComponents<Monster>(center, radius, MonsterMask);
}

Monster* TargetFinder::FindMonster(engine::Vec2 center, float radius) {
  FinderState& s = State();
  engine::Physics2D& world = engine::Physics2D::Get();
  const int64_t frame = engine::Time::frameCount();
  if (s.dirty || frame != s.builtFrame || world.colliderCount() != s.builtColliders) {
    s.grid.Build(world, static_cast<engine::LayerMask>(MonsterMask));
    s.builtFrame = frame;
    s.builtColliders = world.colliderCount();
    s.dirty = false;
  }
  engine::Collider2D* hit = s.grid.FindNearest(center, radius);
  return hit ? hit->gameObject()->GetComponent<Monster>() : nullptr;
}

void TargetFinder::Invalidate() {
  if (FinderState* s = Slot().Find()) s->dirty = true;
}

float TargetFinder::MapWidth() {
  const GameMap* map = GameMap::Current();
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
