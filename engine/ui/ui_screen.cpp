/*
 * Reads the screen's size and safe area from engine::Screen if its header exists at compile time,
 * else reports a fixed 1080 x 1920.
 */
#include "engine/ui/ui_screen.h"

#if __has_include("engine/render/screen.h")
#include "engine/render/screen.h"
#define GAME_UI_HAS_SCREEN 1
#endif

namespace engine::ui {

Vec2 UIScreen::Size() {
#ifdef GAME_UI_HAS_SCREEN
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
#else
  return {1080, 1920};
#endif
}

Rect UIScreen::SafeArea() {
#ifdef GAME_UI_HAS_SCREEN
  return Screen::safeArea();
#else
  return {0, 0, 1080, 1920};
#endif
}

}  // namespace engine::ui
