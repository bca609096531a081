#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/debug_gui_window.h"

#include <imgui.h>

#include <algorithm>

#include "engine/render/screen.h"
#include "tools/imgui_color.h"

namespace tools {
namespace {

// How many style pushes the open window made (popped by EndScaledWindow).
constexpr int kPushedColors = 4;

// True when the pointer was let go this pass after a press on the current window's title bar that
// did not drag it.
bool WindowTitleTapped(ImVec2 pos, float width) {
  const ImGuiIO& io = ImGui::GetIO();
  if (!ImGui::IsMouseReleased(0) || !ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) return false;
  const float titleHeight = ImGui::GetFontSize() + ImGui::GetStyle().FramePadding.y * 2;
  const ImVec2 down = io.MouseClickedPos[0];
  const bool onTitle = down.x >= pos.x && down.x < pos.x + width && down.y >= pos.y && down.y < pos.y + titleHeight;
  // A press that moved the window further than the GUI's drag threshold is a drag, not a tap.
  const float drag = io.MouseDragThreshold;
  return onTitle && io.MouseDragMaxDistanceSqr[0] < drag * drag;
}

}  // namespace

engine::Vec2 GuiScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

GuiScale::GuiScale()
    : _width(static_cast<float>(engine::Screen::width() / 2)), _height(static_cast<float>(engine::Screen::height() / 2)) {}

bool GuiScale::Update() {
  const engine::Vec2 screen = GuiScreenSize();
  const float byWidth = _width > 0 ? screen.x / _width : 1;
  const float byHeight = _height > 0 ? screen.y / _height : 1;
  const float ratio = byWidth < byHeight ? byWidth : byHeight;
  if (ratio == _ratio) return false;
  _ratio = ratio;
  return true;
}

bool ScaledWindow::Begin(const std::string& title, float ratio, const GUISkin& skin) {
  if (ratio <= 0) ratio = 1;
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ToIm(skin.WindowBackground));
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(skin.Text));
  ImGui::PushStyleColor(ImGuiCol_Button, ToIm(skin.Button));
  ImGui::PushStyleColor(ImGuiCol_TitleBgActive, ToIm(skin.Button));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, skin.Rounding);
  // The stored rectangle places the window when code changed it or it was folded or opened;
  // otherwise the GUI keeps a drag. Folded, the bar is only as wide as its title, so the screen
  // beside it stays free: the title at the scale the bar draws it (the window's font scale of the
  // last pass) with a margin on either side.
  const bool shownFolded = foldable && folded;
  const bool place = !(rect == _shown) || ratio != _shownRatio || shownFolded != _shownFolded;
  if (place) ImGui::SetNextWindowPos(ImVec2(rect.x * ratio, rect.y * ratio), ImGuiCond_Always);
  if (shownFolded) {
    const float titleWidth = (ImGui::CalcTextSize(title.c_str(), nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2 +
                              ImGui::GetFontSize()) * _fontScale;
    ImGui::SetNextWindowSize(ImVec2(std::min(rect.width * ratio, titleWidth), rect.height * ratio), ImGuiCond_Always);
  } else if (place) {
    ImGui::SetNextWindowSize(ImVec2(rect.width * ratio, rect.height * ratio), ImGuiCond_Always);
  }
  // The fold is ours, set every pass: the GUI's folding arrow is hidden, and what its double click on
  // the title would fold lasts one pass.
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings;
  ImGuiStyle& style = ImGui::GetStyle();
  const ImGuiDir arrow = style.WindowMenuButtonPosition;
  if (foldable) {
    ImGui::SetNextWindowCollapsed(folded, ImGuiCond_Always);
    style.WindowMenuButtonPosition = ImGuiDir_None;
  } else {
    flags |= ImGuiWindowFlags_NoCollapse;
  }
  const bool open = ImGui::Begin(title.c_str(), nullptr, flags);
  style.WindowMenuButtonPosition = arrow;
  ImGui::SetWindowFontScale(ratio);
  _fontScale = ratio;
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  if (foldable && folded) {
    rect.x = pos.x / ratio;  // a folded window is only its title bar: its size stays as it was
    rect.y = pos.y / ratio;
  } else {
    rect = {pos.x / ratio, pos.y / ratio, size.x / ratio, size.y / ratio};
  }
  _shown = rect;
  _shownRatio = ratio;
  _shownFolded = shownFolded;
  if (foldable && WindowTitleTapped(pos, size.x)) folded = !folded;
  return open && !(foldable && folded);
}

void ScaledWindow::End() {
  ImGui::End();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(kPushedColors);
}

void PushTextColor(engine::Color color) { ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color)); }
void PopTextColor() { ImGui::PopStyleColor(); }

}  // namespace tools

#endif  // GAME_DEV_TOOLS
