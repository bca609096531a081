/*
 * Forces graphics onto the offscreen backend, samples the colours of the drawn frame and builds
 * the path a picture is saved under.
 */
#include "support/screen_pictures.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace test_support {

std::unique_ptr<engine::Graphics> OffscreenGraphics(engine::GraphicsOptions options) {
  options.backend = engine::RenderBackend::Offscreen;
  auto graphics = std::make_unique<engine::Graphics>(options);
  // The backend in use can differ from the one asked for, so it is read back.
  if (graphics->backend() != engine::RenderBackend::Offscreen) return nullptr;
  return graphics;
}

int DistinctColours(engine::Graphics& graphics, int step) {
  std::set<uint32_t> colours;
  const int w = engine::Screen::width(), h = engine::Screen::height();
  for (int y = 0; y < h; y += step)
    for (int x = 0; x < w; x += step) {
      const engine::Color c = graphics.renderer().ReadPixel(x, y);
      // Channels of 0 to 1 become 0 to 31 and are packed into 15 bits: pure red gives 31 << 10 =
      // 31744.
      colours.insert((uint32_t(c.r * 31) << 10) | (uint32_t(c.g * 31) << 5) | uint32_t(c.b * 31));
    }
  return static_cast<int>(colours.size());
}

std::string PictureFile(const char* keepVariable, const std::string& folder, const std::string& name) {
  const char* keep = keepVariable ? std::getenv(keepVariable) : nullptr;
  const std::filesystem::path dir = keep ? std::filesystem::path(keep) : std::filesystem::path(folder);
  return (dir / (name + ".png")).string();
}

}  // namespace test_support
