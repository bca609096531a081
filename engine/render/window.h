#pragma once
// The game's window: an SDL window with its renderer drawing at the screen's logical size
// (letterboxed when the window's shape differs), and the event pump that feeds engine::Input.
//
// Pointers: the mouse is pointer 0, touch fingers are 1 and up (the lowest free id per finger).
// Positions are converted to the logical screen with the origin at the lower left.
#include <functional>
#include <map>
#include <memory>

#include "engine/render/renderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlRenderer;

class Window {
 public:
  // Opens the window; null when there is no real display (no video driver, or a dummy/offscreen one)
  // and it is not hidden.
  static std::unique_ptr<Window> Open(const RendererOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Renderer& renderer();
  SDL_Window* sdl() const { return window_; }

  // Reads every pending SDL event: input goes to engine::Input, closing sets closeRequested().
  void PumpEvents();
  bool closeRequested() const { return closeRequested_; }

  // Sees every event first (the debug GUI); returns true when the event is its own and the game
  // should not get it.
  using EventObserver = std::function<bool(const SDL_Event&)>;
  void SetEventObserver(EventObserver observer) { observer_ = std::move(observer); }

  // Converts a point in window pixels (origin top left) to the logical screen (origin lower left).
  Vec2 WindowToScreen(float x, float y) const;

 private:
  Window() = default;
  void Handle(const SDL_Event& e);
  int PointerForFinger(long long fingerId, bool create);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  int logicalWidth_ = 0, logicalHeight_ = 0;
  bool closeRequested_ = false;
  bool videoStarted_ = false;
  std::map<long long, int> fingers_;  // SDL finger id -> pointer id
  EventObserver observer_;
};

}  // namespace engine
