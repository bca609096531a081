/*
 * Turns SVG files of the asset root into images and maps icon names to their paths. RasterizeSvg
 * reads the text through Resources, has SDL_image draw it from memory at the clamped size, and
 * converts the surface to an Image; a failure on the way is logged and gives null.
 */
#include "engine/render/svg_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/console.h"
#include "engine/render/image.h"
#include "engine/render/image_decoder.h"
#include "engine/resources.h"

namespace engine {

std::shared_ptr<Image> RasterizeSvg(std::string_view resourcePath, int width, int height) {
  const std::string path(resourcePath);
  const auto text = Resources::ReadText(path);
  if (!text) {
    Console::Error("Icon: no picture at " + path);
    return nullptr;
  }
  // The game's icons are a few kilobytes of paths; a file far past that would take the rasterizer
  // minutes, so it is refused before it is drawn.
  constexpr size_t kMaxSvgBytes = 256 * 1024;
  if (text->size() > kMaxSvgBytes) {
    Console::Error("Icon: " + path + " is " + std::to_string(text->size()) + " bytes, more than an icon may be (" +
                   std::to_string(kMaxSvgBytes) + ")");
    return nullptr;
  }
  width = std::clamp(width, 1, 2048);
  height = std::clamp(height, 1, 2048);
  // The stream reads straight from text without copying it, so text must outlive rw. The size
  // limit above keeps the cast to int in range.
  SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  if (rw) SDL_RWclose(rw);
  if (!raw) {
    Console::Error("Icon: " + path + " is not a picture: " + IMG_GetError());
    return nullptr;
  }
  std::string error;
  auto image = ImageFromSurface(raw, error);
  if (!image) Console::Error("Icon: " + path + ": " + error);
  return image;
}

std::string IconPath(std::string_view icon) { return "icons/" + std::string(icon) + ".svg"; }

bool IconExists(std::string_view icon) {
  if (icon.empty()) return false;
  const std::string path = IconPath(icon);
  // CheckPath goes first because Exists logs refused paths; this way a bad name is just false,
  // with no error.
  return Resources::CheckPath(path).empty() && Resources::Exists(path);
}

}  // namespace engine
