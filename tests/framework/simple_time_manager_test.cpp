#include "framework/simple_time_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time.h"
#include "support/engine_fixture.h"

namespace {

using namespace framework;

class SimpleTimeManagerTest : public test_support::EngineFixture {
 protected:
  // One tick: ten frames of 0.1 s of game time.
  void Ticks(int n) { StepFrames(10 * n, 0.1f); }
};

TEST_F(SimpleTimeManagerTest, LoopsFireEveryMaxTimeTicksInCreationOrder) {
  std::vector<int> fired;
  auto three = SimpleLoopTimeItem::Create(3, 30);
  three->OnExpire.Add([&](int id) { fired.push_back(id); });
  auto a = SimpleLoopTimeItem::Create(1, 1);
  auto b = SimpleLoopTimeItem::Create(1, 2);
  a->OnExpire.Add([&](int id) { fired.push_back(id); });
  b->OnExpire.Add([&](int id) { fired.push_back(id); });
  Ticks(2);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 1, 2}));
  fired.clear();
  a->Destroy();
  b->Destroy();
  Ticks(7);  // ticks 3 .. 9
  EXPECT_EQ(fired, (std::vector<int>{30, 30, 30}));  // ticks 3, 6 and 9
  EXPECT_EQ(SimpleTimeManager::Instance()->Items().size(), 1u);
}

TEST_F(SimpleTimeManagerTest, AtMostOneTickPerFrameAndNoneAtTimeScaleZero) {
  int fired = 0;
  auto item = SimpleLoopTimeItem::Create(1, 0);
  item->OnExpire.Add([&](int) { ++fired; });
  engine::Time::setTimeScale(0);
  StepFrames(100, 0.1f);
  EXPECT_EQ(fired, 0);
  engine::Time::setTimeScale(25);  // one frame of 2.5 game seconds
  StepFrames(1, 0.1f);
  EXPECT_EQ(fired, 1);
  engine::Time::setTimeScale(1);
  StepFrames(1, 0.01f);  // the 1.5 s surplus ticks again on the next frame
  EXPECT_EQ(fired, 2);
  StepFrames(1, 0.01f);  // 0.51 s left: no tick
  EXPECT_EQ(fired, 2);
}

TEST_F(SimpleTimeManagerTest, ItemsMadeDuringATickStartCountingAtTheNext) {
  std::vector<int> fired;
  std::shared_ptr<SimpleLoopTimeItem> late;
  auto first = SimpleLoopTimeItem::Create(2, 1);
  first->OnExpire.Add([&](int id) {
    fired.push_back(id);
    if (!late) {
      late = SimpleLoopTimeItem::Create(1, 2);
      late->OnExpire.Add([&](int lid) { fired.push_back(lid); });
      first->Destroy();  // still counted in this pass, dropped at the next tick
    }
  });
  Ticks(2);
  EXPECT_EQ(fired, std::vector<int>{1});
  Ticks(1);
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

}  // namespace
