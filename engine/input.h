#pragma once
// Input: pointers (mouse and touches), keys and the keyboard axes. The window's event pump and
// tests both feed the same queue; the frame loop applies queued events at the start of each frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger or the mouse. Positions are in window pixels, origin at the lower left.
struct Pointer {
  int id = 0;  // mouse: 0; touches: 1 and up
  Vec2 position;
  Vec2 delta;  // movement since the last frame
  PointerPhase phase = PointerPhase::Began;
};

enum class Key { W, A, S, D, Up, Down, Left, Right, Escape, Space, Enter, Backquote, F1, LeftAlt, Other };

struct InputEvent {
  // FocusLost and FocusGained: the app goes to the background and comes back.
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, FocusLost, FocusGained };
  Type type = Type::PointerMove;
  int pointerId = 0;
  Vec2 position;
  Key key = Key::Other;
  std::string text;
};

class Input {
 public:
  // Queue an event; applied at the start of the next frame (or now by ApplyQueued).
  static void Inject(const InputEvent& e);
  static void InjectPointerDown(int id, Vec2 pos) { Inject({InputEvent::Type::PointerDown, id, pos, Key::Other, {}}); }
  static void InjectPointerMove(int id, Vec2 pos) { Inject({InputEvent::Type::PointerMove, id, pos, Key::Other, {}}); }
  static void InjectPointerUp(int id, Vec2 pos) { Inject({InputEvent::Type::PointerUp, id, pos, Key::Other, {}}); }
  static void InjectKey(Key key, bool down) {
    Inject({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, {}, key, {}});
  }

  // Frame loop: ages last frame's pointers and applies the queued events.
  static void ApplyQueued();
  // While set, every press, move, key press and text event is offered to the capture first, and
  // one it takes (returns true for) never reaches the game: a full-screen overlay outside the UI
  // (a simulated ad) keeps the taps on it from landing on the screens under it. Releases and focus
  // changes always pass, so nothing held down before the capture stays down. Empty: none.
  static void SetCapture(std::function<bool(const InputEvent&)> capture);
  static void Reset();

  // This frame's pointers (ended ones stay for the frame they ended in).
  static const std::vector<Pointer>& pointers();
  static int touchCount();
  static const Pointer* GetPointer(int id);
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // Keyboard axes: "Horizontal" (A/D, Left/Right) and "Vertical" (S/W, Down/Up), each -1, 0 or 1.
  static float GetAxisRaw(const std::string& axis);

  // Events applied this frame, in order (the UI event system reads them).
  static const std::vector<InputEvent>& frameEvents();
};

}  // namespace engine
