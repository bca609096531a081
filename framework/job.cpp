#include "framework/job.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "engine/console.h"
#include "engine/engine.h"
#include "framework/job_manager.h"
#include "framework/math_helpers.h"

namespace framework {

std::shared_ptr<Job> Job::Make(engine::Routine routine, engine::Object* client) {
  return Make(std::move(routine), true, false, client);
}

std::shared_ptr<Job> Job::MakeImmediately(engine::Routine routine, engine::Object* client) {
  return Make(std::move(routine), true, true, client);
}

std::shared_ptr<Job> Job::Make(engine::Routine routine, bool start, bool immediate, engine::Object* client) {
  auto job = std::make_shared<Job>(Passkey{}, std::move(routine), immediate, client);
  if (client) JobManager::AddJob(job);
  if (start) job->Start();
  return job;
}

Job::Job(Passkey, engine::Routine routine, bool immediate, engine::Object* client)
    : _routine(std::move(routine)), _client(client), _clientAddress(client), _startImmediately(immediate) {}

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
  const uint64_t id = host ? host->Host(Drive(shared_from_this()), [this] { return Gate(); }) : 0;
  // An immediate job may have run out inside Host already; only a hosted driver keeps its id.
  if (_finished) return;
  _driverId = id;
  if (id == 0) _flags->running = false;  // nothing could host it
}

engine::Routine Job::StartAsRoutine() { return AwaitRoutine(shared_from_this()); }

engine::Routine Job::AwaitRoutine(std::shared_ptr<Job> self) {
  self->Start();
  co_await self->Wait();
}

engine::WaitAwaiter Job::Wait() const {
  if (!DriverAlive()) return engine::NextFrame();
  auto self = shared_from_this();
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
