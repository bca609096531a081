/*
 * Checks TargetFinder's searches against live colliders, from hand-placed targets up to random
 * crowds. A test spawns its objects, calls Sync, and then searches around a point. Two distances
 * matter throughout: the collider's closest point decides whether a target is in range, while the
 * distance to its centre decides which one is nearest. Some tests pick the search method through
 * UseGridAfter, so the physics world and the grid are held to the same answers.
 */
#include "battle/target_finder.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/pickups.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"
#include "support/battle_fixture.h"
#include "support/simple_target.h"

namespace {

using battle::Monster;
using battle::TargetFinder;
using test_support::SimpleTarget;

class TargetFinderTest : public test_support::BattleFixture {
 protected:
  // Bodies take their objects' poses (as the next physics step would).
  void Sync() {
    // Call it after the last spawn and before the first search, so that both search methods work
    // from the new positions. A kill needs no second call, as DeadMonstersAreNotTargets shows.
    engine::Physics2D::Get().SyncTransforms();
    TargetFinder::Invalidate();
  }
};

TEST_F(TargetFinderTest, NothingInRangeGivesNothing) {
  SimpleTarget::Spawn({10, 0});
  Sync();
  EXPECT_TRUE(TargetFinder::FindMonsters({0, 0}, 2).empty());
  EXPECT_EQ(TargetFinder::FindMonster({0, 0}, 2), nullptr);
  // The radius of 20 does reach the target at distance 10. The null comes from its layer: a
  // default spawn counts as a monster, not as the player.
  EXPECT_EQ(TargetFinder::FindPlayer<SimpleTarget>({0, 0}, 20), nullptr);
}

TEST_F(TargetFinderTest, NearestByPositionAmongOverlappingColliders) {
  SimpleTarget* far = SimpleTarget::Spawn({3, 0});
  SimpleTarget* near = SimpleTarget::Spawn({0, 2});
  // Its centre lies outside the circle, its collider reaches in: it counts.
  SimpleTarget* big = SimpleTarget::Spawn({0, -4.5f}, 100, 1.0f);
  Sync();
  // The centres lie 2, 3 and 4.5 away. The big one's edge is at 4.5 - 1.0 = 3.5, just inside 3.6,
  // which makes three hits.
  EXPECT_EQ(TargetFinder::FindMonster({0, 0}, 3.6f), near);
  EXPECT_EQ(TargetFinder::FindMonsters({0, 0}, 3.6f).size(), 3u);
  // Seen from here the big target's centre is 2 away, outside 1.6, but its edge is 1 away.
  EXPECT_EQ(TargetFinder::FindMonster({0, -2.5f}, 1.6f), big);
  // Monsters on the fixed layer count too, others do not.
  SimpleTarget* fixed = SimpleTarget::Spawn({0, 0.5f}, 100, 0.3f, framework::Layers::FIXED_MONSTER);
  SimpleTarget::Spawn({0, 0.2f}, 100, 0.3f, framework::Layers::TOWER);
  Sync();
  // The tower target at 0.2 is closer than the fixed monster at 0.5, so a search that ignored
  // layers would fail here.
  EXPECT_EQ(TargetFinder::FindMonster({0, 0}, 3), fixed);
  (void)far;
}

TEST_F(TargetFinderTest, DeadMonstersAreNotTargets) {
  TargetFinder::UseGridAfter(0);
  SimpleTarget* a = SimpleTarget::Spawn({1, 0});
  SimpleTarget* b = SimpleTarget::Spawn({2, 0});
  Sync();
  ASSERT_EQ(TargetFinder::FindMonster({0, 0}, 5), a);
  a->Kill();  // collider off at once: the next search of the same frame skips it
  EXPECT_EQ(TargetFinder::FindMonster({0, 0}, 5), b);
}

TEST_F(TargetFinderTest, EqualDistancesKeepTheWorldsFirst) {
  SimpleTarget::Spawn({1, 0});
  SimpleTarget::Spawn({-1, 0});
  Sync();
  const std::vector<Monster*> order = TargetFinder::FindMonsters({0, 0}, 3);
  ASSERT_EQ(order.size(), 2u);
  // Which of the two comes first is left open; the nearest search must just break the tie the same
  // way as the list.
  EXPECT_EQ(TargetFinder::FindMonster({0, 0}, 3), order.front());
}

// A caller's own list gets the same hits in the same order, without what it held before.
TEST_F(TargetFinderTest, TheCallersListIsClearedAndFilledLikeTheReturnedOne) {
  SimpleTarget* kept = SimpleTarget::Spawn({9, 9});
  SimpleTarget::Spawn({1, 0});
  SimpleTarget::Spawn({-1, 0});
  Sync();
  // The stale entries sit at (9, 9), far outside the radius of 3, so one left behind would break
  // the comparison.
  std::vector<Monster*> list{kept, kept, kept};
  TargetFinder::FindMonsters({0, 0}, 3, list);
  EXPECT_EQ(list, TargetFinder::FindMonsters({0, 0}, 3));
  TargetFinder::FindMonsters({20, 20}, 1, list);
  EXPECT_TRUE(list.empty());
}

TEST_F(TargetFinderTest, ListQueriesStopAtTheBufferButTheNearestIsAlwaysFound) {
  TargetFinder::UseGridAfter(0);
  // A 20 x 20 block with 0.2 spacing, covering 0 to 3.8 on both axes.
  for (int i = 0; i < 400; ++i) SimpleTarget::Spawn({static_cast<float>(i % 20) * 0.2f, static_cast<float>(i / 20) * 0.2f}, 100, 0.05f);
  // Spawned last, after 400 others, so a nearest search that stopped at the buffer's size could
  // miss it. From (-1, -1) it is about 0.71 away, the block's corner about 1.41.
  SimpleTarget* nearest = SimpleTarget::Spawn({-0.5f, -0.5f}, 100, 0.05f);
  Sync();
  EXPECT_EQ(TargetFinder::FindMonsters({0, 0}, 50).size(), static_cast<size_t>(TargetFinder::kBufferSize));
  EXPECT_EQ(TargetFinder::FindMonster({-1, -1}, 50), nearest);
}

// Both searches (the physics world's and the grid's) against a plain scan of every monster, over
// scattered crowds and query points.
class NearestSearchTest : public TargetFinderTest, public ::testing::WithParamInterface<int> {};
// The value goes to UseGridAfter: 1000000 is far above the 600 monsters, so the physics search
// runs, and 0 selects the grid.
INSTANTIATE_TEST_SUITE_P(PhysicsAndGrid, NearestSearchTest, ::testing::Values(1000000, 0));

TEST_P(NearestSearchTest, AgreesWithAPlainScan) {
  TargetFinder::UseGridAfter(GetParam());
  std::vector<SimpleTarget*> all;
  for (int i = 0; i < 600; ++i) {
    const engine::Vec2 p{engine::Random::Range(-30.0f, 30.0f), engine::Random::Range(-40.0f, 40.0f)};
    all.push_back(SimpleTarget::Spawn(p, 100, engine::Random::Range(0.1f, 1.2f)));
  }
  Sync();
  for (int q = 0; q < 300; ++q) {
    // Query points reach past the crowd's edges, so some searches start outside it and may find
    // nothing.
    const engine::Vec2 c{engine::Random::Range(-45.0f, 45.0f), engine::Random::Range(-55.0f, 55.0f)};
    const float r = engine::Random::Range(0.0f, 25.0f);
    SimpleTarget* expected = nullptr;
    float best = std::numeric_limits<float>::max();
    for (SimpleTarget* t : all) {
      auto* col = t->GetComponent<engine::Collider2D>();
      // Range is tested on the collider, but the ranking below uses the centre, so a large target
      // can be in range and still lose to a smaller one.
      if ((col->ClosestPoint(c) - c).SqrLength() > r * r) continue;
      const float d = (t->transform()->position() - c).SqrLength();
      if (d < best) best = d, expected = t;
    }
    Monster* found = TargetFinder::FindMonster(c, r);
    if (expected) {
      ASSERT_NE(found, nullptr) << "query " << q;
      // Compares distances, not pointers, so two equally near monsters cannot fail the test.
      EXPECT_FLOAT_EQ((found->transform()->position() - c).SqrLength(), best) << "query " << q;
    } else {
      EXPECT_EQ(found, nullptr) << "query " << q;
    }
  }
}

TEST_F(TargetFinderTest, PickupsAndTheHeroByLayer) {
  MakeMap({20, 30}, {{-10, -15, 20, 30}});
  auto makeStone = [](engine::Vec2 p, int layer) {
    engine::GameObject* o = engine::GameObject::Create("Stone");
    o->setLayer(layer);
    o->transform()->setPosition(p);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(0.2f);
    return o;
  };
  // 25 from the origin lies beyond the map's width of 20 but within twice that, 40. The coin
  // shares its layer with the XP stone, so the queries must tell them apart by component.
  auto* coin = makeStone({25, 0}, framework::Layers::XP_STONE)->AddComponent<battle::CoinStone>();
  auto* xp = makeStone({5, 5}, framework::Layers::XP_STONE)->AddComponent<battle::XpStone>();
  makeStone({1, 1}, framework::Layers::SUPPLY_STONE)->AddComponent<battle::SupplyStone>();
  SimpleTarget* hero = SimpleTarget::Spawn({2, 0}, 100, 0.3f, framework::Layers::PLAYER);
  Sync();
  EXPECT_EQ(TargetFinder::FindAllXpStones(), std::vector<battle::XpStone*>{xp});
  EXPECT_EQ(TargetFinder::FindAllSupplyStones().size(), 1u);
  // Coins lie on the crystal layer, found within twice the map's width.
  EXPECT_EQ(TargetFinder::FindAllStone<battle::CoinStone>(), std::vector<battle::CoinStone*>{coin});
  EXPECT_EQ(TargetFinder::FindPlayer<SimpleTarget>({0, 0}, 3), hero);
}

}  // namespace
