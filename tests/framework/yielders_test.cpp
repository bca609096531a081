/*
 * Checks the shared wait objects that routines await: the same duration returns the same object,
 * yet each await measures its own time. Routines started on a host component set a flag or count
 * rounds while the fixture steps frames by hand. Changing the time scale separates waits on game
 * time from waits on real time. The last test counts heap allocations to show that waiting in a
 * loop costs none once it is running.
 */
#include "framework/yielders.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/time.h"
#include "alloc_counter.h"
#include "framework/task_extension.h"
#include "support/engine_fixture.h"

namespace {

using namespace framework;

struct Host : engine::Component {};

class YieldersTest : public test_support::EngineFixture {
 protected:
  Host* host() {
    // Created on first use, so a test that starts no routine makes no object.
    if (!host_) host_ = engine::GameObject::Create("host")->AddComponent<Host>();
    return host_;
  }
  Host* host_ = nullptr;
};

TEST_F(YieldersTest, CachesOneWaitPerExactDuration) {
  const ScaledWait& a = Yielders::Get(0.5f);
  // Taken after the first Get, so the count already includes 0.5 and does not depend on what was
  // cached earlier.
  const size_t count = Yielders::CachedCount();
  EXPECT_EQ(&a, &Yielders::Get(0.5f));
  EXPECT_EQ(Yielders::CachedCount(), count);
  // 0.50000006f is the next float after 0.5f, so even the smallest difference gets its own entry.
  EXPECT_NE(&a, &Yielders::Get(0.50000006f));
  EXPECT_EQ(Yielders::CachedCount(), count + 1);
  EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
}

TEST_F(YieldersTest, ScaledWaitsStopAtTimeScaleZeroRealTimeDelaysDoNot) {
  bool scaledDone = false, realDone = false;
  // The flag is passed as a parameter, not captured: the lambda object is gone after this
  // statement, while the coroutine frame keeps its parameters.
  host()->StartRoutine([](bool& done) -> engine::Routine {
    co_await Yielders::Get(0.5f);
    done = true;
  }(scaledDone));
  host()->StartRoutine([](bool& done) -> engine::Routine {
    co_await TaskExtension::DelaySecond(0.5f);
    done = true;
  }(realDone));
  engine::Time::setTimeScale(0);
  // 0.45 s is short of the 0.5 s delay; the next 0.1 s takes real time past it.
  StepSeconds(0.45f, 0.05f);
  EXPECT_FALSE(realDone);
  StepSeconds(0.1f, 0.05f);
  EXPECT_TRUE(realDone);
  // More than 2.5 s of real time have now passed, five times the scaled wait, which has not moved
  // on.
  StepSeconds(2.0f, 0.05f);
  EXPECT_FALSE(scaledDone);
  engine::Time::setTimeScale(1);
  StepSeconds(0.6f, 0.05f);
  EXPECT_TRUE(scaledDone);
}

TEST_F(YieldersTest, CachedWaitCountsFromEachAwait) {
  int ticks = 0;
  host()->StartRoutine([](int& n) -> engine::Routine {
    for (;;) {
      co_await Yielders::Get(0.25f);
      ++n;
    }
  }(ticks));
  StepSeconds(1.1f, 0.01f);  // each wait ends on the first frame at or past its time
  // Four waits of 0.25 s fit into 1.1 s even with each ending up to a frame late; a fifth would
  // need at least 1.25 s.
  EXPECT_EQ(ticks, 4);

  bool real = false;
  engine::Time::setTimeScale(0);
  host()->StartRoutine([](bool& done) -> engine::Routine {
    co_await Yielders::WaitForRealSeconds(0.2f);
    done = true;
  }(real));
  StepSeconds(0.25f, 0.01f);
  EXPECT_TRUE(real);
  // The counting routine is still waiting on game time, so it gains no tick while the scale is 0.
  EXPECT_EQ(ticks, 4);
}

}  // namespace

namespace {

TEST_F(YieldersTest, WaitingOnCachedWaitsAllocatesNothing) {
  int ticks = 0;
  host()->StartRoutine([](int& n) -> engine::Routine {
    for (;;) {
      co_await framework::Yielders::Get(0.02f);
      co_await framework::Yielders::EndOfFrame();
      ++n;
    }
  }(ticks));
  // Warm-up: the first rounds may fill the cache and start the routine's work, which must not
  // count.
  StepFrames(10);
  const uint64_t before = alloc_counter::Allocations();
  StepFrames(200);
  EXPECT_EQ(alloc_counter::Allocations() - before, 0u);
  // Guards against a false pass: a stalled routine would also allocate nothing.
  EXPECT_GT(ticks, 50);
}

}  // namespace
