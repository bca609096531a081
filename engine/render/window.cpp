/*
 * Opens the SDL window with its renderer and translates SDL events into engine input. Open builds
 * the Window step by step and gives up with null when a step fails, leaving the cleanup to the
 * destructor. PumpEvents offers each event to the observer first and passes the rest to Handle.
 * Handle injects pointers, keys, text and focus changes into Input, and keeps the finger table
 * that gives touches their pointer ids.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/console.h"
#include "engine/input.h"
#include "engine/render/sdl_renderer.h"

namespace engine {
namespace {

// Scancodes name physical positions, so W, A, S and D stay in the same place on other keyboard
// layouts. Keys that map to Other are dropped by Handle.
Key KeyFor(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_GRAVE: return Key::Backquote;
    case SDL_SCANCODE_F1: return Key::F1;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    default: return Key::Other;
  }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const RendererOptions& options) {
  // A hidden window needs no display: without one, SDL's offscreen driver gives it an OpenGL context.
  if (options.hidden && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Console::Info(std::string("Window: no video: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  // Set as soon as video is running: from here each early return destroys w, and the destructor
  // then shuts the subsystem down again.
  w->videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL can start without a real display. The dummy driver is refused even for a hidden window,
  // the offscreen one just for a visible window.
  if (!driver || std::strcmp(driver, "dummy") == 0 || (std::strcmp(driver, "offscreen") == 0 && !options.hidden)) {
    Console::Info(std::string("Window: no display (video driver ") + (driver ? driver : "none") + ")");
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it has to be set before then.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.windowWidth, options.windowHeight,
                                options.hidden ? SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL : SDL_WINDOW_RESIZABLE);
  if (!w->window_) {
    Console::Error(std::string("Window: cannot open: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to software drawing when no accelerated renderer can be had.
  if (!r) r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Console::Error(std::string("Window: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  // SDL now scales drawing from the logical size to the window and reports mouse positions in
  // logical units, which Handle depends on.
  SDL_RenderSetLogicalSize(r, options.width, options.height);
  w->logicalWidth_ = options.width;
  w->logicalHeight_ = options.height;
  w->renderer_ = std::make_unique<SdlRenderer>(r, nullptr, options.width, options.height, "window",
                                               options.keepLastFrame);
  // A hidden window's frames are never shown: the offscreen driver's buffer swap does nothing, and
  // the GL driver would go on queueing every frame's work (and its memory) unfinished. Each frame
  // is sent on to the driver at its end, as a shown window's swap does.
  SDL_RendererInfo info;
  // Comparing six characters also matches the OpenGL ES renderers, whose names start the same way.
  // The function is looked up after the renderer exists, because that is what creates the GL
  // context.
  if (options.hidden && SDL_GetRendererInfo(r, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0)
    w->renderer_->SetFrameEnd(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush")));
  // Needed for the SDL_TEXTINPUT events that Handle passes on.
  SDL_StartTextInput();
  return w;
}

Window::~Window() {
  // The renderer was made for this window, so it goes first, then the window, then the video
  // subsystem. The checks let a half-opened Window be destroyed too.
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer& Window::renderer() { return *renderer_; }

Vec2 Window::WindowToScreen(float x, float y) const {
  float lx = x, ly = y;
  if (renderer_) SDL_RenderWindowToLogical(renderer_->sdl(), static_cast<int>(x), static_cast<int>(y), &lx, &ly);
  // SDL counts y from the top: with a logical height of 720, y 20 becomes 700.
  return {lx, logicalHeight_ - ly};
}

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // An event the observer claims skips Handle entirely; that holds for SDL_QUIT too, which then
    // does not set closeRequested_.
    if (observer_ && observer_(e)) continue;
    Handle(e);
  }
}

int Window::PointerForFinger(long long fingerId, bool create) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  // Moves and releases of a finger whose press was not recorded end here, and Handle ignores them.
  if (!create) return -1;
  int id = 1;
  // Takes the lowest free id, starting at 1 because 0 is the mouse. With 1 and 3 in use, a new
  // finger gets 2.
  for (;; ++id) {
    bool used = false;
    for (auto& [f, p] : fingers_) used = used || p == id;
    if (!used) break;
  }
  fingers_[fingerId] = id;
  return id;
}

void Window::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Inject({InputEvent::Type::FocusLost, 0, {}, Key::Other, {}});
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Input::Inject({InputEvent::Type::FocusGained, 0, {}, Key::Other, {}});
      break;
    // The mouse; touches also arrive as synthetic mouse events, which are skipped.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        Input::InjectPointerDown(0, {float(e.button.x), float(logicalHeight_ - e.button.y)});
      else
        Input::InjectPointerUp(0, {float(e.button.x), float(logicalHeight_ - e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // x and y are already in logical units, so flipping y is all that remains.
      Input::InjectPointerMove(0, {float(e.motion.x), float(logicalHeight_ - e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      const Vec2 pos = WindowToScreen(e.tfinger.x * ww, e.tfinger.y * wh);
      // Only a press may create an id, so a touch keeps the same one from press to release.
      const int id = PointerForFinger(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        Input::InjectPointerDown(id, pos);
      } else if (e.type == SDL_FINGERMOTION) {
        Input::InjectPointerMove(id, pos);
      } else {
        Input::InjectPointerUp(id, pos);
        // Frees the id for the next finger, after the release has been sent with it.
        fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key gives a single press; repeats are ignored.
      if (e.key.repeat) break;
      const Key k = KeyFor(e.key.keysym.scancode);
      if (k != Key::Other) Input::InjectKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT: Input::Inject({InputEvent::Type::Text, 0, {}, Key::Other, e.text.text}); break;
    default: break;
  }
}

}  // namespace engine
