#pragma once
// Routines: resumable functions (C++20 coroutines) owned by a component and resumed by the frame
// loop on the main thread.
//
//   engine::Routine Blink(Sprite* s) {
//     while (true) { s->visible = !s->visible; co_await engine::WaitForSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(sprite));
//
// A routine may co_await: WaitForSeconds (scaled time), WaitForSecondsRealtime, NextFrame,
// EndOfFrame, FixedStep, WaitUntil / WaitWhile (a condition checked once per frame), or another
// Routine (runs it to its end first). An exception escaping a routine is logged and ends only
// that routine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// When a suspended routine wants to be resumed.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledTime, RealTime, EndOfFrame, FixedStep, Condition };
  Kind kind = Kind::None;
  double until = 0;                 // ScaledTime / RealTime: resume at or after this clock value
  std::function<bool()> condition;  // Condition: resume when it returns true
};

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // Frames are object arena blocks (TakeBlock): routines of hit effects and floating texts start
    // by the dozen each frame, and a frame given back serves the next routine of its size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another routine runs it to its end, then continues the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
  void await_resume();

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The wait objects. Each sets the running routine's wait and suspends it.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}
};

WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter FixedStep();
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

// Asked before each later step of a gated routine, once its wait is over: Resume runs the step,
// Hold keeps it waiting until the next pass, Stop ends it without running anything more. Framework
// jobs use it to pause and kill their routines between steps.
enum class RoutineGate { Resume, Hold, Stop };

// Small blocks of the object arena (see object_arena.h), which also holds routine frames, for other
// objects that are made and dropped by the dozen each frame. A block may be given back on another
// thread than the one that took it.
void* TakeBlock(std::size_t size);
void GiveBlock(void* block, std::size_t size) noexcept;

// An allocator over those blocks, for std::allocate_shared and shared_ptr control blocks.
template <class T>
struct BlockAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit
  T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { GiveBlock(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const BlockAllocator<U>&) const noexcept {
    return true;
  }
};

// Runs every routine of the process. The frame loop calls the Resume* steps; components start and
// stop their routines through it.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();

  // Starts the routine at once (it runs to its first wait); returns its id, 0 when it ended at once.
  // A gate, when given, is asked before every step after the first.
  uint64_t Start(uint64_t ownerId, Routine routine, std::string_view name = {},
                 std::function<RoutineGate()> gate = {});
  // Records and room for that many live routines at once, made now: a scene that knows how many
  // it will run (a battle's crowd) then starts its peaks without making more.
  void Reserve(size_t routines);
  void Stop(uint64_t routineId);
  void StopOwner(uint64_t ownerId);
  void StopAll();
  bool IsRunning(uint64_t routineId) const;
  size_t Count() const;

  // Frame loop steps.
  void ResumeUpdate();      // next-frame, timed and condition waits
  void ResumeFixedStep();   // fixed-step waits
  void ResumeEndOfFrame();  // end-of-frame waits

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
