#include "framework/object_recycler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "alloc_counter.h"
#include "log_capture.h"
#include "support/engine_fixture.h"
#include "support/temp_asset_root.h"

namespace {

using namespace framework;
using engine::GameObject;

class ObjectRecyclerTest : public test_support::EngineFixture {
 protected:
  ObjectTemplate Coin() {
    return ObjectTemplate::FromFactory("Coin", [this] {
      ++made;
      return GameObject::Create("Coin");
    });
  }
  int made = 0;
};

TEST_F(ObjectRecyclerTest, GrowsOnlyWhenEveryCopyIsInUse) {
  GameObject* holder = GameObject::Create("holder");
  int callbacks = 0;
  ObjectRecycler pool(Coin(), 0, holder, [&](GameObject*) { ++callbacks; });
  GameObject* a = pool.GetNextFree();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), holder->transform());
  GameObject* b = pool.GetNextFree();
  EXPECT_NE(a, b);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(pool.GetNextFree(true), nullptr);  // all in use, nothing made
  EXPECT_EQ(made, 2);

  // Freeing twice leaves one free entry: the copy is never handed out twice at once.
  pool.FreeObject(a);
  pool.FreeObject(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.GetNextFree(), a);
  GameObject* c = pool.GetNextFree();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(pool.GetObjectList().size(), 3u);
}

// A battle's pool (grown ahead) that runs dry at 64 copies makes the one it needs, then doubles a
// few copies a frame at its next takes; a small one, and a pool not grown ahead, grow by one.
TEST_F(ObjectRecyclerTest, APoolGrownAheadDoublesOverTheNextFramesOnceItRunsDry) {
  GameObject* holder = GameObject::Create("holder");
  ObjectRecycler small(Coin(), 2, holder), plain(Coin(), 64, holder), ahead(Coin(), 64, holder);
  small.SetGrowAhead(true);
  ahead.SetGrowAhead(true);
  for (int i = 0; i < 3; ++i) ASSERT_NE(small.GetNextFree(), nullptr);
  for (int i = 0; i < 65; ++i) ASSERT_NE(plain.GetNextFree(), nullptr);
  EXPECT_EQ(small.InstantiatedCount(), 3);
  EXPECT_EQ(plain.InstantiatedCount(), 65);
  EXPECT_EQ(small.PendingAhead(), 0);

  std::set<GameObject*> taken;
  for (int i = 0; i < 65; ++i) taken.insert(ahead.GetNextFree());
  EXPECT_EQ(taken.size(), 65u);
  // This frame's share of the copies ahead was made with the 65th take.
  EXPECT_EQ(ahead.InstantiatedCount(), 65 + ObjectRecycler::kAheadPerFrame);
  EXPECT_EQ(ahead.PendingAhead(), 64 - ObjectRecycler::kAheadPerFrame);
  EXPECT_NE(ahead.GetNextFree(true), nullptr);  // a copy made ahead, no new one
  int frames = 0;
  while (ahead.PendingAhead() > 0 && frames < 10) {
    StepFrames(1);
    ahead.FreeObject(ahead.GetNextFree());
    ++frames;
  }
  EXPECT_EQ(ahead.InstantiatedCount(), 129);
  EXPECT_EQ(frames * ObjectRecycler::kAheadPerFrame, 64 - ObjectRecycler::kAheadPerFrame);  // a share a frame
  // Up to twice the peak now: the takes the copies ahead cover make nothing more.
  for (int i = 0; i < 60; ++i) ASSERT_NE(ahead.GetNextFree(), nullptr);
  EXPECT_EQ(ahead.InstantiatedCount(), 129);
}

// A bounded pool never makes more than its bound, its copies ahead included; a take at the bound
// gets nothing until a copy comes back.
TEST_F(ObjectRecyclerTest, ABoundedPoolStopsAtItsBoundAndGoesOnWithTheCopiesGivenBack) {
  GameObject* holder = GameObject::Create("holder");
  ObjectRecycler pool(Coin(), 64, holder);
  pool.SetGrowAhead(true);
  pool.SetMaxCopies(70);
  std::vector<GameObject*> out;
  for (int i = 0; i < 70; ++i) {
    out.push_back(pool.GetNextFree());
    ASSERT_NE(out.back(), nullptr) << i;
    StepFrames(1);  // the copies ahead come a share a frame
  }
  EXPECT_EQ(pool.GetNextFree(), nullptr);
  EXPECT_EQ(pool.PendingAhead(), 0);
  EXPECT_EQ(pool.InstantiatedCount(), 70);
  pool.FreeObject(out[5]);
  EXPECT_EQ(pool.GetNextFree(), out[5]);
  EXPECT_EQ(pool.InstantiatedCount(), 70);
}

TEST_F(ObjectRecyclerTest, RefusesForeignObjectsAndFreesAllBackUnderTheHolder) {
  LogCapture log;
  GameObject* holder = GameObject::Create("holder");
  ObjectRecycler pool(Coin(), 2, holder);
  GameObject* stranger = GameObject::Create("stranger");
  pool.FreeObject(stranger);
  pool.FreeObject(nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Try to free [stranger] that is not recyclable."), 1);

  GameObject* a = pool.GetNextFree();
  GameObject* elsewhere = GameObject::Create("elsewhere");
  elsewhere->transform()->localPosition = {5, 0};
  a->transform()->SetParent(elsewhere->transform(), false);
  a->transform()->localPosition = {1, 1};
  pool.FreeAllObjects();
  EXPECT_EQ(a->transform()->parent(), holder->transform());
  EXPECT_EQ(a->transform()->position(), (engine::Vec2{6, 1}));  // world position kept
  EXPECT_FALSE(a->activeSelf());
}

TEST_F(ObjectRecyclerTest, DestroyedFreeCopyIsDroppedNotReplacedOnEveryRequest) {
  ObjectRecycler pool(Coin(), 3, nullptr);
  GameObject* first = pool.GetNextFree();
  pool.FreeObject(first);
  GameObject::DestroyImmediate(first);  // destroyed by someone else while it waits in the pool
  ASSERT_EQ(made, 3);
  std::set<GameObject*> taken;
  for (int i = 0; i < 2; ++i) taken.insert(pool.GetNextFree());
  EXPECT_EQ(made, 3);  // the two live copies served both requests
  EXPECT_EQ(taken.size(), 2u);
  EXPECT_EQ(pool.GetObjectList().size(), 2u);
  for (GameObject* o : taken) pool.FreeObject(o);
  for (int i = 0; i < 10; ++i) pool.FreeObject(pool.GetNextFree());
  EXPECT_EQ(made, 3);

  // A copy whose destruction is pending is not handed out either.
  GameObject* doomed = pool.GetNextFree();
  pool.FreeObject(doomed);
  GameObject::Destroy(doomed);
  EXPECT_NE(pool.GetNextFree(), doomed);
}

TEST_F(ObjectRecyclerTest, ACopyDroppedWhileItsDestructionIsPendingOutlivesItsPool) {
  auto pool = std::make_unique<ObjectRecycler>(Coin(), 2, nullptr);
  GameObject* doomed = pool->GetNextFree();
  const engine::InstanceId id = doomed->GetInstanceID();
  pool->FreeObject(doomed);
  GameObject::Destroy(doomed);
  GameObject* other = pool->GetNextFree();  // drops the doomed copy from the list
  EXPECT_NE(other, doomed);
  pool.reset();
  StepFrames(1);  // the destruction comes after the pool: it must not reach back into it
  EXPECT_EQ(engine::Object::Find(id), nullptr);
}

TEST_F(ObjectRecyclerTest, ATakeHandsOutTheFirstFreeCopyInCreationOrder) {
  ObjectRecycler pool(Coin(), 0, nullptr);
  std::vector<GameObject*> c;
  for (int i = 0; i < 5; ++i) c.push_back(pool.GetNextFree());
  pool.FreeObject(c[3]);
  pool.FreeObject(c[1]);
  EXPECT_EQ(pool.GetNextFree(), c[1]);
  EXPECT_EQ(pool.GetNextFree(), c[3]);
  c[0]->GetComponent<RecyclableObject>()->IsAvailabe(true);  // given back through its own marker
  EXPECT_EQ(pool.GetNextFree(), c[0]);

  // A copy in use destroyed by someone else leaves the list at the next take; the others keep
  // their turn.
  GameObject::DestroyImmediate(c[2]);
  GameObject* fresh = pool.GetNextFree();
  EXPECT_EQ(made, 6);
  EXPECT_EQ(pool.GetObjectList().size(), 5u);
  pool.FreeObject(c[4]);
  pool.FreeObject(fresh);
  EXPECT_EQ(pool.GetNextFree(), c[4]);
  EXPECT_EQ(pool.GetNextFree(), fresh);
  EXPECT_EQ(made, 6);
}

TEST_F(ObjectRecyclerTest, ReusesCopiesWithoutAllocatingAfterWarmUp) {
  ObjectRecycler pool(Coin(), 4, nullptr);
  GameObject* taken[4];
  for (auto*& t : taken) t = pool.GetNextFree();
  for (auto* t : taken) pool.FreeObject(t);

  const uint64_t before = alloc_counter::Allocations();
  for (int round = 0; round < 1000; ++round) {
    for (auto*& t : taken) t = pool.GetNextFree();
    for (auto* t : taken) pool.FreeObject(t);
  }
  const uint64_t allocations = alloc_counter::Allocations() - before;
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(made, 4);
}

TEST_F(ObjectRecyclerTest, APoolOfAnAssetTemplateReadsItsFileOnce) {
  test_support::TempAssetRoot root;
  root.Write("Effects/Spark.json", R"({"name": "Spark", "children": [{"name": "Glow"}]})");
  ObjectRecycler pool(ObjectTemplate::FromPath("Effects/Spark"), 1, nullptr);
  root.Remove("Effects/Spark.json");  // a growing pool makes its copies without the file
  GameObject* first = pool.GetNextFree();
  GameObject* grown = pool.GetNextFree();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(grown, nullptr);
  EXPECT_NE(first, grown);
  EXPECT_EQ(grown->name(), "Spark");
  EXPECT_EQ(grown->transform()->childCount(), 1);
}

}  // namespace
