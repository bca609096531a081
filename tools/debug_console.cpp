/*
 * Runs the debug console window and the button that toggles it. Both components register a GUI
 * callback when they wake and remove it when destroyed; on every pass the callback checks that its
 * component is active, so enabling or disabling the console is enough to show or hide it. The
 * control's Update watches for the three-finger hold and its button flips the console's enabled
 * state. The console owns its pages and lets the selected one draw inside a child region.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/debug_console.h"

#include <imgui.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render/debug_gui.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "framework/boot.h"
#include "framework/game_config.h"

namespace tools {

// ---- DebugConsole ----

DebugConsole::DebugConsole() {
  WIDTH = _scale.DesignWidth();
  HEIGHT = _scale.DesignHeight();
}

DebugConsole::~DebugConsole() = default;

void DebugConsole::Awake() {
  _debugPages = MakeDebugPages();
  _debugPageDescriptors.clear();
  // Titles are copied once, in page order, so a tab's index is also its page's index.
  for (const auto& page : _debugPages) _debugPageDescriptors.push_back(page->Title());
  SelectPage(0);
  // The top 60 units stay free, and the height is reduced by the same amount so that the bottom
  // edge falls at HEIGHT.
  _window.rect = {0, 60, WIDTH, HEIGHT - 60};
  _titleRect = {0, 0, _window.rect.width, 24};
  if (engine::DebugGui* gui = engine::DebugGui::Get()) _guiId = gui->AddCallback([this] {
      if (isActiveAndEnabled()) OnGUI();
    });
}

void DebugConsole::OnDestroy() {
  // The callback captures this, so it has to be removed before the component is gone; 0 means that
  // none is registered.
  if (_guiId)
    if (engine::DebugGui* gui = engine::DebugGui::Get()) gui->Remove(_guiId);
  _guiId = 0;
}

void DebugConsole::SelectPage(int index) {
  // Handled first because std::clamp needs a valid range, and with no pages the upper bound would
  // be -1.
  if (_debugPages.empty()) {
    _currentPageSelectedIdx = 0;
    _currentPageSelected = nullptr;
    return;
  }
  // With three pages, index 7 selects 2 and -1 selects 0. The selected pointer doesn't own the
  // page; _debugPages does.
  _currentPageSelectedIdx = std::clamp(index, 0, static_cast<int>(_debugPages.size()) - 1);
  _currentPageSelected = _debugPages[static_cast<size_t>(_currentPageSelectedIdx)].get();
}

void DebugConsole::OnGUI() {
  // Updated before the window begins, so the ratio passed to it belongs to this pass.
  _scale.Update();
  if (_window.Begin("Debug Console", _scale.Ratio(), DebugConsoleControl::CurrentSkin())) {
    // The tabs in one row.
    for (size_t i = 0; i < _debugPageDescriptors.size(); ++i) {
      if (i > 0) ImGui::SameLine();
      const bool selected = static_cast<int>(i) == _currentPageSelectedIdx;
      if (ImGui::Selectable(_debugPageDescriptors[i].c_str(), selected, 0, ImVec2(0, 0)) && !selected)
        SelectPage(static_cast<int>(i));
    }
    ImGui::Dummy(ImVec2(0, 5));
    ImGui::BeginChild("DebugPage");
    if (_currentPageSelected) _currentPageSelected->Draw();
    // Dear ImGui requires EndChild after each BeginChild, whatever BeginChild returned.
    ImGui::EndChild();
  }
  _window.End();
}

void DebugConsole::DrawCover() {
  const engine::Vec2 screen = GuiScreenSize();
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(screen.x, screen.y),
                                                IM_COL32(128, 128, 128, 255));
}

// ---- DebugConsoleControl ----

void DebugConsoleControl::HandleAwake() {
  setEnabled(true);
  if (engine::DebugGui* gui = engine::DebugGui::Get()) _guiId = gui->AddCallback([this] {
      if (isActiveAndEnabled()) OnGUI();
    });
}

void DebugConsoleControl::OnDestroy() {
  if (_guiId)
    if (engine::DebugGui* gui = engine::DebugGui::Get()) gui->Remove(_guiId);
  _guiId = 0;
}

void DebugConsoleControl::Update() {
  if (engine::Input::touchCount() == 3) {
    _openTimer += engine::Time::deltaTime();
    if (_openTimer >= OpenHoldTime) {
      _openButton = !_openButton;
      // Restarting the count makes a continued hold flip the button again after another 5 s; any
      // touch count other than three also sets it back to 0.
      _openTimer = 0;
    }
  } else {
    _openTimer = 0;
  }
}

void DebugConsoleControl::OnGUI() {
  if (!_openButton) return;
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  // The "##" prefix gives the window an ID without visible text.
  ImGui::Begin("##DebugButton", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoSavedSettings);
  if (ImGui::Button(ButtonLabel, ImVec2(250, 50))) SwitchDebug();
  ImGui::End();
}

void DebugConsoleControl::SwitchDebug() {
  if (DebugConsole* console = _debugConsole.Get()) console->setEnabled(!console->enabled());
}

const GUISkin& DebugConsoleControl::CurrentSkin() {
  static const GUISkin fallback;  // constant: the look used before any control exists
  if (DebugConsoleControl::IsInited())
    if (DebugConsoleControl* control = DebugConsoleControl::Instance()) return control->Skin;
  return fallback;
}

// ---- DebugObjects ----

void DebugObjects::Start() {
  if (!framework::GameConfig::Instance().DebugObjectsOpen) gameObject()->SetActive(false);
}

// ---- opendebug ----

void CommandOpenDebugConsole(bool isOpen) {
  engine::Engine* engine = engine::Engine::Get();
  if (!engine) return;
  // The persistent scene is searched first, and the search ends at the first base component found,
  // even when that one has no debug object.
  for (engine::Scene* scene : {engine->PersistentScene(), engine->ActiveScene()}) {
    if (!scene) continue;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (auto* base = root->GetComponentInChildren<framework::BasicComponent>(true)) {
        if (engine::GameObject* debug = base->_debugObject.Get()) debug->SetActive(isOpen);
        return;
      }
  }
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
