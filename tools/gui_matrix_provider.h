#pragma once
// GUIMatrixProvider: the scale that fits a 960 x 540 design area of the immediate-mode GUI to the
// screen (the smaller of the two quotients), as a 4 x 4 scale matrix rebuilt only when it changes.
#include <array>

namespace tools {

struct GuiMatrix {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column-major
  float ScaleX() const { return m[0]; }
  float ScaleY() const { return m[5]; }
  static GuiMatrix Scale(float x, float y, float z);
};

class GUIMatrixProvider {
 public:
  static constexpr float WIDTH = 960;
  static constexpr float HEIGHT = 540;

  static const GuiMatrix& Get();
  static float Ratio() { return _ratio; }

 private:
  static GuiMatrix _guiMatrix;
  static float _ratio;
};

}  // namespace tools
