// The null back-end: keeps the bookkeeping (size, clips, draw counts) and draws nothing, so
// headless runs and tests need neither a display nor fonts.
#include <algorithm>
#include <vector>

#include "engine/console.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

// Drawing calls ignore their arguments and add one to the inherited count, so passes count
// separately: DrawWithMaterial with an image and an outline, but no mixes, adds nine (eight
// silhouettes and the base).
class NullRenderer final : public Renderer {
 public:
  // Sizes below 1 become 1, so the output is never empty.
  NullRenderer(int w, int h) : width_(std::max(1, w)), height_(std::max(1, h)) {}

  const char* Name() const override { return "null"; }
  bool HasPixels() const override { return false; }
  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }

  // Dropping the clips as well keeps a push left without its pop from narrowing the next frame.
  void BeginFrame(Color) override {
    drawCalls_ = 0;
    clips_.clear();
  }
  void EndFrame() override {}

  // Each entry is stored already intersected with the clip in force, so the top one alone is the
  // whole clip and a pop brings back the outer one without recomputing.
  void PushClip(const Rect& rect) override { clips_.push_back(IntersectRects(CurrentClip(), rect)); }
  void PopClip() override {
    // A pop on an empty stack does nothing.
    if (!clips_.empty()) clips_.pop_back();
  }
  Rect CurrentClip() const override {
    // Without a pushed clip the whole output counts as the clip.
    return clips_.empty() ? Rect{0, 0, float(width_), float(height_)} : clips_.back();
  }

  void FillRect(const Rect&, Color, BlendMode) override { ++drawCalls_; }
  void DrawRect(const Rect&, Color, float) override { ++drawCalls_; }
  void DrawLine(Vec2, Vec2, Color, float) override { ++drawCalls_; }
  void FillCircle(Vec2, float, Color, int) override { ++drawCalls_; }
  void DrawCircle(Vec2, float, Color, float, int) override { ++drawCalls_; }
  void FillPolygon(const Vec2*, int, Color) override { ++drawCalls_; }
  void DrawGeometry(const Image*, const Vertex*, int, const int*, int, BlendMode) override { ++drawCalls_; }
  void DrawTexture(const TextureDraw&) override { ++drawCalls_; }

  // Sizes are estimated from the text and style, so layout code still gets figures to work with.
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override {
    return EstimateTextSize(utf8, style);
  }
  FontMetrics GetFontMetrics(const TextStyle& style) override { return EstimateFontMetrics(style); }
  void DrawText(std::string_view, Vec2, const TextStyle&) override { ++drawCalls_; }

  bool Screenshot(const std::string& path) override {
    Console::Error("Screenshot " + path + ": the null renderer has no pixels (use the offscreen renderer)");
    return false;
  }
  // Nothing is stored, so the answer is the same at any position, even outside the output.
  Color ReadPixel(int, int) override { return Color::Clear(); }

 private:
  int width_, height_;
  std::vector<Rect> clips_;
};

}  // namespace

std::unique_ptr<Renderer> CreateNullRenderer(int width, int height) {
  return std::make_unique<NullRenderer>(width, height);
}

}  // namespace engine
