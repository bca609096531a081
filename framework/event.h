#pragma once
// Event<Args...>: a list of handlers raised synchronously, in the order they were added.
//
//   Event<int, int> OnValueChange;                       // (old, new)
//   auto token = OnValueChange.Add([](int o, int n) { ... });
//   OnValueChange.Invoke(1, 2);
//   OnValueChange.Remove(token);
//
// Handlers may add or remove handlers (themselves included) while the event is being raised:
// a handler added during a raise is first called by the next raise; a removed one is not called
// again. Raising allocates nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace framework {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  // 0 is never a valid token.
  using Token = uint64_t;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  // Adds a handler; an empty handler is ignored and gives token 0.
  Token Add(Handler handler) {
    if (!handler) return 0;
    const Token token = ++lastToken_;
    slots_.push_back({token, std::move(handler)});
    ++live_;
    if (countObserver_) countObserver_();
    return token;
  }

  // Removes the handler of that token; false when it is not (or no longer) registered.
  bool Remove(Token token) {
    if (token == 0) return false;
    for (auto& slot : slots_) {
      if (slot.token != token) continue;
      slot.token = 0;
      --live_;
      Compact();
      if (countObserver_) countObserver_();
      return true;
    }
    return false;
  }

  void Clear() {
    const size_t had = live_;
    for (auto& slot : slots_) slot.token = 0;
    live_ = 0;
    Compact();
    if (had != 0 && countObserver_) countObserver_();
  }

  // Called after each change of the number of handlers: for an owner that tells others whether
  // anyone listens.
  void SetCountObserver(std::function<void()> observer) { countObserver_ = std::move(observer); }

  void Invoke(Args... args) {
    if (live_ == 0) return;
    // Lowered however the raise ends: a handler that throws must not leave the event raising for good.
    struct Raising {
      Event& e;
      explicit Raising(Event& event) : e(event) { ++e.raising_; }
      ~Raising() {
        --e.raising_;
        e.Compact();
      }
    } raising(*this);
    const size_t count = slots_.size();  // handlers added during the raise wait for the next one
    for (size_t i = 0; i < count; ++i) {
      if (slots_[i].token != 0) slots_[i].handler(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

  size_t Count() const { return live_; }
  bool Empty() const { return live_ == 0; }

 private:
  struct Slot {
    Token token;
    Handler handler;
  };

  // Drops removed handlers, but never while one of them may still be running.
  void Compact() {
    if (raising_ > 0 || live_ == slots_.size()) return;  // running, or nothing removed
    std::erase_if(slots_, [](const Slot& s) { return s.token == 0; });
  }

  std::deque<Slot> slots_;  // a deque keeps running handlers in place while others are added
  size_t live_ = 0;
  Token lastToken_ = 0;
  int raising_ = 0;
  std::function<void()> countObserver_;
};

}  // namespace framework
