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

struct RoutineScheduler::Impl {
  std::vector<std::unique_ptr<Record>> records;
  std::unordered_map<uint64_t, Record*> byId;
  std::unordered_map<uint64_t, int> perOwner;  // live records by owner: disabling an owner without routines is free
  uint64_t nextId = 1;
  int depth = 0;  // nesting of resume passes; compaction waits for the outermost
  bool dirty = false;  // some record finished or was stopped since the last compaction

  void Resume(Record& r) {
    Record* previous = g_running;
    g_running = &r;
    r.running = true;
    r.wait = {};
    r.current.resume();
    r.running = false;
    g_running = previous;
    if (r.top.done()) {
      r.finished = true;
      dirty = true;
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

  void Compact() {
    if (depth > 0 || !dirty) return;
    dirty = false;
    size_t w = 0;
    for (size_t i = 0; i < records.size(); ++i) {
      Record& r = *records[i];
      if (!Live(r) && !r.running) {
        byId.erase(r.id);
        if (auto it = perOwner.find(r.owner); it != perOwner.end() && --it->second <= 0) perOwner.erase(it);
        if (r.top) r.top.destroy();
        continue;
      }
      if (!Live(r)) dirty = true;  // still running: removed by a later compaction
      if (w != i) records[w] = std::move(records[i]);
      ++w;
    }
    records.resize(w);
  }

  template <class Pred>
  void Pass(Pred shouldResume) {
    ++depth;
    const size_t n = records.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
      Record& r = *records[i];
      if (!Live(r) || r.running) continue;
      if (!shouldResume(r)) continue;
      if (r.gate) {
        const RoutineGate g = r.gate();
        if (g == RoutineGate::Hold) continue;
        if (g == RoutineGate::Stop || !Live(r)) {
          r.stopped = true;
          dirty = true;
          continue;
        }
      }
      Resume(r);
    }
    --depth;
    Compact();
  }
};

RoutineScheduler::RoutineScheduler() : impl_(new Impl) {}

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : impl_->records)
    if (r->top && !r->running) r->top.destroy();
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
  Record* raw = rec.get();
  impl_->records.push_back(std::move(rec));
  impl_->byId[raw->id] = raw;
  ++impl_->perOwner[ownerId];
  ++impl_->depth;
  impl_->Resume(*raw);
  --impl_->depth;
  uint64_t id = impl_->Live(*raw) ? raw->id : 0;
  impl_->Compact();
  return id;
}

void RoutineScheduler::Stop(uint64_t routineId) {
  auto it = impl_->byId.find(routineId);
  if (it == impl_->byId.end()) return;
  it->second->stopped = true;
  impl_->dirty = true;
  impl_->Compact();
}

void RoutineScheduler::StopOwner(uint64_t ownerId) {
  if (!impl_->perOwner.count(ownerId)) return;
  bool any = false;
  for (auto& r : impl_->records)
    if (r->owner == ownerId && impl_->Live(*r)) r->stopped = any = true;
  if (any) {
    impl_->dirty = true;
    impl_->Compact();
  }
}

void RoutineScheduler::StopAll() {
  for (auto& r : impl_->records) r->stopped = true;
  impl_->dirty = true;
  impl_->Compact();
}

bool RoutineScheduler::IsRunning(uint64_t routineId) const {
  auto it = impl_->byId.find(routineId);
  return it != impl_->byId.end() && impl_->Live(*it->second);
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (auto& r : impl_->records) n += impl_->Live(*r) ? 1 : 0;
  return n;
}

void RoutineScheduler::ResumeUpdate() {
  const int64_t frame = Time::frameCount();
  const double scaled = Time::time(), real = Time::unscaledTime();
  impl_->Pass([&](Record& r) {
    if (r.suspendedFrame >= frame) return false;  // waits begun this frame end next frame at the earliest
    switch (r.wait.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame: return true;
      case RoutineWait::Kind::ScaledTime: return scaled >= r.wait.until;
      case RoutineWait::Kind::RealTime: return real >= r.wait.until;
      case RoutineWait::Kind::Condition: return !r.wait.condition || r.wait.condition();
      default: return false;
    }
  });
}

void RoutineScheduler::ResumeFixedStep() {
  impl_->Pass([](Record& r) { return r.wait.kind == RoutineWait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
  impl_->Pass([](Record& r) { return r.wait.kind == RoutineWait::Kind::EndOfFrame; });
}

}  // namespace engine
