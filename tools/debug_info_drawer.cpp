/*
 * Draws titled rows of value buttons and lines between world points inside the current GUI pass. A
 * row takes its vertical gap from a map shared by all callers, which gives a new title the next
 * height and keeps it for the life of the process. Lines store nothing and depend on the main
 * camera of the moment.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/debug_info_drawer.h"

#include <imgui.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tools/gui_matrix_provider.h"

namespace tools {

std::map<std::string, float>& DebugInfoDrawer::TitleToSpace() {
  static std::map<std::string, float> spaces;  // made on first use
  return spaces;
}

float DebugInfoDrawer::GetSpace(const std::string& title) {
  auto& spaces = TitleToSpace();
  if (auto it = spaces.find(title); it != spaces.end()) return it->second;
  // The size is read before the title is inserted, so the third new title gets 50 + 25 * 2 = 100.
  const float space = DefaultSpaceY + AddtiveSpace * static_cast<float>(spaces.size());
  spaces[title] = space;
  return space;
}

void DebugInfoDrawer::ButtonHorizontal(const std::string& title, const std::vector<std::string>& drawParams) {
  const float ratio = GUIMatrixProvider::Get().ScaleX();
  ImGui::SetWindowFontScale(ratio);
  ImGui::Dummy(ImVec2(0, GetSpace(title) * ratio));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 0, 0, 1));
  ImGui::TextUnformatted(title.c_str());
  ImGui::PopStyleColor();
  for (size_t i = 0; i < drawParams.size(); ++i) {
    ImGui::SameLine();
    // The index as ID keeps two buttons with the same value text apart.
    ImGui::PushID(static_cast<int>(i));
    ImGui::Button(drawParams[i].c_str(), ImVec2(150 * ratio, 50 * ratio));
    ImGui::PopID();
  }
}

void DebugInfoDrawer::DrawLine(engine::Vec2 from, engine::Vec2 to, bool debugDraw) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Screen points have their origin at the lower left; the GUI's is at the top left.
  const float h = static_cast<float>(engine::Screen::height());
  const engine::Vec2 a = camera->WorldToScreenPoint(from);
  const engine::Vec2 b = camera->WorldToScreenPoint(to);
  const ImU32 color = debugDraw ? IM_COL32(255, 255, 255, 255) : IM_COL32(0, 255, 255, 255);
  // Flips y: with h = 1080, a screen point at y = 80 is drawn at 1000.
  ImGui::GetForegroundDrawList()->AddLine(ImVec2(a.x, h - a.y), ImVec2(b.x, h - b.y), color);
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
