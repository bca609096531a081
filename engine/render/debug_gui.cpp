/*
 * Runs an ImGui context of its own and draws it with the engine's renderer. Callers register draw
 * functions in entries_; while visible, Frame feeds ImGui the pointer, display size and time, runs
 * those functions between NewFrame and Render, and hands the result to RenderDrawData. Window
 * events arrive through an observer set in the constructor, which also decides which of them the
 * game gets. ImGui works on one current context, so the entry points switch to context_ and then
 * put the previous one back; BuildFontAtlas and RenderDrawData rely on their caller having
 * switched.
 */
#include "engine/render/debug_gui.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/console.h"
#include "engine/input.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/time.h"

namespace engine {
namespace {

struct ContextScope {
  explicit ContextScope(void* ctx) : previous(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(ctx));
  }
  ~ContextScope() { ImGui::SetCurrentContext(previous); }
  ImGuiContext* previous;
};

// ImGui's default packing has red in the lowest byte and alpha in the highest: 0x80FF0000 is full
// blue at alpha 128 / 255, about 0.5.
Color FromImColor(ImU32 c) {
  return {(c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, ((c >> 24) & 0xFF) / 255.0f};
}

}  // namespace

DebugGui::DebugGui(Window* window) : window_(window) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGuiContext* ctx = ImGui::CreateContext();
  context_ = ctx;
  ImGui::SetCurrentContext(ctx);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini in the working folder
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();

  BuildFontAtlas();

  if (window_ && window_->sdl()) {
    platformReady_ = ImGui_ImplSDL2_InitForSDLRenderer(window_->sdl());
    window_->SetEventObserver([this](const SDL_Event& e) {
      if (!visible_ || !platformReady_) return false;
      ContextScope scope(context_);
      ImGui_ImplSDL2_ProcessEvent(&e);
      // These flags were worked out by the last NewFrame, so they describe the GUI as it stood
      // then. A true result keeps the event from the game, after ImGui has had it.
      const ImGuiIO& io = ImGui::GetIO();
      switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: return io.WantCaptureMouse;
        // WantTextInput is set while a text field is being edited, so the game's keys keep working
        // when a window merely has focus.
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantTextInput;
        default: return false;  // releases and moves always reach the game, so no pointer sticks
      }
    });
  }
  ImGui::SetCurrentContext(previous);
}

// The font atlas becomes one of our images; ImGui's texture ids are image pointers.
void DebugGui::BuildFontAtlas() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  fontAtlas_ = Image::Create(w, h);
  auto& px = fontAtlas_->mutablePixels();
  for (size_t i = 0; i < px.size(); ++i) {
    const unsigned char* p = pixels + i * 4;
    // RGBA bytes become one 0xAARRGGBB word: 10 20 30 FF (hex) gives 0xFF102030.
    px[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
  }
  fontAtlas_->MarkChanged();
  io.Fonts->SetTexID(static_cast<ImTextureID>(fontAtlas_.get()));
}

bool DebugGui::UseFontFile(const std::string& path, float pixelSize, bool chineseGlyphs) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    if (!path.empty()) Console::Warning("DebugGui: no font file at " + path + "; the built-in font stays");
    return false;
  }
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  ImFontConfig config;
  config.FontNo = 0;
  const ImWchar* ranges = chineseGlyphs ? io.Fonts->GetGlyphRangesChineseSimplifiedCommon() : nullptr;
  // ImGui locks the fonts between NewFrame and Render, so this must not run from a draw function.
  // Clear drops the loaded fonts, leaving the one added next alone in the atlas.
  io.Fonts->Clear();
  ImFont* font = io.Fonts->AddFontFromFileTTF(path.c_str(), pixelSize, &config, ranges);
  if (!font) {
    io.Fonts->Clear();
    io.Fonts->AddFontDefault();
    BuildFontAtlas();
    Console::Warning("DebugGui: the font " + path + " could not be read; the built-in font stays");
    return false;
  }
  io.FontDefault = font;
  BuildFontAtlas();
  return true;
}

DebugGui::~DebugGui() {
  // The observer goes first, as it captures this; the platform backend is shut down next, while
  // its context still exists and is current.
  if (window_) window_->SetEventObserver(nullptr);
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
  if (platformReady_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
  // The previous context may be the one just destroyed, which must not be made current again.
  ImGui::SetCurrentContext(previous == context_ ? nullptr : previous);
}

DebugGui* DebugGui::Get() {
  Graphics* g = Graphics::Get();
  return g ? &g->debugGui() : nullptr;
}

int DebugGui::AddWindow(const std::string& title, DrawFn draw, bool open) {
  // A known title keeps its id and its place in the drawing order and takes the new function and
  // open state. Empty titles never match, since they mark plain callbacks.
  for (Entry& e : entries_)
    if (!title.empty() && e.title == title) {
      e.draw = std::move(draw);
      e.open = open;
      return e.id;
    }
  const int id = nextId_++;
  entries_.push_back({id, title, std::move(draw), open});
  return id;
}

int DebugGui::AddCallback(DrawFn draw) {
  const int id = nextId_++;
  entries_.push_back({id, std::string(), std::move(draw), true});
  return id;
}

void DebugGui::Remove(int id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void DebugGui::SetWindowOpen(const std::string& title, bool open) {
  for (Entry& e : entries_)
    if (e.title == title) e.open = open;
}

bool DebugGui::IsWindowOpen(const std::string& title) const {
  for (const Entry& e : entries_)
    if (e.title == title) return e.open;
  return false;
}

std::vector<std::string> DebugGui::WindowTitles() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_)
    if (!e.title.empty()) out.push_back(e.title);
  return out;
}

bool DebugGui::WantsPointer() const {
  // While hidden, Frame returns before NewFrame, so ImGui's flags would be left over from the last
  // visible frame.
  if (!visible_) return false;
  ContextScope scope(context_);
  return ImGui::GetIO().WantCaptureMouse;
}

bool DebugGui::WantsKeyboard() const {
  if (!visible_) return false;
  ContextScope scope(context_);
  return ImGui::GetIO().WantCaptureKeyboard;
}

void DebugGui::Frame(Renderer& renderer) {
  if (!visible_) return;
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  const float w = float(renderer.OutputWidth()), h = float(renderer.OutputHeight());
  if (platformReady_) {
    ImGui_ImplSDL2_NewFrame();
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    const Vec2 p = window_->WindowToScreen(float(mx), float(my));
    // WindowToScreen counts y from the bottom and ImGui from the top: at height 720, y 700 becomes
    // 20. The position is set after ImGui_ImplSDL2_NewFrame so that it replaces the backend's own
    // value.
    io.MousePos = ImVec2(p.x, h - p.y);
  } else {
    // No window: the mouse pointer of engine::Input drives the GUI.
    const Pointer* p = Input::GetPointer(0);
    io.MouseDown[0] = p && p->phase != PointerPhase::Ended && p->phase != PointerPhase::Canceled;
    if (p) io.MousePos = ImVec2(p->position.x, h - p->position.y);
  }
  io.DisplaySize = ImVec2(w, h);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = std::max(1e-4f, Time::unscaledDeltaTime());

  ImGui::NewFrame();
  // Draw functions may add or remove entries, which can invalidate iterators into entries_, so the
  // loop walks a copy of the ids and looks each up again. An entry added meanwhile first runs in
  // the next frame.
  std::vector<int> ids;
  for (const Entry& e : entries_) ids.push_back(e.id);
  for (int id : ids) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) continue;  // removed by an earlier callback
    if (it->title.empty()) {
      DrawFn fn = it->draw;
      if (fn) fn();
      continue;
    }
    if (!it->open) continue;
    bool open = true;
    // The function and title are copied because the call may remove its own entry or make the
    // vector reallocate while it runs.
    DrawFn fn = it->draw;
    const std::string title = it->title;
    if (ImGui::Begin(title.c_str(), &open) && fn) fn();
    // End must match Begin even when Begin returns false for a collapsed window.
    ImGui::End();
    if (!open) SetWindowOpen(title, false);
  }
  ImGui::Render();
  if (renderer.HasPixels()) RenderDrawData(renderer);
  ++framesDrawn_;
}

// ImGui's draw lists, through the engine renderer: vertices flipped to y-up, one geometry call per
// command inside the command's clip rectangle.
void DebugGui::RenderDrawData(Renderer& renderer) {
  const ImDrawData* dd = ImGui::GetDrawData();
  if (!dd || dd->CmdListsCount == 0) return;
  const float h = float(renderer.OutputHeight());
  const ImVec2 origin = dd->DisplayPos;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int n = 0; n < dd->CmdListsCount; ++n) {
    const ImDrawList* list = dd->CmdLists[n];
    vertices.resize(list->VtxBuffer.Size);
    for (int i = 0; i < list->VtxBuffer.Size; ++i) {
      const ImDrawVert& v = list->VtxBuffer[i];
      vertices[i] = {{v.pos.x - origin.x, h - (v.pos.y - origin.y)}, FromImColor(v.col), {v.uv.x, v.uv.y}};
    }
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      if (cmd.ElemCount == 0) continue;
      const float x0 = cmd.ClipRect.x - origin.x, y0 = cmd.ClipRect.y - origin.y;
      const float x1 = cmd.ClipRect.z - origin.x, y1 = cmd.ClipRect.w - origin.y;
      if (x1 <= x0 || y1 <= y0) continue;
      indices.resize(cmd.ElemCount);
      // Indices count from the command's VtxOffset; adding it lets the list's whole vertex array
      // be passed: offset 100 and index 5 give 105.
      for (unsigned i = 0; i < cmd.ElemCount; ++i)
        indices[i] = static_cast<int>(list->IdxBuffer[cmd.IdxOffset + i] + cmd.VtxOffset);
      // ClipRect holds two corners with y down, while PushClip gets the lower left corner and a
      // size: at height 720, y from 100 to 300 becomes bottom 420, height 200.
      renderer.PushClip({x0, h - y1, x1 - x0, y1 - y0});
      renderer.DrawGeometry(static_cast<const Image*>(cmd.GetTexID()), vertices.data(),
                            static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
      renderer.PopClip();
    }
  }
}

}  // namespace engine
