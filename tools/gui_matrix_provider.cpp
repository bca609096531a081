/*
 * Scales the design area uniformly to the current screen; Get caches the matrix and ratio in
 * static state, so Ratio returns 0 until Get has first run.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/gui_matrix_provider.h"

#include "engine/render/screen.h"

namespace tools {

GuiMatrix GuiMatrix::Scale(float x, float y, float z) {
  GuiMatrix out;
  out.m[0] = x;
  out.m[5] = y;
  out.m[10] = z;
  return out;
}

GuiMatrix GUIMatrixProvider::_guiMatrix;
float GUIMatrixProvider::_ratio = 0;

const GuiMatrix& GUIMatrixProvider::Get() {
  const float byWidth = static_cast<float>(engine::Screen::width()) / WIDTH;
  const float byHeight = static_cast<float>(engine::Screen::height()) / HEIGHT;
  // A 1920 x 540 screen gives 2 and 1; taking 1 keeps the full height visible.
  const float ratio = byWidth < byHeight ? byWidth : byHeight;
  if (ratio != _ratio) {
    _ratio = ratio;
    _guiMatrix = GuiMatrix::Scale(ratio, ratio, 1);
  }
  return _guiMatrix;
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
