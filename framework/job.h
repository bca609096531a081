#pragma once
// Job: one routine that can be paused, killed and awaited, and that tells when it ended and
// whether it was killed. Its driver is hosted on the scene's JobManager.
//
//   auto job = Job::Make(FadeOut(panel));     // starts; the first step runs next frame
//   job->OnComplete.Add([](bool killed) { ... });
//   job->Kill();                              // noticed at the driver's next resumption
//   co_await job->Wait();                     // from another routine: resumes once it has ended
//
// A job ends in one of three ways: its routine runs out (OnComplete(false)); it is killed
// (OnComplete(true), the routine's remaining steps never run); or its host stops it (the job
// manager's StopAll, or the manager going away with its scene), which raises nothing. A routine
// that throws is logged and ends only its own job, without OnComplete (Failed() tells).
//
// Running, Paused and the killed flag may be written from the timer thread of Kill(delay); all
// other use is on the main thread.
//
// Jobs are recycled: once the last shared_ptr lets go, a job drops its routine, client and
// handlers and waits, whole, for a later Make (its weak_ptrs have expired by then, as usual). A
// waiting job keeps no hold on its last owners' count, so that count's block is freed with them.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/object.h"
#include "engine/routine.h"
#include "framework/event.h"

namespace framework {

class Job {
  struct Passkey {};
  friend class JobManager;

 public:
  // A started job whose driver lets one frame pass before the routine's first step.
  static std::shared_ptr<Job> Make(engine::Routine routine, engine::Object* client = nullptr);
  // A started job whose first step runs before this call returns.
  static std::shared_ptr<Job> MakeImmediately(engine::Routine routine, engine::Object* client = nullptr);
  static std::shared_ptr<Job> Make(engine::Routine routine, bool start, bool immediate, engine::Object* client);

  Job(Passkey, engine::Routine routine, bool immediate, engine::Object* client);
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Raised once when the driver ends: true when the job was killed.
  Event<bool> OnComplete;

  // The owner given at creation (none for most jobs); it may since have been destroyed.
  const engine::Ref<engine::Object>& Client() const { return _client; }
  // Where the client lived when the job was made (compared, never followed: it may be gone).
  const engine::Object* ClientAddress() const { return _clientAddress; }
  bool Running() const { return _flags->running.load(); }
  bool Paused() const { return _flags->paused.load(); }
  bool WasKilled() const { return _flags->killed.load(); }
  // The routine threw; the job ended without OnComplete.
  bool Failed() const { return _failed; }
  // Whether the driver is still hosted (false before Start and once the job has ended).
  bool DriverAlive() const;

  // Hosts the driver on the JobManager (created if needed). A job whose driver is alive is not
  // started a second time.
  void Start();
  // A routine that starts the job and waits until its driver has ended.
  engine::Routine StartAsRoutine();
  // Waits until the driver has ended (one frame when it is not alive).
  engine::WaitAwaiter Wait() const;

  void Pause() { _flags->paused = true; }
  void Unpause() { _flags->paused = false; }
  void Kill();
  // Kills after delay seconds of real time, counted on a system timer (whole milliseconds).
  void Kill(float delay);

 private:
  // Shared with the timer of Kill(delay), which may outlive the job.
  struct Flags {
    std::mutex lock;
    std::atomic<bool> running{false}, paused{false}, killed{false};
    void Kill() {
      std::lock_guard guard(lock);
      killed = true;
      running = false;
      paused = false;
    }
  };

  // Makes jobs and takes them back when their last owner lets go (job.cpp).
  struct Recycler;

  static engine::Routine Drive(std::shared_ptr<Job> self);
  static engine::Routine AwaitRoutine(std::shared_ptr<Job> self);
  engine::RoutineGate Gate();
  void Finish();
  // Back to a blank job, letting go of everything the last one held.
  void Clear();

  engine::Routine _routine;
  engine::Ref<engine::Object> _client;
  const engine::Object* _clientAddress = nullptr;
  std::shared_ptr<Flags> _flags = std::make_shared<Flags>();
  bool _startImmediately;
  bool _failed = false;
  bool _finished = false;
  uint64_t _driverId = 0;
  uint32_t _listedAt = UINT32_MAX;  // the job manager's entry for it, while listed
  // Itself, while a shared_ptr owns it (set by Make, dropped when it comes back): a recycled job
  // holding the last owners' count would keep that count's block, made in the object arena with
  // the scene that used it, alive until its next Make.
  std::weak_ptr<Job> _self;
  std::shared_ptr<Job> Self() const { return _self.lock(); }
};

}  // namespace framework
