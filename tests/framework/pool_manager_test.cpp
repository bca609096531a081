/*
 * Checks the pool manager, which builds one pool per declared entry, hands out copies by pool id
 * and takes them back by hand or after a delay. A PoolAbstractObject uses the same manager but
 * finds its pool by its own type name. Timers and shutdown are driven through the engine fixture,
 * so time moves only when a test steps it.
 */
#include "framework/pool_manager.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "framework/pool_abstract_object.h"
#include "log_capture.h"
#include "support/engine_fixture.h"

namespace framework {
// A pooled class finding its pool by its own full type name.
class TestSpark : public PoolAbstractObject {};
}  // namespace framework

namespace {

using namespace framework;
using engine::GameObject;

ObjectTemplate Plain(const std::string& name) {
  // The name is captured by value because the factory runs after this call has returned.
  return ObjectTemplate::FromFactory(name, [name] { return GameObject::Create(name); });
}

class PoolManagerTest : public test_support::EngineFixture {
 protected:
  PoolManager* MakeManager(std::vector<ObjectPoolInfo> infos) {
    return GameObject::Create("Pools")->AddComponent<PoolManager>(std::move(infos));
  }
};

TEST_F(PoolManagerTest, BuildsDeclaredPoolsAndSkipsBrokenEntries) {
  LogCapture log;
  // The broken entries stand between good ones, so the test also shows that the list is read to
  // its end.
  PoolManager* pm = MakeManager({{"Coin", Plain("Coin"), 3},
                                 {"Missing", ObjectTemplate(), 2},
                                 {"Coin", Plain("Other"), 1},
                                 {"Star", Plain("Star"), 0}});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "pool info prefab :Missing is null!"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Duplicate pool id \"Coin\""), 1);
  EXPECT_EQ(pm->CreateObject("Missing"), nullptr);
  EXPECT_EQ(pm->CreateObject("Nope"), nullptr);
  pm->FreeObject("Nope", nullptr);
  EXPECT_EQ(pm->GetRootTransform("Nope"), nullptr);

  engine::Transform* coinRoot = pm->GetRootTransform("Coin");
  ASSERT_NE(coinRoot, nullptr);
  EXPECT_EQ(coinRoot->gameObject()->name(), "Coin");
  EXPECT_EQ(coinRoot->parent(), pm->transform());
  // The 3 copies declared are made in advance. The refused duplicate adds none of its own, or this
  // would be 4.
  EXPECT_EQ(coinRoot->childCount(), 3);
  GameObject* coin = pm->CreateObject("Coin");
  ASSERT_NE(coin, nullptr);
  // The refused entry would have made copies called "Other", so the name shows which template was
  // kept.
  EXPECT_EQ(coin->name(), "Coin");
  // Star declares 0 copies in advance, so this one is made on request.
  EXPECT_NE(pm->CreateObject("Star"), nullptr);  // the entry after the duplicate was built
}

TEST_F(PoolManagerTest, TimedFreeGivesTheCopyBack) {
  PoolManager* pm = MakeManager({{"Coin", Plain("Coin"), 1}});
  GameObject* coin = pm->CreateObject("Coin", 1.0f);
  StepSeconds(0.9f);
  EXPECT_TRUE(coin->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(coin->activeSelf());
  // The pool holds a single copy, so getting the same pointer shows that it really went back and
  // was not just switched off.
  EXPECT_EQ(pm->CreateObject("Coin"), coin);
}

TEST_F(PoolManagerTest, TimedFreeOfACopyHandedOutAgainDoesNothing) {
  PoolManager* pm = MakeManager({{"Coin", Plain("Coin"), 1}});
  GameObject* coin = pm->CreateObject("Coin", 1.0f);
  StepSeconds(0.5f);
  pm->FreeObject("Coin", coin);             // its user gave it back early
  GameObject* again = pm->CreateObject("Coin");  // and someone else has it now
  ASSERT_EQ(again, coin);
  StepSeconds(1.0f);
  EXPECT_TRUE(coin->activeSelf());  // the old timer did not take it from its new user
  // The only copy is still out with its new user, so the pool has to make another.
  EXPECT_NE(pm->CreateObject("Coin"), coin);
}

TEST_F(PoolManagerTest, DisablingTheManagerStopsPendingTimedFrees) {
  PoolManager* pm = MakeManager({{"Coin", Plain("Coin"), 1}});
  GameObject* coin = pm->CreateObject("Coin", 2.0f);
  StepSeconds(0.5f);
  pm->setEnabled(false);
  // This brings the total to 3.5 seconds, well past the 2 second delay, so a timer still running
  // would have freed the coin.
  StepSeconds(3.0f);
  EXPECT_TRUE(coin->activeSelf());
}

TEST_F(PoolManagerTest, PooledClassesUseThePoolNamedAfterTheirType) {
  // The pool id includes the namespace, which is why TestSpark is declared in framework and not in
  // the unnamed namespace.
  EXPECT_EQ(TypeName<TestSpark>(), "framework::TestSpark");
  // No pool manager: nothing is given and none is made by a free.
  GameObject* loose = GameObject::Create("loose");
  auto* looseSpark = loose->AddComponent<TestSpark>();
  looseSpark->Free<TestSpark>();
  EXPECT_FALSE(PoolManager::IsInited());

  auto sparkTemplate = ObjectTemplate::FromFactory("Spark", [] {
    GameObject* o = GameObject::Create("Spark");
    o->AddComponent<TestSpark>();
    return o;
  });
  PoolManager* pm = MakeManager({{std::string(TypeName<TestSpark>()), sparkTemplate, 1}});
  TestSpark* spark = PoolAbstractObject::Create<TestSpark>();
  ASSERT_NE(spark, nullptr);
  GameObject* elsewhere = GameObject::Create("elsewhere");
  // Moved out from under the pool so that Free has to bring it back to the pool's root as well as
  // switch it off.
  spark->transform()->SetParent(elsewhere->transform(), true);
  spark->Free<TestSpark>();
  EXPECT_FALSE(spark->gameObject()->activeSelf());
  EXPECT_EQ(spark->transform()->parent(), pm->GetRootTransform(TypeName<TestSpark>()));
}

TEST_F(PoolManagerTest, FreeWhileQuittingDoesNothing) {
  auto sparkTemplate = ObjectTemplate::FromFactory("Spark", [] {
    GameObject* o = GameObject::Create("Spark");
    o->AddComponent<TestSpark>();
    return o;
  });
  MakeManager({{std::string(TypeName<TestSpark>()), sparkTemplate, 1}});
  TestSpark* spark = PoolAbstractObject::Create<TestSpark>();
  ASSERT_NE(spark, nullptr);
  bool quitting = false, stillActive = false;
  // The results are copied into locals inside the hook, because the spark must not be touched once
  // the engine is gone.
  engine().AddShutdownHook([&] {
    quitting = PoolManager::IsQuiting();
    spark->Free<TestSpark>();
    stillActive = spark->gameObject()->activeSelf();
  });
  // Destroying the engine runs the hook above, the point at which IsQuiting() is true and Free
  // must leave the object active.
  engine_.reset();
  EXPECT_TRUE(quitting);
  EXPECT_TRUE(stillActive);
}

}  // namespace
