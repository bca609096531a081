#include "engine/routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/console.h"
#include "engine/time.h"

namespace engine {
namespace {

struct Record {
  uint64_t id = 0;
  uint64_t owner = 0;
  std::string name;
  Routine::Handle top;
  std::coroutine_handle<> current;  // the innermost routine of the chain, the one to resume
  RoutineWait wait;
  std::function<RoutineGate()> gate;
  int64_t suspendedFrame = 0;
  bool running = false;  // inside resume right now
  bool stopped = false;  // asked to stop; destroyed when it is safe
  bool finished = false;
  size_t slot = 0;  // its index in the scheduler's lists
};

// The record whose routine is being resumed on this thread (waits write into it).
thread_local Record* g_running = nullptr;

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto next = h.promise().continuation;
  if (next) {
    if (g_running) g_running->current = next;
    return next;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
  handle_.promise().continuation = awaiting;
  if (g_running) g_running->current = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  if (g_running) {
    g_running->wait = std::move(wait);
    g_running->suspendedFrame = Time::frameCount();
  }
}

WaitAwaiter WaitForSeconds(float seconds) {
  return {{RoutineWait::Kind::ScaledTime, Time::time() + seconds, {}}};
}
WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return {{RoutineWait::Kind::RealTime, Time::unscaledTime() + seconds, {}}};
}
WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
WaitAwaiter FixedStep() { return {{RoutineWait::Kind::FixedStep, 0, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Condition, 0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Condition, 0, [c = std::move(condition)] { return !c(); }}};
}

// What a pass needs to know of a record without reading it: thousands of routines wait on timers,
// and a pass reads only this flat copy of their waits until one is due.
struct WaitCopy {
  RoutineWait::Kind kind = RoutineWait::Kind::None;
  bool dead = false;  // finished or stopped: no pass resumes it again
  int64_t suspendedFrame = 0;
  double until = 0;
};

struct RoutineScheduler::Impl {
  // In start order. A record that ended leaves a hole (null) until holes are half the list, so
  // the slots of the others stay put and removing one costs only that one.
  std::vector<std::unique_ptr<Record>> records;
  std::vector<WaitCopy> waits;  // records[i]'s wait, as of its last resume
  std::vector<size_t> deadSlots;  // records marked dead, not yet destroyed
  size_t holes = 0;
  std::unordered_map<uint64_t, Record*> byId;
  std::unordered_map<uint64_t, int> perOwner;  // live records by owner: disabling an owner without routines is free
  uint64_t nextId = 1;
  int depth = 0;  // nesting of resume passes; compaction waits for the outermost

  void MarkDead(Record& r) {
    WaitCopy& w = waits[r.slot];
    if (w.dead) return;
    w.dead = true;
    deadSlots.push_back(r.slot);
  }

  void Resume(size_t slot) {
    Record& r = *records[slot];
    Record* previous = g_running;
    g_running = &r;
    r.running = true;
    r.wait = {};
    r.current.resume();
    r.running = false;
    g_running = previous;
    // The lists may have grown meanwhile (routines started from this one): index them again.
    WaitCopy& w = waits[slot];
    w.kind = r.wait.kind;
    w.until = r.wait.until;
    w.suspendedFrame = r.suspendedFrame;
    if (r.top.done()) {
      r.finished = true;
      MarkDead(r);
      if (auto error = r.top.promise().error) {
        std::string what = "unknown error";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {
        }
        Console::Error("Routine " + (r.name.empty() ? std::to_string(r.id) : r.name) + " failed: " + what);
      }
    }
  }

  bool Live(const Record& r) const { return !r.finished && !r.stopped; }

  void Stop(Record& r) {
    r.stopped = true;
    MarkDead(r);
  }

  // Destroys the records that ended (one still inside its resume waits for a later compaction).
  void Compact() {
    if (depth > 0 || deadSlots.empty()) return;
    size_t kept = 0;
    for (size_t k = 0; k < deadSlots.size(); ++k) {
      const size_t slot = deadSlots[k];
      Record& r = *records[slot];
      if (r.running) {
        deadSlots[kept++] = slot;
        continue;
      }
      byId.erase(r.id);
      if (auto it = perOwner.find(r.owner); it != perOwner.end() && --it->second <= 0) perOwner.erase(it);
      if (r.top) r.top.destroy();
      records[slot].reset();
      ++holes;
    }
    deadSlots.resize(kept);
    if (holes * 2 < records.size() || !deadSlots.empty()) return;
    size_t w = 0;
    for (size_t i = 0; i < records.size(); ++i) {
      if (!records[i]) continue;
      if (w != i) {
        records[w] = std::move(records[i]);
        waits[w] = waits[i];
        records[w]->slot = w;
      }
      ++w;
    }
    records.resize(w);
    waits.resize(w);
    holes = 0;
  }

  template <class Pred>
  void Pass(Pred shouldResume) {
    ++depth;
    const size_t n = records.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
      const WaitCopy& w = waits[i];
      if (w.dead || !shouldResume(w, i)) continue;
      Record& r = *records[i];
      if (!Live(r) || r.running) continue;
      if (r.gate) {
        const RoutineGate g = r.gate();
        if (g == RoutineGate::Hold) continue;
        if (g == RoutineGate::Stop || !Live(r)) {
          Stop(r);
          continue;
        }
      }
      Resume(i);
    }
    --depth;
    Compact();
  }
};

RoutineScheduler::RoutineScheduler() : impl_(new Impl) {}

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : impl_->records)
    if (r && r->top && !r->running) r->top.destroy();
  delete impl_;
}

uint64_t RoutineScheduler::Start(uint64_t ownerId, Routine routine, std::string name,
                                 std::function<RoutineGate()> gate) {
  if (!routine.Valid()) return 0;
  auto rec = std::make_unique<Record>();
  rec->id = impl_->nextId++;
  rec->owner = ownerId;
  rec->name = std::move(name);
  rec->gate = std::move(gate);
  rec->top = routine.Release();
  rec->current = rec->top;
  rec->slot = impl_->records.size();
  Record* raw = rec.get();
  impl_->records.push_back(std::move(rec));
  impl_->waits.emplace_back();
  impl_->byId[raw->id] = raw;
  ++impl_->perOwner[ownerId];
  ++impl_->depth;
  impl_->Resume(raw->slot);
  --impl_->depth;
  uint64_t id = impl_->Live(*raw) ? raw->id : 0;
  impl_->Compact();
  return id;
}

void RoutineScheduler::Stop(uint64_t routineId) {
  auto it = impl_->byId.find(routineId);
  if (it == impl_->byId.end()) return;
  impl_->Stop(*it->second);
  impl_->Compact();
}

void RoutineScheduler::StopOwner(uint64_t ownerId) {
  if (!impl_->perOwner.count(ownerId)) return;
  bool any = false;
  for (auto& r : impl_->records)
    if (r && r->owner == ownerId && impl_->Live(*r)) {
      impl_->Stop(*r);
      any = true;
    }
  if (any) impl_->Compact();
}

void RoutineScheduler::StopAll() {
  for (auto& r : impl_->records)
    if (r) impl_->Stop(*r);
  impl_->Compact();
}

bool RoutineScheduler::IsRunning(uint64_t routineId) const {
  auto it = impl_->byId.find(routineId);
  return it != impl_->byId.end() && impl_->Live(*it->second);
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (auto& r : impl_->records) n += r && impl_->Live(*r) ? 1 : 0;
  return n;
}

void RoutineScheduler::ResumeUpdate() {
  const int64_t frame = Time::frameCount();
  const double scaled = Time::time(), real = Time::unscaledTime();
  impl_->Pass([&](const WaitCopy& w, size_t slot) {
    if (w.suspendedFrame >= frame) return false;  // waits begun this frame end next frame at the earliest
    switch (w.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame: return true;
      case RoutineWait::Kind::ScaledTime: return scaled >= w.until;
      case RoutineWait::Kind::RealTime: return real >= w.until;
      case RoutineWait::Kind::Condition: {
        const Record& r = *impl_->records[slot];
        return !r.wait.condition || r.wait.condition();
      }
      default: return false;
    }
  });
}

void RoutineScheduler::ResumeFixedStep() {
  impl_->Pass([](const WaitCopy& w, size_t) { return w.kind == RoutineWait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
  impl_->Pass([](const WaitCopy& w, size_t) { return w.kind == RoutineWait::Kind::EndOfFrame; });
}

}  // namespace engine
