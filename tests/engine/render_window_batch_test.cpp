// The window's renderer, in a hidden window (made without a display through SDL's offscreen
// driver where the machine has one): draws that share a texture and blend go to SDL as one call,
// and each lands where and in the colour it was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

#if defined(__SANITIZE_ADDRESS__)
#define WINDOW_BATCH_TEST_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WINDOW_BATCH_TEST_LSAN 1
#endif
#endif
#ifdef WINDOW_BATCH_TEST_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The GL driver behind a hidden window keeps allocations of its own past the window's close; the
// leak check would blame them on the test, so they are made with leak checking off.
struct DriverAllocationsUnchecked {
#ifdef WINDOW_BATCH_TEST_LSAN
  DriverAllocationsUnchecked() { __lsan_disable(); }
  ~DriverAllocationsUnchecked() { __lsan_enable(); }
#endif
};

std::shared_ptr<engine::Image> SolidBatchImage(engine::Color c) {
  auto image = engine::Image::Create(4, 4);
  for (uint32_t& p : image->mutablePixels()) p = engine::Image::Pack(c);
  return image;
}

bool SameColour(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

// Tests run with the dummy video driver; this one asks for the offscreen one while it runs.
struct OffscreenVideo {
  std::optional<std::string> before;
  OffscreenVideo() {
    if (const char* v = std::getenv("SDL_VIDEODRIVER")) before = v;
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  ~OffscreenVideo() {
    if (before) {
      setenv("SDL_VIDEODRIVER", before->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }
};

TEST(WindowRendererBatching, DrawsSharingTextureAndBlendGoAsOneCall) {
  [[maybe_unused]] DriverAllocationsUnchecked unchecked;
  OffscreenVideo video;
  engine::RendererOptions options;
  options.width = options.windowWidth = 200;
  options.height = options.windowHeight = 200;
  options.hidden = true;
  options.keepLastFrame = true;
  std::unique_ptr<engine::Window> window = engine::Window::Open(options);
  if (!window) GTEST_SKIP() << "no hidden window on this machine";
  engine::Renderer& r = window->renderer();
  const auto white = SolidBatchImage(engine::Color::White());
  const auto other = SolidBatchImage(engine::Color::White());

  r.BeginFrame(engine::Color::Black());
  // 40 sprites of one image in their own tints, turned and mirrored among them: one call.
  for (int i = 0; i < 40; ++i) {
    engine::TextureDraw d;
    d.image = white.get();
    d.dest = {float(i % 10) * 20 + 2, float(i / 10) * 20 + 2, 16, 16};
    d.tint = i % 2 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1};
    d.rotation = i % 3 == 0 ? 180.0f : 0.0f;
    d.flipX = i % 5 == 0;
    r.DrawTexture(d);
  }
  const int sprites = r.drawCallCount();
  r.FillRect({0, 100, 200, 40}, {0, 1, 0, 1});                       // plain: a call of its own
  r.FillRect({0, 140, 200, 10}, {0, 1, 0, 1});                       // ... joined by the next plain one
  engine::TextureDraw d;
  d.image = other.get();                                             // another texture: another call
  d.dest = {0, 160, 40, 40};
  r.DrawTexture(d);
  d.image = white.get();
  d.blend = engine::BlendMode::Additive;                             // another blend: another call
  d.dest = {100, 160, 40, 40};
  r.DrawTexture(d);
  r.EndFrame();

  EXPECT_EQ(sprites, 0);  // gathered until something else is drawn
  EXPECT_EQ(r.drawCallCount(), 4);
  EXPECT_EQ(r.textureSwitchCount(), 4);
  EXPECT_TRUE(SameColour(r.ReadPixel(10, 10), {0, 0, 1, 1}));   // sprite 0
  EXPECT_TRUE(SameColour(r.ReadPixel(30, 10), {1, 0, 0, 1}));   // sprite 1
  EXPECT_TRUE(SameColour(r.ReadPixel(190, 70), {1, 0, 0, 1}));  // sprite 39
  EXPECT_TRUE(SameColour(r.ReadPixel(19, 10), {0, 0, 0, 1}));   // between sprites
  EXPECT_TRUE(SameColour(r.ReadPixel(50, 145), {0, 1, 0, 1}));
  EXPECT_TRUE(SameColour(r.ReadPixel(20, 180), {1, 1, 1, 1}));
  EXPECT_TRUE(SameColour(r.ReadPixel(120, 180), {1, 1, 1, 1}));
}

}  // namespace
