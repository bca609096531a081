#pragma once
// UIEvent<Args...>: the listener list behind a button's click, a toggle's value change and the
// like. Listeners are added with an id so a page can remove exactly the one it added.
// Invoke works on a copy, so a listener may add or remove listeners (also itself) while it runs.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns the id for RemoveListener (never 0).
  int AddListener(Listener listener) {
    if (!listener) return 0;
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    auto copy = listeners_;
    for (const Entry& e : copy) {
      // Skip listeners removed by an earlier one in this same call.
      if (std::none_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; })) continue;
      e.fn(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine::ui
