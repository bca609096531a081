/*
 * Checks the spawn arithmetic on its own: when heap batches and uniform groups fall due and how
 * large they are, how rectangles relate and are cut, and where spawn points may lie. The pipeline
 * tests play the part of the battle loop: they advance the time, ask for the number due, and then
 * report the batch back by resetting the timer. The ring tests need a current map, so each builds
 * one before it asks for points.
 */
#include <gtest/gtest.h>

#include "battle/fight_flow_monster_pipeline_model.h"
#include "battle/game_map.h"
#include "battle/rect_helper.h"
#include "support/battle_fixture.h"

namespace {

using battle::HeapPipeline;
using battle::MonsterSpawnPosition;
using battle::RectHelper;
using engine::Rect;
using engine::Vec2;

// Heap seconds at which batches go, and their sizes, over a whole wave.
std::vector<std::pair<int, int>> RunHeap(float cd, int num, int waveTime) {
  HeapPipeline heap({cd, 1, num}, waveTime);
  std::vector<std::pair<int, int>> sent;
  for (int second = 1; second <= waveTime; ++second) {
    heap.TickTime();
    const int n = heap.GetNeedGenerateNum();
    if (n > 0) {
      // Asking does not finish a batch; the caller restarts the timer and takes the batch off the
      // remainder, which is how the last batch can know what is left.
      heap.ResetTimer();
      heap.CutRemainNum(n);
      sent.emplace_back(second, n);
    }
  }
  return sent;
}

TEST(SpawnPipelineTest, HeapBatchesSpreadTheTotal) {
  using Batches = std::vector<std::pair<int, int>>;
  // 60 s hold 60 / 10 = 6 batches and 25 / 6 rounds down to 4; five batches send 20, so the last
  // one takes the remaining 5.
  EXPECT_EQ(RunHeap(10, 25, 60), (Batches{{10, 4}, {20, 4}, {30, 4}, {40, 4}, {50, 4}, {60, 5}}));
  EXPECT_EQ(HeapPipeline({10, 1, 25}, 60).OnceNum, 4);
  // A CD longer than the wave: batches of 1.
  EXPECT_EQ(HeapPipeline({90, 1, 25}, 60).OnceNum, 1);
  // One batch in the wave: it takes everything.
  EXPECT_EQ(RunHeap(40, 25, 60), (Batches{{40, 25}}));
  // Whole heap seconds only: a CD of 2.5 sends at the 3rd, 6th, 9th second.
  const Batches cd25 = RunHeap(2.5f, 3, 10);
  // The half second beyond the CD is not carried over: each count starts again from zero,
  // otherwise the second batch would come at second 5.
  EXPECT_EQ(cd25, (Batches{{3, 1}, {6, 1}, {9, 1}}));
  // A CD of 0 sends one a second and never divides by zero.
  EXPECT_EQ(RunHeap(0, 3, 10).size(), 3u);
}

TEST(SpawnPipelineTest, UniformGroupsEveryPeriod) {
  battle::UniformPipeline u({7, 3, 5});
  int placed = 0, groups = 0;
  for (int frame = 0; frame < 600; ++frame) {  // 10 s at 60 fps
    const int n = u.GetNeedGenerateNum(1.0f / 60);
    if (n > 0) {
      u.ResetTime();
      placed += n;
      ++groups;
    }
  }
  // A period of 3 s ends three times within 10 s, and each group brings 5, hence 15 placed.
  EXPECT_EQ(groups, 3);
  EXPECT_EQ(placed, 15);
  u.SetNeverGenerate();
  EXPECT_EQ(u.GetNeedGenerateNum(998), 0);
}

TEST(SpawnPipelineTest, RectRelationsAndValidPieces) {
  const Rect big{0, 0, 10, 10}, inner{2, 2, 3, 3}, apart{11, 0, 2, 2}, touching{10, 0, 2, 2}, cross{8, 8, 4, 4};
  EXPECT_EQ(RectHelper::GetRectRelation(big, inner), 1);
  EXPECT_EQ(RectHelper::GetRectRelation(inner, big), 2);
  EXPECT_EQ(RectHelper::GetRectRelation(big, apart), 0);
  // Sharing only the edge x = 10 already counts as 3, the same answer as a partial overlap; 0
  // needs a real gap.
  EXPECT_EQ(RectHelper::GetRectRelation(big, touching), 3);
  EXPECT_EQ(RectHelper::GetRectRelation(big, cross), 3);
  // The cross spans 8 to 12 on both axes and the big square ends at 10, which leaves a 2 x 2
  // piece; the other rectangle lies too low to add one.
  EXPECT_EQ(RectHelper::SlipToValidRects({big, apart}, cross), (std::vector<Rect>{{8, 8, 2, 2}}));
  // This sliver lies wholly inside the big square and is still dropped, because of its size.
  EXPECT_TRUE(RectHelper::SlipToValidRects({big}, {1, 1, 0.05f, 0.05f}).empty());
}

TEST(SpawnPipelineTest, DirectionRectanglesLieOnTheSquaresBorder) {
  const Vec2 c{10, 20}, u{2, 4};  // a 6 x 12 square around (10, 20)
  // The square spans x 7 to 13 and y 14 to 26. Each rectangle is centred on its border point, here
  // the corner (7, 26), so half of it reaches outside.
  EXPECT_EQ(battle::SpawnRectOf(MonsterSpawnPosition::LeftUp, c, u), (Rect{6, 24, 2, 4}));
  EXPECT_EQ(battle::SpawnRectOf(MonsterSpawnPosition::Up, c, u), (Rect{9, 25, 2, 2}));
  EXPECT_EQ(battle::SpawnRectOf(MonsterSpawnPosition::Right, c, u), (Rect{12.5f, 18, 1, 4}));
  EXPECT_EQ(battle::SpawnRectOf(MonsterSpawnPosition::Center, c, u), (Rect{9, 18, 2, 4}));
  // A value without a direction of its own gives a rectangle of the unit's size at the origin, not
  // around the centre.
  EXPECT_EQ(battle::SpawnRectOf(static_cast<MonsterSpawnPosition>(3), c, u), (Rect{0, 0, 2, 4}));
}

class RingTest : public test_support::BattleFixture {};

TEST_F(RingTest, RingPointsLieInTheMoveAreasAndTheSearchEnds) {
  MakeMap({20, 30}, {{-10, -15, 20, 30}});
  const battle::MapRange* range = battle::GameMap::Current()->Range;
  for (int i = 0; i < 200; ++i) {
    const Vec2 hero{8, 13};  // near a corner: most of the ring lies outside
    const Vec2 p = battle::MonsterSpawnerHelper::GetRandomCircleLine(hero, 7.5f);
    EXPECT_TRUE(range->IsInMoveArea(p));
    EXPECT_NEAR((p - hero).Length(), 7.5f, 1e-3f);
  }
}

TEST_F(RingTest, AMapSmallerThanTheRingStillGivesAPointAwayFromTheHero) {
  MakeMap({4, 4}, {{-2, -2, 4, 4}});
  const battle::MapRange* range = battle::GameMap::Current()->Range;
  for (int i = 0; i < 20; ++i) {
    const Vec2 p = battle::MonsterSpawnerHelper::GetRandomCircleLine({0, 0}, 7.5f);
    // No point of this map is more than about 2.83 from its middle, so the radius of 7.5 cannot be
    // kept; only the map's bounds and a distance of 1 still hold.
    EXPECT_TRUE(range->ClampInRange(p) == p);
    EXPECT_GE((p - Vec2{0, 0}).Length(), 1.0f);
  }
}

}  // namespace
