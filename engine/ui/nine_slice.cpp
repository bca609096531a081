#include "engine/ui/nine_slice.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine::ui {

float RoundedCornerShare(const SpriteDesc& desc) {
  switch (desc.shape) {
    case SpriteShape::Capsule: return 0.5f;
    case SpriteShape::Box: return std::clamp(desc.cornerRadius, 0.0f, 0.5f);
    default: return 0;
  }
}

namespace {

// A corner size in texels for `pixels` on screen: whole pixels up to 16, then steps of a sixteenth,
// at most 512 (a picture of about 1 k a side).
float NineSliceTexels(float pixels) {
  if (pixels <= 16) return std::max(1.0f, std::round(pixels));
  const float step = std::exp2(std::floor(std::log2(pixels))) / 16;
  return std::min(512.0f, std::round(pixels / step) * step);
}

}  // namespace

SpriteDesc NineSliceSource(const SpriteDesc& rounded, float shorterSide, NineSliceBorders& border) {
  const float share = RoundedCornerShare(rounded);
  const float pictureSide = static_cast<float>(std::min(rounded.PixelWidth(), rounded.PixelHeight()));
  // The outline as thick as the stretched picture drew it, in screen pixels.
  const float outline = pictureSide > 0 ? rounded.outline * shorterSide / pictureSide : 0;
  const float radius = std::max(share * shorterSide, 0.5f);
  border.screen = std::max(radius, outline > 0 ? outline + 1 : 0.0f);
  const int edge = static_cast<int>(NineSliceTexels(border.screen));
  const float texelsPerPixel = static_cast<float>(edge) / border.screen;
  border.texels = static_cast<float>(edge);
  SpriteDesc d;
  d.shape = SpriteShape::Box;
  d.pixelsPerUnit = 1;
  // Two texels of flat centre between the borders: the edges and centre stretch from them.
  const float side = static_cast<float>(2 * edge + 2);
  d.size = {side, side};
  d.cornerRadius = radius * texelsPerPixel / side;
  d.color = rounded.color;
  d.outline = std::round(outline * texelsPerPixel * 4) / 4;
  d.outlineColor = rounded.outlineColor;
  return d;
}

void BuildNineSlice(const Rect& dest, float border, float uvBorder, Color color, NineSliceMesh& out) {
  // Corners shrink (keeping their shape) when the rectangle is smaller than two of them.
  const float b = std::max(0.0f, std::min({border, std::fabs(dest.width) * 0.5f, std::fabs(dest.height) * 0.5f}));
  const float x0 = std::min(dest.x, dest.x + dest.width), x3 = std::max(dest.x, dest.x + dest.width);
  const float y0 = std::min(dest.y, dest.y + dest.height), y3 = std::max(dest.y, dest.y + dest.height);
  const float xs[4] = {x0, x0 + b, x3 - b, x3};
  const float ys[4] = {y0, y0 + b, y3 - b, y3};
  const float ub = std::clamp(uvBorder, 0.0f, 0.5f);
  const float us[4] = {0, ub, 1 - ub, 1};
  // Texture rows count from the top, screen rows from the bottom.
  const float vs[4] = {1, 1 - ub, ub, 0};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      Vertex& v = out.vertices[row * 4 + col];
      v.position = {xs[col], ys[row]};
      v.color = color;
      v.uv = {us[col], vs[row]};
    }
  int k = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int a = row * 4 + col;
      for (int i : {a, a + 1, a + 5, a, a + 5, a + 4}) out.indices[k++] = i;
    }
}

bool DrawNineSlice(Renderer& renderer, const Sprite& rounded, const Rect& dest, Color color) {
  if (RoundedCornerShare(rounded.desc()) <= 0) return false;
  const float shorter = std::min(std::fabs(dest.width), std::fabs(dest.height));
  if (shorter <= 0) return true;
  NineSliceBorders border;
  const SpriteDesc source = NineSliceSource(rounded.desc(), shorter, border);
  NineSliceMesh mesh;
  BuildNineSlice(dest, border.screen, border.texels / source.size.x, color, mesh);
  // With no pixels to draw (the null renderer) no picture is made; the draw is still counted.
  const engine::Image* texture = nullptr;
  std::shared_ptr<Sprite> slices;
  if (renderer.HasPixels()) {
    if (Graphics* g = Graphics::Get()) slices = g->sprites().Get(source);
    else slices = std::make_shared<Sprite>(source);
    texture = slices->image().get();
    if (!texture) return true;
  }
  renderer.DrawGeometry(texture, mesh.vertices, 16, mesh.indices, 54);
  return true;
}

}  // namespace engine::ui
