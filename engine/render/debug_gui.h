#pragma once
// DebugGui: Dear ImGui windows for developer tools. Tools register windows (a title and a callback
// that draws the window's contents with ImGui calls); while the GUI is visible every open window is
// drawn each frame, after the UI. The draw data goes through the engine's renderer, so the GUI shows
// in the window and in offscreen screenshots; with the null renderer the callbacks still run (tools
// can be tested headless) and nothing is drawn. In a window it takes its input from SDL's events
// (the ImGui SDL2 back-end); elsewhere from engine::Input.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;
class Renderer;
class Window;

class DebugGui {
 public:
  using DrawFn = std::function<void()>;

  // window may be null (offscreen, null renderer).
  explicit DebugGui(Window* window);
  ~DebugGui();
  DebugGui(const DebugGui&) = delete;
  DebugGui& operator=(const DebugGui&) = delete;

  // The graphics context's debug GUI, or null.
  static DebugGui* Get();

  // A window drawn between ImGui::Begin(title) and End; returns an id. Titles are unique: adding
  // one that exists replaces its callback.
  int AddWindow(const std::string& title, DrawFn draw, bool open = true);
  // A callback drawn with no window around it (menus, overlays).
  int AddCallback(DrawFn draw);
  void Remove(int id);
  void SetWindowOpen(const std::string& title, bool open);
  bool IsWindowOpen(const std::string& title) const;
  std::vector<std::string> WindowTitles() const;

  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }

  // Draws the GUI's text with a font file (its first face) at a pixel size, with the common Chinese
  // glyphs when asked; false (the built-in font stays) when the file cannot be read.
  bool UseFontFile(const std::string& path, float pixelSize, bool chineseGlyphs);

  // True while ImGui wants the pointer or the keyboard (the game should ignore them).
  bool WantsPointer() const;
  bool WantsKeyboard() const;

  // Runs the callbacks and draws (the graphics context's debug pass calls it).
  void Frame(Renderer& renderer);
  // Frames drawn (tests).
  int framesDrawn() const { return framesDrawn_; }

 private:
  struct Entry {
    int id;
    std::string title;  // empty: a bare callback
    DrawFn draw;
    bool open;
  };
  void RenderDrawData(Renderer& renderer);
  void BuildFontAtlas();

  Window* window_;
  void* context_ = nullptr;  // ImGuiContext
  bool platformReady_ = false;
  std::shared_ptr<Image> fontAtlas_;
  std::vector<Entry> entries_;
  int nextId_ = 1;
  bool visible_ = false;
  int framesDrawn_ = 0;
};

}  // namespace engine
