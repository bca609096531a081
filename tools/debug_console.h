#pragma once
// The debug console: a movable window of the immediate-mode GUI over every scene, with a row of page
// tabs and a scrolling area in which the selected page draws its labels and buttons (the pages are
// in debug_pages.h).
//
//   DebugConsoleControl  the scene singleton with the debug windows' skin and the "debug" button
//                        that toggles the console; three fingers held for 5 s show or hide the button
//   DebugConsole         the window; shown while the component is enabled
//   DebugObjects         a marker that hides debug-only objects when they start, unless the game
//                        settings' DebugObjectsOpen is set
//   CommandOpenDebugConsole  the terminal command "opendebug"
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "framework/mono_singleton.h"
#include "tools/debug_gui_window.h"

namespace tools {

class IDebugPage {
 public:
  virtual ~IDebugPage() = default;
  // The tab label.
  virtual std::string Title() const = 0;
  // Draws the page's controls into the current GUI layout and acts on the buttons pressed now.
  virtual void Draw() = 0;
};

class DebugConsole : public engine::Component {
 public:
  DebugConsole();
  ~DebugConsole() override;

  float WIDTH;
  float HEIGHT;

  const std::vector<std::unique_ptr<IDebugPage>>& Pages() const { return _debugPages; }
  const std::vector<std::string>& Descriptors() const { return _debugPageDescriptors; }
  int SelectedIndex() const { return _currentPageSelectedIdx; }
  IDebugPage* SelectedPage() const { return _currentPageSelected; }
  // Makes the tab at that index (clamped to the pages) the current one.
  void SelectPage(int index);
  const GuiRect& WindowRect() const { return _window.rect; }
  float Ratio() const { return _scale.Ratio(); }

  // One GUI pass (only while the component is enabled).
  void OnGUI();

  // An opaque mid-grey box over the whole screen.
  static void DrawCover();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::unique_ptr<IDebugPage>> _debugPages;
  std::vector<std::string> _debugPageDescriptors;
  int _currentPageSelectedIdx = 0;
  IDebugPage* _currentPageSelected = nullptr;
  GuiScale _scale;
  ScaledWindow _window;
  GuiRect _titleRect;
  int _guiId = 0;
};

class DebugConsoleControl : public framework::MonoSingleton<DebugConsoleControl> {
 public:
  GUISkin Skin;
  engine::Ref<DebugConsole> _debugConsole;

  static constexpr float OpenHoldTime = 5;  // seconds with exactly three touches
  static constexpr const char* ButtonLabel = "                debug";

  bool IsButtonShown() const { return _openButton; }
  float OpenTimer() const { return _openTimer; }

  // Shows or hides the console window.
  void SwitchDebug();
  // One GUI pass: the toggle button while it is shown.
  void OnGUI();

  // The skin of the registered control, or the default skin when there is none.
  static const GUISkin& CurrentSkin();

 protected:
  void HandleAwake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool _openButton = true;
  float _openTimer = 0;
  int _guiId = 0;
};

class DebugObjects : public engine::Component {
 protected:
  void Start() override;
};

// The terminal command "opendebug": the persistent base object's debug object shown or hidden.
// Nothing happens when the scene has no base object.
void CommandOpenDebugConsole(bool isOpen);

// The console's pages in tab order (debug_pages.cpp).
std::vector<std::unique_ptr<IDebugPage>> MakeDebugPages();

}  // namespace tools
