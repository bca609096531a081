#include "framework/job.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/time.h"
#include "framework/job_manager.h"
#include "framework/job_utils.h"
#include "framework/task_extension.h"
#include "framework/yielders.h"
#include "log_capture.h"
#include "support/engine_fixture.h"

namespace {

using namespace framework;

// A routine that records each step it takes, waiting one frame between steps.
engine::Routine Steps(std::vector<int>& log, int count) {
  for (int i = 0; i < count; ++i) {
    log.push_back(i);
    co_await engine::NextFrame();
  }
}

struct Completion {
  int calls = 0;
  bool killed = false;
  void Watch(Job& job) {
    job.OnComplete.Add([this](bool k) {
      ++calls;
      killed = k;
    });
  }
};

class JobTest : public test_support::EngineFixture {};

TEST_F(JobTest, KilledInTheFrameItWasMadeNeverRuns) {
  std::vector<int> steps;
  auto job = Job::Make(Steps(steps, 3));
  Completion done;
  done.Watch(*job);
  job->Kill();
  StepFrames(3);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(done.calls, 1);
  EXPECT_TRUE(done.killed);
  EXPECT_FALSE(job->Running());
}

TEST_F(JobTest, ImmediateJobTakesItsFirstStepBeforeReturning) {
  std::vector<int> steps;
  auto job = Job::MakeImmediately(Steps(steps, 2));
  EXPECT_EQ(steps, std::vector<int>{0});
  Completion done;
  done.Watch(*job);
  StepFrames(3);
  EXPECT_EQ(steps, (std::vector<int>{0, 1}));
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(done.killed);
}

TEST_F(JobTest, PauseHoldsTheNextStepAndKillEndsAPausedJob) {
  std::vector<int> steps;
  auto job = Job::Make(Steps(steps, 10));
  StepFrames(2);  // one frame of delay, then step 0 ... step 1
  ASSERT_EQ(steps, (std::vector<int>{0, 1}));
  job->Pause();
  StepFrames(5);
  EXPECT_EQ(steps.size(), 2u);
  job->Unpause();
  StepFrames(2);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3}));  // nothing repeated or skipped

  Completion done;
  done.Watch(*job);
  job->Pause();
  job->Kill();
  EXPECT_FALSE(job->Paused());
  StepFrames(1);
  EXPECT_EQ(done.calls, 1);
  EXPECT_TRUE(done.killed);
  StepFrames(5);
  EXPECT_EQ(steps.size(), 4u);
}

TEST_F(JobTest, ScaledDelaysStopAtTimeScaleZeroRealTimeDelaysDoNot) {
  int delayed = 0, real = 0;
  JobUtils::Delay(0.5f, [&] { ++delayed; });
  Job::Make([](int& n) -> engine::Routine {
    co_await TaskExtension::DelaySecond(0.5f);
    ++n;
  }(real));
  engine::Time::setTimeScale(0);
  StepSeconds(1.0f, 0.05f);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(delayed, 0);
  engine::Time::setTimeScale(1);
  StepSeconds(0.45f, 0.05f);
  EXPECT_EQ(delayed, 0);
  StepSeconds(0.1f, 0.05f);
  EXPECT_EQ(delayed, 1);
}

TEST_F(JobTest, NextFrameCallbackRunsAfterThatFrameWasRendered) {
  std::vector<std::string> order;
  engine().AddRenderHook([&] { order.push_back("render" + std::to_string(engine::Time::frameCount())); });
  JobUtils::DelayNextFrame([&] { order.push_back("task" + std::to_string(engine::Time::frameCount())); });
  StepFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"render1", "task1", "render2"}));
}

TEST_F(JobTest, AFailingRoutineIsLoggedAndOnlyItsJobEnds) {
  LogCapture log;
  std::vector<int> steps;
  auto healthy = Job::Make(Steps(steps, 4));
  auto failing = Job::Make([]() -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("broken step");
  }());
  Completion done;
  done.Watch(*failing);
  StepFrames(6);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "broken step"), 1);
  EXPECT_TRUE(failing->Failed());
  EXPECT_FALSE(failing->Running());
  EXPECT_EQ(done.calls, 0);  // a failure is not reported as completion
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(healthy->Running());
}

TEST_F(JobTest, RoutinesAwaitJobsToTheirEnd) {
  std::vector<int> steps;
  auto job = Job::Make(Steps(steps, 3), false, false, nullptr);
  EXPECT_FALSE(job->Running());
  std::vector<std::string> order;
  auto waiter = Job::Make([](std::shared_ptr<Job> j, std::vector<std::string>& out) -> engine::Routine {
    out.push_back("start");
    co_await j->StartAsRoutine();
    out.push_back("after job");
    auto second = Job::Make([]() -> engine::Routine { co_await Yielders::Get(0.2f); }());
    second->Kill();
    co_await second->Wait();
    out.push_back("after kill");
  }(job, order));
  StepSeconds(1.0f);
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(order, (std::vector<std::string>{"start", "after job", "after kill"}));
  EXPECT_FALSE(waiter->Running());
}

TEST_F(JobTest, StopByClientAndStopAll) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  std::vector<int> sa, sb, sc;
  auto ja = Job::Make(Steps(sa, 100), a);
  auto jb = Job::Make(Steps(sb, 100), b);
  EXPECT_EQ(JobManager::ListedCount(), 2u);
  Completion da, db;
  da.Watch(*ja);
  db.Watch(*jb);
  StepFrames(2);
  JobManager::Stop(a);
  StepFrames(1);
  EXPECT_EQ(da.calls, 1);
  EXPECT_TRUE(da.killed);
  EXPECT_TRUE(jb->Running());
  EXPECT_EQ(JobManager::ListedCount(), 1u);  // unlisted when its driver ended

  engine::GameObject::DestroyImmediate(b);
  JobManager::Stop(b);  // a collected client matches nothing
  StepFrames(1);
  EXPECT_TRUE(jb->Running());

  auto jc = Job::Make(Steps(sc, 100));
  Completion dc;
  dc.Watch(*jc);
  JobManager::Instance()->StopAll();
  StepFrames(3);
  EXPECT_EQ(db.calls, 0);  // stopped by the host: nothing is raised
  EXPECT_EQ(dc.calls, 0);
  EXPECT_EQ(JobManager::ListedCount(), 0u);
  EXPECT_FALSE(jc->DriverAlive());
}

// Several clients in one pass: each one's jobs end, a job of another client goes on.
TEST_F(JobTest, StopBySeveralClientsKillsTheJobsOfEachAndNoOther) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  auto* c = engine::GameObject::Create("c");
  std::vector<int> sa, sb, sc;
  auto ja = Job::Make(Steps(sa, 100), a);
  auto jb = Job::Make(Steps(sb, 100), b);
  auto jc = Job::Make(Steps(sc, 100), c);
  StepFrames(1);
  const engine::Object* const clients[] = {b, nullptr, a};
  JobManager::Stop(clients);
  StepFrames(1);
  EXPECT_TRUE(ja->WasKilled());
  EXPECT_TRUE(jb->WasKilled());
  EXPECT_TRUE(jc->Running());
  EXPECT_EQ(JobManager::ListedCount(), 1u);
}

TEST_F(JobTest, DelayedKillComesFromATimer) {
  std::vector<int> steps;
  auto job = Job::Make(Steps(steps, 1000));
  Completion done;
  done.Watch(*job);
  job->Kill(0.01f);
  for (int i = 0; i < 200 && job->Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_FALSE(job->Running());
  StepFrames(1);
  EXPECT_EQ(done.calls, 1);
  EXPECT_TRUE(done.killed);
}

}  // namespace
