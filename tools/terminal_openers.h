#pragma once
// The terminal's hidden openers, on the persistent debug set-up:
//   TerminalVerify        a tap code on an invisible three-by-three grid over the screen opens the
//                         terminal window (only while it is closed)
//   TerminalOpenChecker   ten or more quick taps, the last one held for more than two seconds,
//                         switch a terminal component on (in real time, whatever the time scale)
#include <string>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"

namespace tools {

class Terminal;

class TerminalVerify : public engine::Component {
 public:
  TerminalVerify();

  // The access code: cell digits (1 to 9); a setting (DevSettings), never logged.
  int TerminalPassword;

  // The cell of a pointer position (pixels from the bottom-left corner): bottom row 1 2 3, middle
  // 4 5 6, top 7 8 9; a point on a grid line or beyond the screen gives 0.
  int CalculateMousePosition(engine::Vec2 position) const;
  const std::string& InputPassword() const { return _inputPassword; }

  static constexpr float ResetTime = 3;  // seconds

 protected:
  void Start() override;
  void Update() override;

 private:
  float _pressedTimer = 0;
  float _timer = 0;
  float _height = 0;
  float _width = 0;
  std::string _inputPassword;
};

class TerminalOpenChecker : public engine::Component {
 public:
  engine::Ref<Terminal> _terminal;

  int ClickCount() const { return _clickCount; }
  float HoldTime() const { return _holdTimer; }
  // Inside a GUI pass: the hold time and the tap count.
  void Draw() const;

  static constexpr float ClickInterval = 0.5f;  // seconds between taps
  static constexpr int ClickCountNeeded = 10;
  static constexpr float HoldTimeNeeded = 2;  // seconds

 protected:
  void Update() override;

 private:
  float _holdTimer = 0;
  double _lastFrameTime = 0;
  float _realDeltaTime = 0;
  float _intervalTimer = 0;
  int _clickCount = 0;
};

// The pointer of the primary button (the mouse, or else the first touch), or null.
const engine::Pointer* PrimaryPointer();

}  // namespace tools
