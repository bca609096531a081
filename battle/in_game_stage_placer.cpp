/*
 * Picks points near the hero and delays a placement until its spawn mark has played. Appear starts
 * the sequence as a job; the sequence waits for the mark, frees it, checks the controller and only
 * then calls back.
 */
#include "battle/in_game_stage_placer.h"

#include "battle/game_map.h"
#include "battle/random_points.h"
#include "battle/spawn_mark.h"
#include "framework/job.h"

namespace battle {

namespace {

// The arguments are taken by value because the routine outlives the call that started it.
engine::Routine AppearSequence(engine::Ref<engine::Component> controller, engine::Vec2 position,
                               std::function<void(engine::Vec2)> place) {
  if (SpawnMark* mark = SpawnMark::Create(SpawnMark::Color::Blue)) {
    engine::Ref<SpawnMark> markRef(mark);
    co_await mark->ShowSpawn(position);
    if (SpawnMark* m = markRef.Get()) m->Free();
  }
  // The controller may be destroyed or disabled during the wait, and the callback may capture it,
  // as the shop trader's does. Without a mark the placement follows without a wait.
  engine::Component* c = controller.Get();
  if (!c || !c->isActiveAndEnabled()) co_return;
  place(position);
}

}  // namespace

engine::Vec2 InGameStagePlacer::NearHero(engine::Vec2 hero, float distance) {
  const engine::Vec2 point = hero + RandomPoints::RandomDirection() * distance;
  GameMap* map = GameMap::Current();
  return map && map->Range ? map->Range->ClampInRange(point) : point;
}

void InGameStagePlacer::Appear(engine::Component* controller, engine::Vec2 position,
                               std::function<void(engine::Vec2)> place) {
  framework::Job::MakeImmediately(AppearSequence(controller, position, std::move(place)), controller);
}

}  // namespace battle
