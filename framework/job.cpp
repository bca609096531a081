#include "framework/job.h"

#include <algorithm>
#include <cstdint>

#include <chrono>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/sanitizer.h"
#include "framework/job_manager.h"
#include "framework/math_helpers.h"

namespace framework {

// Bullets' lifetimes and delayed calls make jobs by the dozen each frame. A job let go goes back
// whole to a per-thread list (its event keeps its room for handlers) and serves the next Make; its
// shared_ptr control block comes from the engine's block lists. The lists are never freed: a job
// may be let go after the thread's own objects. The sanitizer build makes each job afresh, so a job
// used after its end is still caught.
struct Job::Recycler {
  static constexpr bool kRecycle = !engine::kAddressSanitizer;

  static std::vector<Job*>& Spare() {
    thread_local auto* spare = new std::vector<Job*>;  // kept for the life of the process
    return *spare;
  }

  static std::shared_ptr<Job> Make(engine::Routine routine, bool immediate, engine::Object* client) {
    std::vector<Job*>& spare = Spare();
    if (kRecycle && spare.empty()) {
      // Every job is out: an eighth more of them are made now (at most 64), so that the next peaks
      // (a crowd's volleys in step) find them here instead of each making one.
      thread_local uint64_t made = 0;
      const uint64_t more = std::clamp<uint64_t>(made / 8, 1, 64);
      spare.reserve(static_cast<size_t>(made + more));
      for (uint64_t i = 0; i < more; ++i) spare.push_back(new Job(Passkey{}, engine::Routine{}, false, nullptr));
      made += more;
    }
    if (!kRecycle || spare.empty()) {
      std::shared_ptr<Job> made(new Job(Passkey{}, std::move(routine), immediate, client), Recycler{},
                                engine::BlockAllocator<Job>{});
      made->_self = made;
      return made;
    }
    Job* job = spare.back();
    spare.pop_back();
    job->_routine = std::move(routine);
    job->_client = client;
    job->_clientAddress = client;
    job->_startImmediately = immediate;
    std::shared_ptr<Job> owned(job, Recycler{}, engine::BlockAllocator<Job>{});
    job->_self = owned;
    return owned;
  }

  // The shared_ptr's deleter.
  void operator()(Job* job) const noexcept {
    if (!kRecycle) {
      delete job;
      return;
    }
    job->Clear();  // may let go of other jobs (held by its routine), which come back here first
    try {
      Spare().push_back(job);
    } catch (...) {
      delete job;  // no room to keep it
    }
  }
};

std::shared_ptr<Job> Job::Make(engine::Routine routine, engine::Object* client) {
  return Make(std::move(routine), true, false, client);
}

std::shared_ptr<Job> Job::MakeImmediately(engine::Routine routine, engine::Object* client) {
  return Make(std::move(routine), true, true, client);
}

std::shared_ptr<Job> Job::Make(engine::Routine routine, bool start, bool immediate, engine::Object* client) {
  auto job = Recycler::Make(std::move(routine), immediate, client);
  if (client) JobManager::AddJob(job);
  if (start) job->Start();
  return job;
}

Job::Job(Passkey, engine::Routine routine, bool immediate, engine::Object* client)
    : _routine(std::move(routine)), _client(client), _clientAddress(client), _startImmediately(immediate) {}

void Job::Clear() {
  _self.reset();
  _routine = {};
  _client.Reset();
  _clientAddress = nullptr;
  OnComplete.SetCountObserver({});
  OnComplete.Clear();
  if (_flags.use_count() == 1) {
    _flags->running = false;
    _flags->paused = false;
    _flags->killed = false;
  } else {
    _flags = std::make_shared<Flags>();  // the timer of a Kill(delay) still holds the old ones
  }
  _startImmediately = false;
  _failed = false;
  _finished = false;
  _driverId = 0;
}

bool Job::DriverAlive() const {
  engine::Engine* e = engine::Engine::Get();
  return _driverId != 0 && e && e->Routines().IsRunning(_driverId);
}

void Job::Start() {
  if (DriverAlive()) {
    engine::Console::Warning("Job.Start: the job is already running");
    return;
  }
  if (_finished) {
    engine::Console::Warning("Job.Start: the job has already ended");
    return;
  }
  JobManager* host = JobManager::Instance();
  _flags->running = true;
  const uint64_t id = host ? host->Host(Drive(Self()), [this] { return Gate(); }) : 0;
  // An immediate job may have run out inside Host already; only a hosted driver keeps its id.
  if (_finished) return;
  _driverId = id;
  if (id == 0) _flags->running = false;  // nothing could host it
}

engine::Routine Job::StartAsRoutine() { return AwaitRoutine(Self()); }

engine::Routine Job::AwaitRoutine(std::shared_ptr<Job> self) {
  self->Start();
  co_await self->Wait();
}

engine::WaitAwaiter Job::Wait() const {
  if (!DriverAlive()) return engine::NextFrame();
  auto self = Self();
  return engine::WaitUntil([job = self.get(), keep = std::weak_ptr<const Job>(self)] {
    return keep.expired() || !job->DriverAlive();
  });
}

void Job::Kill() { _flags->Kill(); }

void Job::Kill(float delay) {
  const int ms = std::max(0, MathHelpers::TruncateToInt(delay * 1000.0f));
  std::thread([flags = _flags, ms] {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    flags->Kill();
  }).detach();
}

// Asked by the scheduler before each later step of the driver.
engine::RoutineGate Job::Gate() {
  if (!_flags->running) {
    Finish();
    return engine::RoutineGate::Stop;
  }
  return _flags->paused ? engine::RoutineGate::Hold : engine::RoutineGate::Resume;
}

void Job::Finish() {
  if (_finished) return;
  _finished = true;
  _driverId = 0;
  _flags->running = false;
  if (_client.Id() != 0) JobManager::RemoveJob(this);
  OnComplete.Invoke(_flags->killed.load());
}

engine::Routine Job::Drive(std::shared_ptr<Job> self) {
  if (!self->_startImmediately) co_await engine::NextFrame();
  try {
    co_await self->_routine;
  } catch (const std::exception& e) {
    self->_failed = true;
    engine::Console::Error(std::string("Job routine failed: ") + e.what());
  } catch (...) {
    self->_failed = true;
    engine::Console::Error("Job routine failed: unknown error");
  }
  if (self->_failed) {
    self->_finished = true;
    self->_driverId = 0;
    self->_flags->running = false;
    if (self->_client.Id() != 0) JobManager::RemoveJob(self.get());
    co_return;
  }
  self->Finish();
}

}  // namespace framework
