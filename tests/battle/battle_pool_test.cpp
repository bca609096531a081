/*
 * Exercises pooled battle objects through their whole cycle: made by a pool, taken, animated,
 * given back and taken again. Most tests build small JSON templates and hand them to MakePools,
 * which has to come before any Create, then move the clock with StepSeconds. Several pools hold a
 * single copy on purpose, so the next Create returns the very object just freed and anything left
 * from its last use would show. The last test runs on the game's own pool list instead.
 */
#include <gtest/gtest.h>

#include "battle/in_game_effect.h"
#include "battle/in_game_pool_manager.h"
#include "battle/motion.h"
#include "battle/pickups.h"
#include "battle/spawn_mark.h"
#include "battle/console_capture.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "framework/job.h"
#include "framework/yielders.h"
#include "support/battle_fixture.h"
#include "support/temp_asset_root.h"

namespace {

using battle::InGamePoolAbstractObject;
using battle::InGamePoolManager;
using battle::SpawnMark;
using engine::Vec2;
using nlohmann::json;

// Builds a pickup template with one child per look. The child names and the "looks" list come from
// the same loop and stay in the same order, so the index from ShownLook matches the child at that
// place.
json Looks(const char* type, std::initializer_list<const char*> looks) {
  json children = json::array();
  json names = json::array();
  for (const char* l : looks) {
    children.push_back({{"name", l}});
    names.push_back(l);
  }
  return {{"name", type},
          {"layer", 9},
          {"components", {{{"type", type}, {"looks", names}}, test_support::BattleFixture::TriggerCircle(0.2f)}},
          {"children", children}};
}

// The Spawn state lasts 0.5 s and grows the scale from 0 to 1. The timings of the mark tests below
// rest on that length.
json MarkTemplate() {
  json animator = {{"type", "Animator"},
                   {"defaultState", "Spawn"},
                   {"states", {{{"name", "Spawn"}, {"length", 0.5}, {"tracks", {{"scale", {{0, 0}, {0.5, 1}}}}}}}}};
  return {{"name", "SpawnMark"},
          {"components",
           {{{"type", "SpriteRenderer"}, {"sprite", "circle"}},
            {{"type", "SpawnMark"}, {"red", {{"shape", "circle"}}}, {"green", {{"shape", "box"}}}},
            animator}}};
}

class BattlePoolTest : public test_support::BattleFixture {};

TEST_F(BattlePoolTest, PoolsByIdWithTimedReturnsAndNoGrowthAfterWarmUp) {
  // The capture comes before MakePools, because the null template is reported while the pools are
  // being made.
  battle_test::ConsoleCapture log;
  InGamePoolManager* pools = MakePools({{"HitEffectMelee", {{"name", "Hit"}}, 2},
                                        {"Broken", nullptr, 2},
                                        {"CoinStone", Looks("CoinStone", {"A", "B", "C", "D"}), 2}});
  EXPECT_EQ(log.Count("pool info prefab :Broken is null!"), 1);
  EXPECT_EQ(pools->CreateObject("Broken"), nullptr);
  EXPECT_EQ(pools->GetRootTransform("Nope"), nullptr);
  // Giving back to an unknown pool, even with a null object, must pass without effect.
  pools->FreeObject("Nope", nullptr);  // ignored

  // The second argument is the time until the copy returns by itself: it is still active after 1.9
  // s and gone after 2.1 s.
  engine::GameObject* hit = pools->CreateObject("HitEffectMelee", 2.0f);
  ASSERT_NE(hit, nullptr);
  StepSeconds(1.9f);
  EXPECT_TRUE(hit->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(hit->activeSelf());

  // Taking and giving back, many times over, makes no new copies once the pool is warm.
  for (int round = 0; round < 50; ++round) {
    // Two coins are out at the same time, as many as the pool was set up with. After 50 rounds the
    // count is still 2, so each round reuses the same copies.
    auto* a = InGamePoolAbstractObject::Create<battle::CoinStone>();
    auto* b = InGamePoolAbstractObject::Create<battle::CoinStone>();
    ASSERT_TRUE(a && b);
    a->Free();
    b->Free();
    // A freed object is moved back under its pool's root, so it no longer hangs on whatever held
    // it in the battle.
    EXPECT_EQ(a->transform()->parent(), pools->GetRootTransform("CoinStone"));
  }
  EXPECT_EQ(pools->GetPool("CoinStone")->InstantiatedCount(), 2);
}

// A job or a motion started on a pooled object ends when the object goes back to its pool, so
// nothing of its last use reaches its next one.
TEST_F(BattlePoolTest, ReturningToThePoolEndsJobsAndMotions) {
  MakePools({{"CoinStone", Looks("CoinStone", {"A"}), 1}});
  auto* coin = InGamePoolAbstractObject::Create<battle::CoinStone>();
  ASSERT_NE(coin, nullptr);
  int fired = 0;
  // The coroutine takes its counter as a parameter and captures nothing. Parameters are copied
  // into its frame, while captures would live in the temporary lambda, which is gone before the
  // first wait ends.
  auto job = framework::Job::Make(
      [](int* counter) -> engine::Routine {
        co_await framework::Yielders::Get(0.5f);
        ++*counter;
      }(&fired),
      coin);
  coin->transform()->setPosition({0, 0});
  coin->PlaySpawnAnim({3, 0});
  engine::tween::Scale(coin->transform(), 5.0f, 0.5f);
  // After 0.1 s the job, due at 0.5 s, and the scale tween of 0.5 s are both under way, so Free
  // has to cut them off in the middle.
  StepSeconds(0.1f);
  coin->Free();
  // The scale reached so far is recorded because the check is only that the old tween goes no
  // further, not that the scale returns to 1.
  const float scaleAtReturn = coin->transform()->localScale.x;
  auto* again = InGamePoolAbstractObject::Create<battle::CoinStone>();
  ASSERT_EQ(again, coin);  // the same copy, handed out again
  // The coin is placed well away from the old jump's target at x = 3, so a leftover jump would be
  // plain to see.
  again->transform()->setPosition({-5, 0});
  // One second is twice the length of the job's wait and of the tween, so either would have
  // finished by now if it had survived.
  StepSeconds(1.0f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(job->WasKilled());
  EXPECT_EQ(again->transform()->position(), (Vec2{-5, 0}));  // the old jump did not move it
  EXPECT_FALSE(again->IsColliderOn());                        // nor turned its collider on
  EXPECT_FLOAT_EQ(again->transform()->localScale.x, scaleAtReturn);  // the tween of its last use died with it
}

TEST_F(BattlePoolTest, PickupLooksAndLanding) {
  MakePools({{"XpStone", Looks("XpStone", {"L0", "L1", "L2", "L3"}), 1},
             {"CoinStone", Looks("CoinStone", {"L0", "L1", "L2", "L3"}), 1},
             {"BoxStone", {{"name", "Box"}, {"components", {{{"type", "BoxStone"}}, TriggerCircle(0.3f)}}, {"children", {{{"name", "Effect"}}}}}, 1},
             {"MagnetStone", {{"name", "Magnet"}, {"components", {{{"type", "MagnetStone"}}, TriggerCircle(0.3f)}}}, 1}});
  battle::XpStone* xp = battle::XpStone::Create();
  ASSERT_NE(xp, nullptr);
  EXPECT_FALSE(xp->IsColliderOn());
  // The look changes at 2, 3 and 100, and each limit belongs to the higher look: 2.99 still shows
  // look 1 and 3 shows look 2.
  for (auto [value, look] : std::vector<std::pair<float, int>>{{1.9f, 0}, {2, 1}, {2.99f, 1}, {3, 2}, {99, 2}, {100, 3}}) {
    xp->SetData(value, false);
    EXPECT_EQ(xp->ShownLook(), look) << value;
    EXPECT_TRUE(xp->transform()->Find("L" + std::to_string(look))->gameObject()->activeSelf());
  }
  auto* coin = InGamePoolAbstractObject::Create<battle::CoinStone>();
  // Coins have limits of their own: 50 leaves look 0 and 150 reaches look 3, with 149 still on
  // look 2.
  for (auto [value, look] : std::vector<std::pair<int, int>>{{49, 0}, {50, 1}, {149, 2}, {150, 3}}) {
    coin->SetData(value);
    EXPECT_EQ(coin->ShownLook(), look) << value;
  }

  // A box jumps out of its dropper and can be collected only when it has landed.
  auto* box = InGamePoolAbstractObject::Create<battle::BoxStone>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->IsColliderOn());
  EXPECT_FALSE(box->IsEffectOn());
  box->transform()->setPosition({0, 0});
  box->PlaySpawnAnim({0.3f, 0});
  // The two steps lie on either side of the landing: at 0.2 s the box is in the air, at 0.35 s it
  // is down.
  StepSeconds(0.2f);
  EXPECT_FALSE(box->IsColliderOn());
  StepSeconds(0.15f);
  EXPECT_TRUE(box->IsColliderOn());
  EXPECT_TRUE(box->IsEffectOn());
  EXPECT_EQ(box->transform()->position(), (Vec2{0.3f, 0}));

  // A magnet shrunk away at a wave's end comes back whole.
  auto* magnet = InGamePoolAbstractObject::Create<battle::MagnetStone>();
  magnet->PlayWaveEndClearAnim();
  // The magnet frees itself when its clearing animation ends; the test never calls Free.
  StepSeconds(0.6f);
  EXPECT_FALSE(magnet->gameObject()->activeSelf());
  auto* next = InGamePoolAbstractObject::Create<battle::MagnetStone>();
  ASSERT_EQ(next, magnet);
  // The animation leaves a shrunken object in the pool, so the scale has to be restored for the
  // next use or the magnet would come back invisible.
  EXPECT_EQ(next->transform()->localScale, (Vec2{1, 1}));
}

TEST_F(BattlePoolTest, AMarkShownWhileTheGameStandsStillEndsWithItsAnimationNotByTheTimeout) {
  MakePools({{SpawnMark::PoolID, MarkTemplate(), 1}});
  SpawnMark* mark = SpawnMark::Create(SpawnMark::Color::Red);
  ASSERT_NE(mark, nullptr);
  battle_test::ConsoleCapture log;
  bool done = false;
  // The finished flag is passed as a pointer parameter, so the coroutine depends on no lambda
  // capture once it is suspended.
  auto show = [](SpawnMark* m, bool* finished) -> engine::Routine {
    co_await m->ShowSpawn({1, 1});
    *finished = true;
  };
  engine::Time::setTimeScale(0);  // a screen over the battle
  framework::Job::MakeImmediately(show(mark, &done));
  // This runs one second past the mark's longest wait while game time stands still. A timeout
  // counted in unscaled time would end the wait here and set done too early.
  StepSeconds(SpawnMark::kMaxWait + 1);
  EXPECT_FALSE(done) << "the animation has not run";
  engine::Time::setTimeScale(1);
  // With time running again, one second is enough for the 0.5 s animation to end the wait by
  // itself, so no timeout is logged.
  StepSeconds(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(log.Count("did not report its end"), 0);
}

TEST_F(BattlePoolTest, MarksPlayTheirAnimationIndependently) {
  MakePools({{SpawnMark::PoolID, MarkTemplate(), 2}});
  SpawnMark* a = SpawnMark::Create(SpawnMark::Color::Red);
  StepSeconds(0.2f);  // a second mark, taken later, finishes later
  SpawnMark* b = SpawnMark::Create(SpawnMark::Color::Green);
  ASSERT_TRUE(a && b && a != b);
  bool doneA = false, doneB = false;
  auto show = [](SpawnMark* m, Vec2 p, bool* done) -> engine::Routine {
    co_await m->ShowSpawn(p);
    *done = true;
    // The mark is freed only after its animation has ended, since ShowSpawn returns at that point;
    // freeing it earlier would stop the animation in the pool.
    m->Free();
  };
  framework::Job::MakeImmediately(show(a, {1, 1}, &doneA));
  StepSeconds(0.2f);
  framework::Job::MakeImmediately(show(b, {2, 2}, &doneB));
  EXPECT_EQ(a->transform()->position(), (Vec2{1, 1}));
  // Mark a has now run for 0.65 s and b for 0.45 s, on either side of the 0.5 s animation. If they
  // shared one clock or one end signal, both flags would agree.
  StepSeconds(0.45f);
  EXPECT_TRUE(doneA);
  EXPECT_FALSE(doneB);
  StepSeconds(0.3f);
  EXPECT_TRUE(doneB);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // Being equal to its own floor means each rotation is a whole number.
  const float ra = a->transform()->rotation(), rb = b->transform()->rotation();
  EXPECT_EQ(ra, std::floor(ra));
  EXPECT_EQ(rb, std::floor(rb));
}

TEST_F(BattlePoolTest, QualityOutlinesLoadOnce) {
  // The temporary files must be in place before the first outline is asked for, as the provider
  // reads them then.
  test_support::TempAssetRoot assets;
  assets.Write("QualityMat/weapon-default.json", R"({"name": "weapon-default"})");
  assets.Write("QualityMat/outline-blue.json", R"({"name": "outline-blue"})");
  assets.Write("QualityMat/outline-purple.json", R"({"name": "outline-purple"})");
  assets.Write("QualityMat/outline-red.json", R"({"name": "outline-red"})");
  auto* provider = battle::InGameMaterialProvider::Instance();
  ASSERT_NE(provider->GetQualityOutlineMat(2), nullptr);
  EXPECT_EQ(provider->GetQualityOutlineMat(2)->name(), "outline-blue");
  EXPECT_EQ(provider->GetQualityOutlineMat(4)->name(), "outline-red");
  // A quality above the highest one gets the last outline, red, instead of null.
  EXPECT_EQ(provider->GetQualityOutlineMat(9)->name(), "outline-red");
  // Four lookups of three different qualities have cost a single load.
  EXPECT_EQ(provider->LoadCount(), 1);
}

// The battle's own pool list bounds its sparks: a crowd's hits past the bound show none of their own
// and make no copy mid-battle, and the copies given back serve the next hits.
TEST_F(BattlePoolTest, TheGamesHitSparksStopAtTheirBoundAndComeBack) {
  battle_test::ConsoleCapture log;
  engine::Templates::Instantiate(json{
      {"name", "Pools"}, {"components", {{{"type", "InGamePoolManager"}, {"poolList", "BattlePool/BattlePools"}}}}});
  framework::ObjectRecycler* sparks = InGamePoolManager::Instance()->GetPool("HitEffectMelee");
  ASSERT_NE(sparks, nullptr);
  const size_t bound = sparks->MaxCopies();
  // The checks below need a real limit: with 0 there would be no number of copies to fill up.
  ASSERT_GT(bound, 0u);
  // The loop asks for 40 hits more than the bound, so the last ones find no free copy. They must
  // neither make one nor log a failure.
  for (size_t i = 0; i < bound + 40; ++i) {
    battle::InGameEffect::Instance()->PlayHitEffect({0, 0}, {0, 0}, false);
    if (i % 64 == 0) StepFrames(1);
  }
  EXPECT_EQ(sparks->InstantiatedCount(), static_cast<int>(bound));
  EXPECT_EQ(log.Count("Pool could not make a copy"), 0);
  // Stepping 2.5 s lets even the latest hit's 2 s run out, so all copies are back before the next
  // one is asked for.
  StepSeconds(2.5f);  // each hit holds its copy 2 s
  battle::InGameEffect::Instance()->PlayHitEffect({0, 0}, {0, 0}, false);
  EXPECT_EQ(sparks->InstantiatedCount(), static_cast<int>(bound));
  // InstantiatedCount covers idle copies too, so the ones in use are counted by hand. Exactly 1
  // shows that the whole crowd came back and that the new hit reused a copy.
  size_t out = 0;
  for (const auto& ref : sparks->GetObjectList())
    if (const framework::RecyclableObject* r = ref.Get(); r && !r->IsAvailabe()) ++out;
  EXPECT_EQ(out, 1u);
}

}  // namespace
