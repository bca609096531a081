#include "framework/job.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "alloc_counter.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/object_arena.h"
#include "engine/sanitizer.h"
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

// Resumed every frame (a killed job ends at its next resumption), ending after that many frames.
engine::Routine FramesThenEnd(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
}

// Many clients, several jobs each, ended in an order unlike the one they were made in: stopping a
// client kills its own jobs and no other's, and every job that ends leaves the list, however the
// clients' entries lie beside each other.
TEST_F(JobTest, StopByClientAmongManyFindsExactlyThatClientsJobs) {
  constexpr int kClients = 300;
  const size_t listed = JobManager::ListedCount();
  std::vector<engine::GameObject*> clients;
  std::vector<std::vector<std::shared_ptr<Job>>> jobs(kClients);
  for (int i = 0; i < kClients; ++i) clients.push_back(engine::GameObject::Create("client"));
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kClients; ++i)
      jobs[i].push_back(Job::Make(FramesThenEnd(round == 2 && i % 5 == 0 ? 3 : 1000), clients[i]));
  EXPECT_EQ(JobManager::ListedCount(), listed + 3 * kClients);
  StepFrames(1);
  for (int i = 0; i < kClients; i += 3) JobManager::Stop(clients[i]);
  StepFrames(10);  // the short jobs run out meanwhile
  size_t running = 0;
  for (int i = 0; i < kClients; ++i) {
    for (int k = 0; k < 3; ++k) {
      const bool stopped = i % 3 == 0, ranOut = k == 2 && i % 5 == 0;
      EXPECT_EQ(jobs[i][k]->WasKilled(), stopped) << "client " << i << " job " << k;
      EXPECT_EQ(jobs[i][k]->Running(), !stopped && !ranOut) << "client " << i << " job " << k;
      running += jobs[i][k]->Running();
    }
  }
  EXPECT_EQ(JobManager::ListedCount(), listed + running);
  for (int i = 1; i < kClients; i += 3) JobManager::Stop(clients[i]);
  for (int i = 2; i < kClients; i += 3) JobManager::Stop(clients[i]);
  StepFrames(1);
  EXPECT_EQ(JobManager::ListedCount(), listed);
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

engine::Routine WaitSeconds(float seconds) { co_await engine::WaitForSeconds(seconds); }

class JobRecycling : public test_support::EngineFixture {
 protected:
  // What a battle does with jobs every frame: lifetimes bound to pooled objects, delayed calls,
  // handlers on completion, the jobs of an object given back killed by client. Eight ends a round.
  void BattleRound(engine::GameObject* bullet, engine::GameObject* other, int& ends) {
    for (int i = 0; i < 6; ++i)
      Job::Make(WaitSeconds(0.1f), i % 2 ? bullet : other)->OnComplete.Add([&ends](bool) { ++ends; });
    JobUtils::Delay(0.05f, [&ends] { ++ends; });
    JobUtils::DelayNextFrame([&ends] { ++ends; });
    auto kept = Job::MakeImmediately(WaitSeconds(0.02f));
    StepSeconds(0.03f);
    const engine::Object* const givenBack[] = {bullet};
    JobManager::Stop(givenBack);
    StepSeconds(0.2f);
    EXPECT_FALSE(kept->DriverAlive());
  }
};

TEST_F(JobRecycling, JobsMadeRunAndEndedAgainAllocateNothingOnceWarm) {
  auto* bullet = engine::GameObject::Create("bullet");
  auto* other = engine::GameObject::Create("other");
  const size_t listed = JobManager::ListedCount();  // jobs of earlier tests may still be listed
  int ends = 0;
  BattleRound(bullet, other, ends);  // warm-up: lists and free lists get their room
  BattleRound(bullet, other, ends);
  ASSERT_EQ(ends, 16);
  const uint64_t before = alloc_counter::Allocations();
  for (int round = 0; round < 3; ++round) BattleRound(bullet, other, ends);
  const uint64_t made = alloc_counter::Allocations() - before;
  if (!engine::kAddressSanitizer) {
    EXPECT_EQ(made, 0u);  // that build allocates every job afresh
  }
  EXPECT_EQ(ends, 16 + 3 * 8);
  EXPECT_EQ(JobManager::ListedCount(), listed);
}

// A job let go keeps no hold on the count its owners shared: that block, cut from the object arena
// beside the scene's objects, is free at once, so the jobs a scene recycled pin none of its chunks
// when it ends.
TEST_F(JobRecycling, AJobLetGoHoldsNoBlockOfTheObjectArena) {
  if (engine::kAddressSanitizer) GTEST_SKIP() << "that build takes every block from the global heap";
  int ends = 0;
  JobUtils::DelayNextFrame([&ends] { ++ends; });  // the job manager, its lists and a spare job made
  StepFrames(2);
  const uint64_t before = engine::ObjectArena::blocksInUse();
  for (int i = 0; i < 50; ++i) JobUtils::DelayNextFrame([&ends] { ++ends; });
  StepFrames(2);
  ASSERT_EQ(ends, 51);
  EXPECT_EQ(engine::ObjectArena::blocksInUse(), before);
}

// A job let go and made again starts blank: nothing of the last one (handlers and what they hold,
// client, kill, pending delayed kill) leaks into it, and weak refs to the last one stay expired.
TEST_F(JobRecycling, AJobMadeAgainStartsBlank) {
  auto* client = engine::GameObject::Create("client");
  const size_t listed = JobManager::ListedCount();  // jobs of earlier tests may still be listed
  auto held = std::make_shared<int>(0);
  int firstCalls = 0;
  std::weak_ptr<Job> first;
  const Job* firstAddress = nullptr;
  {
    auto job = Job::Make(WaitSeconds(10), client);
    job->OnComplete.Add([&firstCalls, held](bool) { ++firstCalls; });
    job->Kill(0.02f);  // its timer outlives the job
    job->Kill();
    StepFrames(1);
    ASSERT_EQ(firstCalls, 1);
    first = job;
    firstAddress = job.get();
  }
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(held.use_count(), 1);  // the handler was let go with the job
  EXPECT_EQ(JobManager::ListedCount(), listed);

  std::vector<int> steps;
  auto again = Job::Make(Steps(steps, 3));
  if (!engine::kAddressSanitizer) {
    EXPECT_EQ(again.get(), firstAddress);  // the same job, recycled
  }
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(first.lock(), nullptr);
  EXPECT_EQ(again->Client().Id(), 0u);
  EXPECT_EQ(again->ClientAddress(), nullptr);
  EXPECT_TRUE(again->Running());
  EXPECT_FALSE(again->WasKilled());
  EXPECT_EQ(JobManager::ListedCount(), listed);
  Completion done;
  done.Watch(*again);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the first job's timer has fired
  std::vector<std::string> order;
  auto waiter = Job::Make([](std::shared_ptr<Job> j, std::vector<std::string>& out) -> engine::Routine {
    co_await j->Wait();
    out.push_back("ended");
  }(again, order));
  StepFrames(6);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(done.killed);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(order, std::vector<std::string>{"ended"});

  std::weak_ptr<Job> weak = again;
  again.reset();
  waiter.reset();
  StepFrames(1);
  EXPECT_TRUE(weak.expired());  // the waiting routine has ended and let go of it too
}

}  // namespace
