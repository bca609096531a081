/*
 * Opens the debug terminal through two gestures: a digit code tapped on a three-by-three screen
 * grid, or several presses ending in a long hold. TerminalVerify and TerminalOpenChecker run from
 * their own Update, both reading PrimaryPointer, and both open by setting the terminal's shared
 * state, advancing the window height one step and calling the help command.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/terminal_openers.h"

#include <imgui.h>

#include "engine/input.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "tools/dev_settings.h"
#include "tools/terminal.h"

namespace tools {

const engine::Pointer* PrimaryPointer() {
  if (const engine::Pointer* mouse = engine::Input::GetPointer(0)) return mouse;
  const auto& pointers = engine::Input::pointers();
  return pointers.empty() ? nullptr : &pointers.front();
}

namespace {

bool Held(const engine::Pointer* p) {
  return p && p->phase != engine::PointerPhase::Ended && p->phase != engine::PointerPhase::Canceled;
}

}  // namespace

// ---- TerminalVerify ----

TerminalVerify::TerminalVerify() : TerminalPassword(DevSettings::TerminalPassword()) {}

void TerminalVerify::Start() {
  _height = static_cast<float>(engine::Screen::height()) / 3;
  _width = static_cast<float>(engine::Screen::width()) / 3;
}

// With 640 by 360 cells, the point (700, 800) is row 2, column 1, so 2 * 3 + 1 + 1 gives 8. A
// point exactly on a dividing line or off the grid gives 0, which Update still appends as a digit.
int TerminalVerify::CalculateMousePosition(engine::Vec2 p) const {
  int row = -1, column = -1;
  if (p.y < _height) {
    row = 0;
  } else if (p.y > _height && p.y < 2 * _height) {
    row = 1;
  } else if (p.y > 2 * _height && p.y < 3 * _height) {
    row = 2;
  }
  if (p.x < _width) {
    column = 0;
  } else if (p.x > _width && p.x < 2 * _width) {
    column = 1;
  } else if (p.x > 2 * _width && p.x < 3 * _width) {
    column = 2;
  }
  // Negative coordinates pass the less-than tests above, so they are rejected here.
  if (row < 0 || column < 0 || p.x < 0 || p.y < 0) return 0;
  return row * 3 + column + 1;
}

void TerminalVerify::Update() {
  if (Terminal::TerminalStateType != TerminalState::Close) return;
  const float dt = engine::Time::deltaTime();
  const std::string code = std::to_string(TerminalPassword);
  const engine::Pointer* p = PrimaryPointer();
  if (p && p->phase == engine::PointerPhase::Ended) {
    _inputPassword += std::to_string(CalculateMousePosition(p->position));
    // The tap that makes the entry too long is discarded with it: for a four-digit code, the fifth
    // clears everything.
    if (_inputPassword.size() > code.size()) _inputPassword.clear();
    _pressedTimer = 0;
    _timer = 0;
  }
  if (Held(p)) {
    _pressedTimer += dt;
    if (_pressedTimer > ResetTime) _inputPassword.clear();
  }
  _timer += dt;
  if (!_inputPassword.empty() && _timer > ResetTime) {
    _inputPassword.clear();
    _timer = 0;
  }
  if (_inputPassword == code) {
    Terminal::TerminalStateType = TerminalState::Open;
    // From the initial Short step this makes the window grow to Middle.
    CommandHepler::SetTerminalHeight();
    BuiltinCommands::CommandHelp(std::nullopt);
  }
}

// ---- TerminalOpenChecker ----

void TerminalOpenChecker::Update() {
  const double now = engine::Time::realtimeSinceStartup();
  _realDeltaTime = static_cast<float>(now - _lastFrameTime);
  _intervalTimer += _realDeltaTime;
  const engine::Pointer* p = PrimaryPointer();
  // A held last press keeps the count, because the required hold may outlast ClickInterval.
  if (_intervalTimer > ClickInterval && !Held(p)) _clickCount = 0;
  // Presses are read from the frame's events: a quick tap is pressed and released within a frame.
  for (const engine::InputEvent& e : engine::Input::frameEvents()) {
    if (e.type != engine::InputEvent::Type::PointerDown) continue;
    _intervalTimer = 0;
    ++_clickCount;
  }
  _holdTimer = Held(p) ? _holdTimer + _realDeltaTime : 0;
  if (_clickCount >= ClickCountNeeded && _holdTimer > HoldTimeNeeded) {
    // Enabled and opened, as the access code opens it.
    if (Terminal* terminal = _terminal.Get()) terminal->setEnabled(true);
    Terminal::TerminalStateType = TerminalState::Open;
    CommandHepler::SetTerminalHeight();
    BuiltinCommands::CommandClear();
    BuiltinCommands::CommandHelp(std::nullopt);
    // Without this, the continuing hold would open the terminal again on each frame.
    _clickCount = 0;
  }
  _lastFrameTime = now;
}

void TerminalOpenChecker::Draw() const {
  ImGui::Text("%.2f", _holdTimer);
  ImGui::Text("%d", _clickCount);
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
