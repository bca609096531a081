// The window's renderer, in a hidden window (made without a display through SDL's offscreen
// driver where the machine has one): draws that share a blend go to SDL as one call, whatever their
// pictures (small pictures share texture pages) and plain shapes among them, and each lands where
// and in the colour it was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/resources.h"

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

std::unique_ptr<engine::Window> OpenHiddenBatchWindow(int width, int height) {
  engine::RendererOptions options;
  options.width = options.windowWidth = width;
  options.height = options.windowHeight = height;
  options.hidden = true;
  options.keepLastFrame = true;
  return engine::Window::Open(options);
}

TEST(WindowRendererBatching, DrawsSharingABlendGoAsOneCall) {
  [[maybe_unused]] DriverAllocationsUnchecked unchecked;
  OffscreenVideo video;
  std::unique_ptr<engine::Window> window = OpenHiddenBatchWindow(200, 200);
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
  r.FillRect({0, 100, 200, 40}, {0, 1, 0, 1});                       // plain shapes join the sprites
  r.FillRect({0, 140, 200, 10}, {0, 1, 0, 1});
  engine::TextureDraw d;
  d.image = other.get();                                             // another picture joins too
  d.dest = {0, 160, 40, 40};
  r.DrawTexture(d);
  d.image = white.get();
  d.blend = engine::BlendMode::Additive;                             // another blend: another call
  d.dest = {100, 160, 40, 40};
  r.DrawTexture(d);
  r.EndFrame();

  EXPECT_EQ(sprites, 0);  // gathered until something else is drawn
  EXPECT_EQ(r.drawCallCount(), 2);
  EXPECT_EQ(r.textureSwitchCount(), 1);  // both calls draw from the one page
  EXPECT_TRUE(SameColour(r.ReadPixel(10, 10), {0, 0, 1, 1}));   // sprite 0
  EXPECT_TRUE(SameColour(r.ReadPixel(30, 10), {1, 0, 0, 1}));   // sprite 1
  EXPECT_TRUE(SameColour(r.ReadPixel(190, 70), {1, 0, 0, 1}));  // sprite 39
  EXPECT_TRUE(SameColour(r.ReadPixel(19, 10), {0, 0, 0, 1}));   // between sprites
  EXPECT_TRUE(SameColour(r.ReadPixel(50, 145), {0, 1, 0, 1}));
  EXPECT_TRUE(SameColour(r.ReadPixel(20, 180), {1, 1, 1, 1}));
  EXPECT_TRUE(SameColour(r.ReadPixel(120, 180), {1, 1, 1, 1}));
}

// The body picture of a monster template of the game (its first SpriteRenderer's description).
std::shared_ptr<engine::Sprite> MonsterBodyPicture(const std::string& name) {
  const auto doc = engine::Resources::LoadJson("Monsters/" + name);
  if (!doc) return nullptr;
  std::shared_ptr<engine::Sprite> found;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
    if (found) return;
    if (j.is_object()) {
      if (j.value("type", std::string()) == "SpriteRenderer" && j.contains("sprite")) {
        found = std::make_shared<engine::Sprite>(engine::SpriteDesc::FromJson(j["sprite"]));
        return;
      }
      for (const auto& [key, value] : j.items()) walk(value);
    } else if (j.is_array()) {
      for (const auto& value : j) walk(value);
    }
  };
  walk(*doc);
  return found;
}

// A crowd as the world draws it: monsters of several kinds interleaved (sorted by their height on
// the map, not by kind), some flashing white from a hit, with damage numbers over them, is one
// call; each monster's picture lands whole, in its own colours.
TEST(WindowRendererBatching, InterleavedMonsterKindsAndTheirNumbersGoAsOneCall) {
  [[maybe_unused]] DriverAllocationsUnchecked unchecked;
  OffscreenVideo video;
  std::unique_ptr<engine::Window> window = OpenHiddenBatchWindow(480, 320);
  if (!window) GTEST_SKIP() << "no hidden window on this machine";
  engine::Renderer& r = window->renderer();
  std::vector<std::shared_ptr<engine::Sprite>> kinds;
  for (const char* name : {"SlimeNormal", "BatNormal", "BeetleNormal", "BatShooter", "BeetleTough"})
    if (auto picture = MonsterBodyPicture(name)) kinds.push_back(picture);
  ASSERT_EQ(kinds.size(), 5u);

  // Each at its picture's own size, so that a drawn pixel is a pixel of the picture.
  auto place = [&](int i) {
    const engine::Image& picture = *kinds[static_cast<size_t>(i) % kinds.size()]->image();
    return engine::Rect{float(i % 8) * 60 + 2, float(i / 8) * 60 + 2, float(picture.width()), float(picture.height())};
  };
  for (int frame = 0; frame < 2; ++frame) {  // the second frame draws from what the first placed
    r.BeginFrame(engine::Color::Black());
    for (int i = 0; i < 40; ++i) {
      engine::TextureDraw d;
      d.image = kinds[static_cast<size_t>(i) % kinds.size()]->image().get();
      d.dest = place(i);
      if (i >= 24) d.flipX = i % 2 == 0;
      r.DrawTexture(d);
      if (i % 7 == 3) {  // a hit: the picture's shape in white over it
        d.silhouette = true;
        d.tint = {1, 1, 1, 0.5f};
        r.DrawTexture(d);
      }
      if (i % 5 == 0) r.DrawText(std::to_string(100 + i), {d.dest.x, d.dest.y + 40}, {});
    }
    r.EndFrame();
    EXPECT_EQ(r.drawCallCount(), 1) << "frame " << frame;
  }
  // Each kind's picture where it was drawn: the centre pixel of an unflipped, unflashed one is the
  // picture's own centre pixel.
  for (int i : {0, 1, 2, 4, 8}) {
    const engine::Image& picture = *kinds[static_cast<size_t>(i) % kinds.size()]->image();
    const int column = picture.width() / 2, fromBottom = picture.height() / 2;
    const engine::Color expected = picture.GetColor(column, picture.height() - 1 - fromBottom);
    const engine::Rect at = place(i);
    const engine::Color drawn = r.ReadPixel(int(at.x) + column, int(at.y) + fromBottom);
    EXPECT_TRUE(SameColour(drawn, {expected.r * expected.a, expected.g * expected.a, expected.b * expected.a, 1}))
        << "monster " << i << ": " << drawn.r << "," << drawn.g << "," << drawn.b;
  }
}

// Pictures side by side on a page keep to their own pixels: drawn large (filtered), a picture's edge
// shows its own colour, never its neighbour's.
TEST(WindowRendererBatching, APictureOnASharedPageDoesNotBleedIntoItsNeighbours) {
  [[maybe_unused]] DriverAllocationsUnchecked unchecked;
  OffscreenVideo video;
  std::unique_ptr<engine::Window> window = OpenHiddenBatchWindow(200, 200);
  if (!window) GTEST_SKIP() << "no hidden window on this machine";
  engine::Renderer& r = window->renderer();
  const auto red = SolidBatchImage({1, 0, 0, 1});
  const auto green = SolidBatchImage({0, 1, 0, 1});
  const auto blue = SolidBatchImage({0, 0, 1, 1});
  r.BeginFrame(engine::Color::Black());
  for (const auto* image : {red.get(), green.get(), blue.get()}) {  // placed in a row on the page
    engine::TextureDraw d;
    d.image = image;
    d.dest = {-100, -100, 4, 4};  // off the frame: only their places are made
    r.DrawTexture(d);
  }
  engine::TextureDraw d;
  d.image = green.get();
  d.dest = {20, 20, 160, 160};  // 40 times its size
  r.DrawTexture(d);
  r.EndFrame();
  for (auto [x, y] : {std::pair{20, 100}, {179, 100}, {100, 20}, {100, 179}, {21, 21}, {178, 178}})
    EXPECT_TRUE(SameColour(r.ReadPixel(x, y), {0, 1, 0, 1})) << "at " << x << "," << y;
  auto* sdl = dynamic_cast<engine::SdlRenderer*>(&r);
  ASSERT_NE(sdl, nullptr);
  EXPECT_EQ(sdl->atlasPageCount(), 1u);
}

}  // namespace
