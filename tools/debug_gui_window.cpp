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
  // The stored rectangle places the window when code changed it; otherwise the GUI keeps a drag.
  if (!(rect == _shown) || ratio != _shownRatio) {
    ImGui::SetNextWindowPos(ImVec2(rect.x * ratio, rect.y * ratio), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width * ratio, rect.height * ratio), ImGuiCond_Always);
  }
  const bool open = ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetWindowFontScale(ratio);
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  rect = {pos.x / ratio, pos.y / ratio, size.x / ratio, size.y / ratio};
  _shown = rect;
  _shownRatio = ratio;
  return open;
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
