/*
 * Turns raw input events into the pointer, key and axis state that the game polls. Inject appends
 * to a queue under a lock; ApplyQueued takes the whole queue, ages the previous frame's state and
 * replays the events in order, and the getters read the result. The lock is there for the queue,
 * so everything but Inject belongs on one thread.
 */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace engine {
namespace {

struct InputState {
  std::mutex mutex;
  std::vector<InputEvent> queue;
  std::vector<InputEvent> frame;
  std::vector<Pointer> pointers;
  // Indexed by Key and sized from Key::Other, which must stay the last enumerator.
  std::array<bool, static_cast<size_t>(Key::Other) + 1> down{}, pressed{}, released{};
  bool multiTouch = true;
  std::function<bool(const InputEvent&)> capture;
};
InputState& S() {
  static InputState s;
  return s;
}

}  // namespace

void Input::Inject(const InputEvent& e) {
  std::lock_guard lock(S().mutex);
  S().queue.push_back(e);
}

void Input::ApplyQueued() {
  InputState& s = S();
  std::vector<InputEvent> events;
  {
    // Swapping the queue out lets the capture below run without the lock, so it may call Inject;
    // that event waits for the next call.
    std::lock_guard lock(s.mutex);
    events.swap(s.queue);
  }
  std::erase_if(s.pointers, [](const Pointer& p) {
    return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled;
  });
  for (auto& p : s.pointers) {
    p.phase = PointerPhase::Stationary;
    p.delta = {};
  }
  s.pressed.fill(false);
  s.released.fill(false);
  s.frame.clear();
  for (const InputEvent& e : events) {
    const bool passes = e.type == InputEvent::Type::PointerUp || e.type == InputEvent::Type::KeyUp ||
                        e.type == InputEvent::Type::FocusLost || e.type == InputEvent::Type::FocusGained;
    if (s.capture && !passes && s.capture(e)) continue;
    auto it = std::find_if(s.pointers.begin(), s.pointers.end(), [&](const Pointer& p) { return p.id == e.pointerId; });
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        // With multi-touch off, a new touch is dropped while another pointer is listed; id 0 and
        // ids already listed get through. The continue goes on to the next event, so a dropped one
        // stays out of s.frame too.
        if (!s.multiTouch && e.pointerId != 0 && !s.pointers.empty() && it == s.pointers.end()) continue;
        if (it == s.pointers.end()) {
          s.pointers.push_back({e.pointerId, e.position, {}, PointerPhase::Began});
        } else {
          it->position = e.position;
          it->phase = PointerPhase::Began;
        }
        break;
      case InputEvent::Type::PointerMove:
        if (it == s.pointers.end()) continue;  // hover without a press is not a pointer
        // Deltas add up within a frame: moves from x 10 to 12 and then 15 give 5.
        it->delta += e.position - it->position;
        it->position = e.position;
        // A move in the same frame as the press must not hide the Began phase.
        if (it->phase != PointerPhase::Began) it->phase = PointerPhase::Moved;
        break;
      case InputEvent::Type::PointerUp:
        if (it == s.pointers.end()) continue;
        it->delta += e.position - it->position;
        it->position = e.position;
        it->phase = PointerPhase::Ended;
        break;
      case InputEvent::Type::KeyDown: {
        auto k = static_cast<size_t>(e.key);
        // Key repeat sends further KeyDown events; only the change from up to down counts as a
        // press.
        if (!s.down[k]) s.pressed[k] = true;
        s.down[k] = true;
        break;
      }
      case InputEvent::Type::KeyUp: {
        auto k = static_cast<size_t>(e.key);
        if (s.down[k]) s.released[k] = true;
        s.down[k] = false;
        break;
      }
      case InputEvent::Type::FocusLost:
        // Keys go up here without being marked as released, so losing focus does not make GetKeyUp
        // true.
        s.down.fill(false);
        for (auto& p : s.pointers) p.phase = PointerPhase::Canceled;
        break;
      case InputEvent::Type::Text:
      case InputEvent::Type::FocusGained: break;
    }
    s.frame.push_back(e);
  }
}

void Input::SetCapture(std::function<bool(const InputEvent&)> capture) { S().capture = std::move(capture); }

void Input::Reset() {
  InputState& s = S();
  std::lock_guard lock(s.mutex);
  s.capture = nullptr;
  s.queue.clear();
  s.frame.clear();
  s.pointers.clear();
  s.down.fill(false);
  s.pressed.fill(false);
  s.released.fill(false);
  s.multiTouch = true;
}

const std::vector<Pointer>& Input::pointers() { return S().pointers; }
int Input::touchCount() { return static_cast<int>(S().pointers.size()); }
// The result points into the pointer list, so it must not be kept past the next ApplyQueued or
// Reset.
const Pointer* Input::GetPointer(int id) {
  for (auto& p : S().pointers)
    if (p.id == id) return &p;
  return nullptr;
}
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::GetKey(Key key) { return S().down[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return S().pressed[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(Key key) { return S().released[static_cast<size_t>(key)]; }

float Input::GetAxisRaw(const std::string& axis) {
  auto k = [](Key key) { return GetKey(key) ? 1.0f : 0.0f; };
  // Opposite keys cancel to 0; D and Right together make 2, clamped to 1.
  if (axis == "Horizontal") return std::clamp(k(Key::D) + k(Key::Right) - k(Key::A) - k(Key::Left), -1.0f, 1.0f);
  if (axis == "Vertical") return std::clamp(k(Key::W) + k(Key::Up) - k(Key::S) - k(Key::Down), -1.0f, 1.0f);
  return 0;
}

const std::vector<InputEvent>& Input::frameEvents() { return S().frame; }

}  // namespace engine
