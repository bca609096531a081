#include "engine/routine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/frame_record.h"
#include "engine/console.h"
#include "engine/object_arena.h"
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

  // Back to a blank record (the name keeps its room for the next one).
  void Clear() {
    id = owner = 0;
    name.clear();
    top = {};
    current = {};
    wait = {};
    gate = nullptr;
    suspendedFrame = 0;
    running = stopped = finished = false;
    slot = 0;
  }
};

// The record whose routine is being resumed on this thread (waits write into it).
thread_local Record* g_running = nullptr;

}  // namespace

// Coroutine frames and the small objects of TakeBlock are the object arena's blocks, beside the
// objects made with them.
void* TakeBlock(std::size_t size) { return ObjectArena::Allocate(size, alignof(std::max_align_t)); }

void GiveBlock(void* block, std::size_t size) noexcept { ObjectArena::Free(block, size, alignof(std::max_align_t)); }

void* Routine::promise_type::operator new(std::size_t size) { return TakeBlock(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { GiveBlock(frame, size); }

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

// Live routines by owner in one open-addressed table (linear probing, deletion by shifting back),
// so that an owner's first routine allocates nothing: pooled objects start and end routines all the
// time. Owner 0 (routines of no one) has a counter of its own.
class OwnerCounts {
 public:
  void Add(uint64_t owner) {
    if (owner == 0) {
      ++none_;
      return;
    }
    if ((used_ + 1) * 4 > keys_.size() * 3) Grow();
    size_t i = Home(owner);
    while (keys_[i] != 0 && keys_[i] != owner) i = (i + 1) & mask_;
    if (keys_[i] == 0) {
      keys_[i] = owner;
      ++used_;
    }
    ++counts_[i];
  }
  void Remove(uint64_t owner) {
    if (owner == 0) {
      if (none_ > 0) --none_;
      return;
    }
    const size_t i = Find(owner);
    if (i != kNone && --counts_[i] <= 0) Erase(i);
  }
  bool Has(uint64_t owner) const { return owner == 0 ? none_ > 0 : Find(owner) != kNone; }
  // Room for that many owners before the table grows again.
  void Reserve(size_t owners) {
    while (owners * 4 > keys_.size() * 3) Grow();
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask_; }
  size_t Find(uint64_t key) const {
    if (keys_.empty()) return kNone;
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      if (keys_[i] == key) return i;
      if (keys_[i] == 0) return kNone;
    }
  }
  void Erase(size_t i) {
    // Later entries of the run that could sit at i move back, so no search stops short of them.
    for (size_t j = (i + 1) & mask_; keys_[j] != 0; j = (j + 1) & mask_) {
      const size_t k = Home(keys_[j]);
      const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (stays) continue;
      keys_[i] = keys_[j];
      counts_[i] = counts_[j];
      i = j;
    }
    keys_[i] = 0;
    counts_[i] = 0;
    --used_;
  }
  void Grow() {
    std::vector<uint64_t> keys = std::move(keys_);
    std::vector<int> counts = std::move(counts_);
    const size_t size = std::max<size_t>(64, keys.size() * 2);
    keys_.assign(size, 0);
    counts_.assign(size, 0);
    mask_ = size - 1;
    used_ = 0;
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] != 0) {
        size_t at = Home(keys[i]);
        while (keys_[at] != 0) at = (at + 1) & mask_;
        keys_[at] = keys[i];
        counts_[at] = counts[i];
        ++used_;
      }
  }

  std::vector<uint64_t> keys_;  // 0: empty
  std::vector<int> counts_;
  size_t mask_ = 0;
  size_t used_ = 0;
  int none_ = 0;
};

struct RoutineScheduler::Impl {
  // In start order. A record that ended leaves a hole (null) until holes are half the list, so
  // the slots of the others stay put and removing one costs only that one.
  std::vector<std::unique_ptr<Record>> records;
  std::vector<WaitCopy> waits;  // records[i]'s wait, as of its last resume
  // Beside each wait, the scaled time before which the update pass need not look at it (-inf: look
  // each frame, +inf: never): thousands of routines wait on timers, and the pass steps over them by
  // this one packed number.
  std::vector<double> updateDue;
  std::vector<size_t> deadSlots;  // records marked dead, not yet destroyed
  std::vector<size_t> deadScratch;  // the ones a compaction is destroying
  size_t holes = 0;
  std::vector<uint64_t> ids;  // records[i]'s id (kept in a hole): ascending, so found by halving
  std::vector<std::unique_ptr<Record>> spare;  // ended records, cleared, for the next routines
  size_t madeRecords = 0;
  OwnerCounts perOwner;  // live records by owner: disabling an owner without routines is free
  uint64_t nextId = 1;
  int depth = 0;  // nesting of resume passes; compaction waits for the outermost
  // Live routines waiting for the fixed step and for the end of the frame: those two passes run
  // once a step and once a frame over every routine, and most of the time none waits for them.
  size_t fixedWaiters = 0, endWaiters = 0;

  size_t* WaitersOf(RoutineWait::Kind kind) {
    if (kind == RoutineWait::Kind::FixedStep) return &fixedWaiters;
    if (kind == RoutineWait::Kind::EndOfFrame) return &endWaiters;
    return nullptr;
  }

  static double UpdateDue(const WaitCopy& w) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (w.dead) return kNever;
    switch (w.kind) {
      case RoutineWait::Kind::ScaledTime: return w.until;
      case RoutineWait::Kind::EndOfFrame:
      case RoutineWait::Kind::FixedStep: return kNever;
      default: return -kNever;  // the next frame, a condition, real time: asked each frame
    }
  }

  void MarkDead(Record& r) {
    WaitCopy& w = waits[r.slot];
    if (w.dead) return;
    if (size_t* n = WaitersOf(w.kind)) --*n;
    w.dead = true;
    updateDue[r.slot] = UpdateDue(w);
    deadSlots.push_back(r.slot);
  }

  void Resume(size_t slot) {
    ++ThisFrameRecord().routinesResumed;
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
    if (!w.dead) {
      if (size_t* n = WaitersOf(w.kind)) --*n;
      if (size_t* n = WaitersOf(r.wait.kind)) ++*n;
    }
    w.kind = r.wait.kind;
    w.until = r.wait.until;
    w.suspendedFrame = r.suspendedFrame;
    updateDue[slot] = UpdateDue(w);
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

  // The record of a routine id, or null once it was destroyed.
  Record* Find(uint64_t id) const {
    auto it = std::lower_bound(ids.begin(), ids.end(), id);
    if (it == ids.end() || *it != id) return nullptr;
    Record* r = records[static_cast<size_t>(it - ids.begin())].get();
    return r && r->id == id ? r : nullptr;
  }

  void Stop(Record& r) {
    r.stopped = true;
    MarkDead(r);
  }

  // Destroys the records that ended (one still inside its resume waits for a later compaction).
  void Compact() {
    if (depth > 0 || deadSlots.empty()) return;
    // A frame's destructor may stop other routines: those wait in deadSlots for the next compaction.
    ++depth;
    deadScratch.clear();
    // The two lists trade places each time: both keep room for a volley's ends (the spare list
    // they fill has room for every record, see Start).
    constexpr size_t kRoom = 1024;
    if (deadScratch.capacity() < std::max(kRoom, deadSlots.size())) deadScratch.reserve(std::max(kRoom, 2 * deadSlots.size()));
    std::swap(deadSlots, deadScratch);
    for (const size_t slot : deadScratch) {
      Record& r = *records[slot];
      if (r.running) {
        deadSlots.push_back(slot);
        continue;
      }
      perOwner.Remove(r.owner);
      if (r.top) r.top.destroy();
      r.Clear();
      spare.push_back(std::move(records[slot]));
      ++holes;
    }
    --depth;
    if (holes * 2 < records.size() || !deadSlots.empty()) return;
    size_t w = 0;
    for (size_t i = 0; i < records.size(); ++i) {
      if (!records[i]) continue;
      if (w != i) {
        records[w] = std::move(records[i]);
        waits[w] = waits[i];
        updateDue[w] = updateDue[i];
        ids[w] = ids[i];
        records[w]->slot = w;
      }
      ++w;
    }
    records.resize(w);
    waits.resize(w);
    updateDue.resize(w);
    ids.resize(w);
    holes = 0;
  }

  // Resumes the routines for which shouldResume holds, in slot order; with a scaled time given (the
  // update pass), those whose updateDue is later are not asked.
  template <class Pred>
  void Pass(Pred shouldResume, const double* scaledNow = nullptr) {
    ++depth;
    const size_t n = records.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
      if (scaledNow && updateDue[i] > *scaledNow) continue;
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

uint64_t RoutineScheduler::Start(uint64_t ownerId, Routine routine, std::string_view name,
                                 std::function<RoutineGate()> gate) {
  if (!routine.Valid()) return 0;
  std::unique_ptr<Record> rec;
  if (impl_->spare.empty()) {
    // Every record is in use: half as many again are made now (16 to 1,024), so that the peaks of
    // routines that still creep up once a battle runs (a crowd's volleys in step, the hero's
    // sounds and blinks) find theirs ready instead of making more.
    const size_t more = std::clamp<size_t>(impl_->madeRecords / 2, 16, 1024);
    // Room in the spare list for every record there is: ended ones go back to it without growing it.
    if (impl_->spare.capacity() < impl_->madeRecords + more)
      impl_->spare.reserve(std::max<size_t>(1024, 2 * (impl_->madeRecords + more)));
    for (size_t i = 0; i < more; ++i) {
      auto made = std::make_unique<Record>();
      made->name.reserve(64);  // most names fit, so a reused record never grows its name
      impl_->spare.push_back(std::move(made));
    }
    impl_->madeRecords += more;
  }
  rec = std::move(impl_->spare.back());
  impl_->spare.pop_back();
  rec->id = impl_->nextId++;
  rec->owner = ownerId;
  rec->name.assign(name);
  rec->gate = std::move(gate);
  rec->top = routine.Release();
  rec->current = rec->top;
  rec->slot = impl_->records.size();
  Record* raw = rec.get();
  impl_->records.push_back(std::move(rec));
  impl_->waits.emplace_back();
  impl_->updateDue.push_back(Impl::UpdateDue(impl_->waits.back()));
  impl_->ids.push_back(raw->id);
  impl_->perOwner.Add(ownerId);
  ++impl_->depth;
  impl_->Resume(raw->slot);
  --impl_->depth;
  uint64_t id = impl_->Live(*raw) ? raw->id : 0;
  impl_->Compact();
  return id;
}

void RoutineScheduler::Reserve(size_t routines) {
  Impl& m = *impl_;
  if (m.spare.capacity() < routines) m.spare.reserve(std::max<size_t>(1024, 2 * routines));
  for (; m.madeRecords < routines; ++m.madeRecords) {
    auto made = std::make_unique<Record>();
    made->name.reserve(64);
    m.spare.push_back(std::move(made));
  }
  // The lists hold ended records as holes until they are half the list.
  m.records.reserve(2 * routines);
  m.waits.reserve(2 * routines);
  m.updateDue.reserve(2 * routines);
  m.ids.reserve(2 * routines);
  m.deadSlots.reserve(routines);
  m.perOwner.Reserve(routines);
}

void RoutineScheduler::Stop(uint64_t routineId) {
  Record* r = impl_->Find(routineId);
  if (!r) return;
  impl_->Stop(*r);
  impl_->Compact();
}

void RoutineScheduler::StopOwner(uint64_t ownerId) {
  if (!impl_->perOwner.Has(ownerId)) return;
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
  const Record* r = impl_->Find(routineId);
  return r && impl_->Live(*r);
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
  }, &scaled);
}

void RoutineScheduler::ResumeFixedStep() {
  if (impl_->fixedWaiters == 0) return;
  impl_->Pass([](const WaitCopy& w, size_t) { return w.kind == RoutineWait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
  if (impl_->endWaiters == 0) return;
  impl_->Pass([](const WaitCopy& w, size_t) { return w.kind == RoutineWait::Kind::EndOfFrame; });
}

}  // namespace engine
