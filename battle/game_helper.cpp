/*
 * Answers small questions for the battle: which monster is nearest, whether box drops are frozen,
 * where an object may appear. The searches share one scan that takes a filter, and those
 * preferring visible monsters first go over the list to choose that filter. The drop count and
 * freeze flag live in one scene slot: ResetDropBoxNum stores the wave, and AddDropBoxNum asks
 * DropBoxConfig again with that wave after raising the count.
 */
#include "battle/game_helper.h"

#include <algorithm>
#include <limits>

#include "battle/att_group.h"
#include "battle/drop_box_config.h"
#include "battle/game_map.h"
#include "battle/monster.h"
#include "engine/random.h"
#include "framework/place_randomizer.h"

namespace battle {
namespace {

// Compares squared distances, which sort like real ones without a square root. The strict
// comparison keeps the earlier candidate on a tie; null entries are skipped, and the result is
// null when nothing is accepted.
template <class Accept>
Monster* Nearest(engine::Vec2 center, const std::vector<Monster*>& candidates, Accept&& accept) {
  Monster* best = nullptr;
  float bestSqr = std::numeric_limits<float>::max();
  for (Monster* m : candidates) {
    if (!m || !accept(m)) continue;
    const float d = (m->transform()->position() - center).SqrLength();
    if (d < bestSqr) {
      bestSqr = d;
      best = m;
    }
  }
  return best;
}

bool AnyVisible(const std::vector<Monster*>& candidates, const Monster* except) {
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](const Monster* m) { return m && m != except && m->IsVisible(); });
}

}  // namespace

void GameHelper::ResetDropBoxNum(int wave) {
  DropBoxCount& drops = _drops.Get();
  drops.dropBoxNum = 0;
  drops.waveSave = wave;
  // Asked anew with a count of 0, so the flag no longer reflects the last wave's drops.
  drops.freeze = DropBoxConfig::Instance().IsFreezeProbability(0, wave);
}

void GameHelper::AddDropBoxNum() {
  DropBoxCount& drops = _drops.Get();
  ++drops.dropBoxNum;
  drops.freeze = DropBoxConfig::Instance().IsFreezeProbability(drops.dropBoxNum, drops.waveSave);
}

float GameHelper::GetLuckIncreasePrec() {
  const AttGroup* att = AttGroup::Instance();
  const float luck = att ? static_cast<float>(att->Luck.Value()) : 0.0f;
  // Luck 300 gives 0.03; from 500 on the cap of 0.05 applies.
  return std::min(luck * 0.0001f, 0.05f);
}

engine::Vec2 GameHelper::GetEngineerObjSpawnPoint(engine::Vec2 nearPoint) {
  const AttGroup* att = AttGroup::Instance();
  if (att && att->IsEngineeringNear) return nearPoint + engine::Random::InsideUnitCircle() * EngineeringDisToWall;
  const GameMap* map = GameMap::Current();
  // Without a map range the near point itself is used.
  return map && map->Range ? map->Range->GetRandomPlace({0.5f, 0.5f}) : nearPoint;
}

Monster* GameHelper::GetClosestTarget(engine::Vec2 center, const std::vector<Monster*>& candidates, bool) {
  const bool visibleOnly = AnyVisible(candidates, nullptr);
  return Nearest(center, candidates, [&](const Monster* m) { return !visibleOnly || m->IsVisible(); });
}

Monster* GameHelper::GetClosestTarget(const Monster* self, const std::vector<Monster*>& candidates, bool) {
  if (!self) return nullptr;
  // self is left out here too: if it were the only visible monster, the filter would demand
  // visibility and reject everyone else, giving null.
  const bool visibleOnly = AnyVisible(candidates, self);
  return Nearest(self->transform()->position(), candidates,
                 [&](const Monster* m) { return m != self && (!visibleOnly || m->IsVisible()); });
}

Monster* GameHelper::GetClosestNoBurnTarget(engine::Vec2 center, const std::vector<Monster*>& candidates) {
  // Visibility plays no part here, and the result is null when every candidate burns.
  return Nearest(center, candidates, [](const Monster* m) { return !m->IsBurning(); });
}

Monster* GameHelper::GetClosestNoPoisonousTarget(engine::Vec2 center, const std::vector<Monster*>& candidates, bool) {
  return Nearest(center, candidates, [](const Monster* m) { return !m->IsPoisonous(); });
}

engine::Vec2 GameHelper::GetRandomInRect(const engine::Rect& target) {
  const engine::Vec2 c = target.Center();
  const float x = c.x + engine::Random::Range(-target.width * 0.5f, target.width * 0.5f);
  const float y = c.y + engine::Random::Range(-target.height * 0.5f, target.height * 0.5f);
  return {x, y};
}

}  // namespace battle
