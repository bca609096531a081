#pragma once
// Nine slices: a rounded picture (a box with rounded corners, a capsule) drawn at any size with its
// four corners at a fixed size, its edges stretched along one axis and its centre along both, so a
// panel, pill or bubble keeps round, anti-aliased corners and straight edges however it is sized.
//
// The corner's radius on screen is the picture's own share of the shorter side (a box's
// `cornerRadius`, a capsule's half) of the rectangle drawn, so a pill stays a pill. The slices are
// cut from a small picture generated at that radius in screen pixels (rounded to a few steps, so a
// panel that grows in a tween makes a handful of pictures, not one a frame), so the corners are drawn
// about one texel to one pixel: their one pixel of anti-aliasing stays one pixel at every scale.
#include <memory>

#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {
class Sprite;
struct SpriteDesc;
}  // namespace engine

namespace engine::ui {

// The share of the shorter side a picture's corners take (0..0.5), or 0 when it has no rounded
// corners to keep (any other shape, or a box with square corners).
float RoundedCornerShare(const SpriteDesc& desc);

// The picture the slices of `rounded` are cut from for a rectangle of `shorterSide` screen pixels:
// a square box of the same colours whose corners have that rectangle's radius in pixels and whose
// outline is the picture's scaled as it would be when stretched. The corner's size on screen (pixels)
// and in the picture (texels, within a sixteenth of it) are written to the borders.
struct NineSliceBorders {
  float screen = 0;
  float texels = 0;
};
SpriteDesc NineSliceSource(const SpriteDesc& rounded, float shorterSide, NineSliceBorders& border);

// The 16 corners and 54 indices of the nine quads covering `dest` (screen pixels, lower-left
// origin) with corners `border` pixels wide, cut from a square picture whose border is `uvBorder`
// of its side (0..0.5). A rectangle narrower than two borders shrinks its corners to fit.
struct NineSliceMesh {
  Vertex vertices[16];
  int indices[54];
};
void BuildNineSlice(const Rect& dest, float border, float uvBorder, Color color, NineSliceMesh& out);

// Draws `rounded` in nine slices over `dest` in `color`; false (nothing drawn) when the picture has
// no rounded corners. The slice picture comes from the graphics context's sprite cache.
bool DrawNineSlice(Renderer& renderer, const Sprite& rounded, const Rect& dest, Color color);

}  // namespace engine::ui
