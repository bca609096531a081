#pragma once
// What the developer tools' windows share on the immediate-mode GUI (engine::DebugGui, Dear ImGui):
//   GUISkin          the look of every debug window (DebugConsoleControl.Skin)
//   GuiRect          a rectangle in GUI units: origin at the top left, y down
//   GuiScale         the design size of a window (half the screen, fixed when the window is made) and
//                    the scale that fits it to the screen: the smaller of screen width / design width
//                    and screen height / design height, recomputed only when it changes
//   ScaledWindow     a movable window drawn at a rectangle in design units under that scale; the
//                    rectangle the GUI returns (moved by dragging the title) is stored back; a
//                    foldable one shows only its title bar, as wide as its title, while folded and
//                    a tap on the title (pressed and let go without a drag) folds or opens it
//                    where it stands
// Every call here is made inside a GUI pass (a DebugGui callback).
#include <string>

#include "engine/math.h"

namespace tools {

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const GuiRect&) const = default;
};

struct GUISkin {
  engine::Color WindowBackground{0.08f, 0.08f, 0.10f, 0.92f};
  engine::Color Text = engine::Color::White();
  engine::Color Button{0.22f, 0.32f, 0.48f, 1};
  float Rounding = 4;
};

class GuiScale {
 public:
  // The design size: half the current screen, each an integer half.
  GuiScale();
  float DesignWidth() const { return _width; }
  float DesignHeight() const { return _height; }
  // The scale for the screen now; true when it changed since the last call.
  bool Update();
  float Ratio() const { return _ratio; }

 private:
  float _width;
  float _height;
  float _ratio = 0;
};

// The screen's size in GUI pixels.
engine::Vec2 GuiScreenSize();

// A debug window at a rectangle in design units. Begin places it at `rect` when the rectangle or the
// scale changed since the last pass (so a drag by the title is kept) and stores back where the GUI
// drew it; End is called whatever Begin returned. Begin returns false while the window is folded.
class ScaledWindow {
 public:
  GuiRect rect;
  // A tap on the title folds and opens the window; `folded` is its state now (set it to start folded).
  bool foldable = false;
  bool folded = false;

  bool Begin(const std::string& title, float ratio, const GUISkin& skin);
  void End();

 private:
  GuiRect _shown;
  float _shownRatio = 0;
  bool _shownFolded = false;
  float _fontScale = 1;  // the window's font scale, set after its first pass
};

// A colour for the GUI's text, and back to white.
void PushTextColor(engine::Color color);
void PopTextColor();

}  // namespace tools
