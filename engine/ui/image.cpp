/*
 * Works out which part of a node's rectangle is visible and sends it to the renderer. Draw settles
 * the colour and an optional shadow; DrawAt then fits the rectangle to the sprite's aspect, has
 * BuildFillPolygon cut it into scratch_, and picks nine slices, one plain rect or texture copy, or
 * a triangle fan. Points stay in local space, y up, until NodeSpace::ToScreen turns them into
 * pixels. Between Awake and OnDestroy the image is also registered with the layout, which reads
 * the sprite's pixel size through preferredSize.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/renderer.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/nine_slice.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine::ui {
namespace {

// Radians per degree: angles are multiplied by it for cos and sin, and atan2 results divided by it
// to get degrees back.
constexpr float kDeg = 0.017453292519943295f;

// Where a ray from c at angle a (degrees) leaves the rectangle r (c inside or on its edge).
Vec2 RayToRect(Vec2 c, float a, const Rect& r) {
  const float dx = std::cos(a * kDeg), dy = std::sin(a * kDeg);
  float t = 1e30f;
  // A direction this close to an axis skips the sides it runs along. In floats cos(90 degrees) is
  // about -4e-8, not 0; for a c on the left edge that would give t = 0 and drop the point onto c
  // instead of the top edge.
  const float eps = 1e-6f;
  if (dx > eps) t = std::min(t, (r.x + r.width - c.x) / dx);
  if (dx < -eps) t = std::min(t, (r.x - c.x) / dx);
  if (dy > eps) t = std::min(t, (r.y + r.height - c.y) / dy);
  if (dy < -eps) t = std::min(t, (r.y - c.y) / dy);
  if (t > 1e29f) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

// A pie slice of the rectangle about c, from angle start sweeping `sweep` degrees (negative:
// clockwise). Output: c, then the boundary points in sweep order.
void Sector(const Rect& r, Vec2 c, float start, float sweep, std::vector<Vec2>& out) {
  out.clear();
  if (std::fabs(sweep) < 1e-4f) return;
  out.push_back(c);
  out.push_back(RayToRect(c, start, r));
  // Corners the sweep passes have to join the outline, or the line between two boundary points
  // would cut them off.
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  std::vector<std::pair<float, Vec2>> inside;
  const float dir = sweep < 0 ? -1.0f : 1.0f;
  const float span = std::fabs(sweep);
  for (const Vec2& k : corners) {
    const Vec2 d = k - c;
    if (d.SqrLength() < 1e-8f) continue;  // the corner it turns about
    float ang = std::atan2(d.y, d.x) / kDeg;
    // Degrees travelled from start in the sweep's direction, wrapped into 0..360. Sweeping
    // clockwise from 90, a corner at 45 gives (45 - 90) * -1 = 45.
    float off = std::fmod((ang - start) * dir, 360.0f);
    if (off < 0) off += 360.0f;
    // The margins drop corners that coincide with the first or last boundary point, which are
    // pushed separately. In a 100 x 100 square turning about (0, 0) from 90 by -45, the corners at
    // offsets 0 and 45 are both left out, and the result is (0, 0), (0, 100), (100, 100).
    if (off > 1e-3f && off < span - 1e-3f) inside.push_back({off, k});
  }
  // The corners were visited in a fixed order, but the outline needs them in the order the sweep
  // meets them.
  std::sort(inside.begin(), inside.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [off, k] : inside) out.push_back(k);
  out.push_back(RayToRect(c, start + sweep, r));
}

}  // namespace

Image::Image() = default;
Image::~Image() = default;

void Image::Awake() {
  // The base's Awake comes first because Register silently skips a null rt_.
  Graphic::Awake();
  Register(rt_, this);
}

void Image::OnDestroy() {
  // The layout list holds raw pointers, so the entry has to go before this object does.
  Unregister(rt_, this);
  Graphic::OnDestroy();
}

// A new sprite can change preferredSize, hence the dirty layout. The fill amount changes only what
// is drawn, so its setter marks nothing.
void Image::setSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  if (rt_) rt_->MarkLayoutDirty();
}

// NaN is caught before the clamp, since its comparisons are all false and it would pass through as
// the amount.
void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f); }

// Shortens whichever side is too long for the sprite's aspect and shares the freed space out by
// the pivot. A 200 x 100 rect with a square sprite and pivot 0.5 becomes 100 wide and moves right
// by 50. Without a sprite, or with an empty rect, it comes back unchanged.
Rect Image::FitRect(Rect r) {
  if (preserveAspect && sprite_ && r.width > 0 && r.height > 0) {
    const float sw = static_cast<float>(sprite_->desc().PixelWidth());
    const float sh = static_cast<float>(sprite_->desc().PixelHeight());
    if (sw > 0 && sh > 0) {
      const float aspect = sw / sh;
      const Vec2 piv = rectTransform()->pivot();
      if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * piv.x;
        r.width = w;
      } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * piv.y;
        r.height = h;
      }
    }
  }
  return r;
}

void Image::BuildFillPolygon(const Rect& r, std::vector<Vec2>& out) {
  out.clear();
  const float f = type == Type::Filled ? fillAmount_ : 1.0f;
  if (f <= 0) return;
  const int origin = fillOrigin;
  // Corners run bottom-left, bottom-right, top-right, top-left; DrawAt relies on points 0 and 2
  // being opposite.
  auto quad = [&](float x0, float y0, float x1, float y1) {
    out.assign({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  // A full radial fill ends here too, so it yields four plain corners rather than a sector whose
  // first and last boundary points coincide.
  if (type == Type::Simple || f >= 1) {
    quad(r.x, r.y, r.x + r.width, r.y + r.height);
    return;
  }
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // With f = 0.25 and a width of 200, origin 1 keeps the last 50 units, and any other origin
      // the first 50.
      if (origin == 1)
        quad(r.x + r.width * (1 - f), r.y, r.x + r.width, r.y + r.height);
      else
        quad(r.x, r.y, r.x + r.width * f, r.y + r.height);
      return;
    case FillMethod::Vertical:
      if (origin == 1)
        quad(r.x, r.y + r.height * (1 - f), r.x + r.width, r.y + r.height);
      else
        quad(r.x, r.y, r.x + r.width, r.y + r.height * f);
      return;
    case FillMethod::Radial90: {
      // Wraps any origin into 0..3, negative ones included: -1 becomes 3.
      const int k = ((origin % 4) + 4) % 4;
      const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
      // Each origin step turns the quarter by -90 degrees so that it keeps facing into the
      // rectangle: top-left (k = 1) covers -90..0. A clockwise fill starts at the other end of the
      // same quarter and sweeps back.
      const float ccwStart = -90.0f * k;
      const float start = fillClockwise ? ccwStart + 90.0f : ccwStart;
      Sector(r, corners[k], start, (fillClockwise ? -90.0f : 90.0f) * f, out);
      return;
    }
    case FillMethod::Radial180: {
      const int k = ((origin % 4) + 4) % 4;
      const Vec2 mids[4] = {{r.x + r.width * 0.5f, r.y},
                            {r.x, r.y + r.height * 0.5f},
                            {r.x + r.width * 0.5f, r.y + r.height},
                            {r.x + r.width, r.y + r.height * 0.5f}};
      const float ccwStart = -90.0f * k;
      const float start = fillClockwise ? ccwStart + 180.0f : ccwStart;
      Sector(r, mids[k], start, (fillClockwise ? -180.0f : 180.0f) * f, out);
      return;
    }
    case FillMethod::Radial360: {
      const int k = ((origin % 4) + 4) % 4;
      // Origin 0 starts straight down at -90 degrees, origin 1 to the right at 0. A clockwise
      // quarter from the bottom therefore covers the lower left.
      const float start = -90.0f + 90.0f * k;
      Sector(r, r.Center(), start, (fillClockwise ? -360.0f : 360.0f) * f, out);
      return;
    }
  }
}

float Image::preferredSize(int axis) {
  if (sprite_) return static_cast<float>(axis == 0 ? sprite_->desc().PixelWidth() : sprite_->desc().PixelHeight());
  return -1;
}

void Image::SetNativeSize() {
  // Without a sprite the anchors are left alone as well as the size.
  if (!sprite_) return;
  RectTransform* rt = rectTransform();
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta({static_cast<float>(sprite_->desc().PixelWidth()), static_cast<float>(sprite_->desc().PixelHeight())});
}

void Image::Draw(Renderer& renderer, const UIDrawContext& ctx) {
  const Color c = DrawColor(ctx);
  // A fully transparent image also skips its shadow.
  if (c.a <= 0) return;
  if (const Shadow* shadow = gameObject()->GetComponent<Shadow>(); shadow && shadow->enabled()) {
    Color sc = shadow->effectColor;
    // The shadow fades with the image: 0.5 under an image at 0.5 is drawn at 0.25. It goes first
    // so the image covers it.
    sc.a *= c.a;
    // Canvas units are y up, the screen's pixels y down.
    const Vec2 offset{shadow->effectDistance.x * ctx.scale, -shadow->effectDistance.y * ctx.scale};
    if (sc.a > 0) DrawAt(renderer, ctx, sc, offset, nullptr);
  }
  DrawAt(renderer, ctx, c, {0, 0}, material.get());
}

void Image::DrawAt(Renderer& renderer, const UIDrawContext& ctx, Color c, Vec2 offset, const Material* mat) {
  RectTransform* rt = rectTransform();
  const NodeSpace space = ctx.space ? *ctx.space : NodeSpace::Of(rt->transform());
  const Rect r = FitRect(ctx.space ? rt->currentRect() : rt->rect());
  BuildFillPolygon(r, scratch_);
  if (scratch_.size() < 3) return;
  // Four points alone do not prove a whole rectangle: a partial horizontal fill has four as well,
  // and copying the full texture into it would squeeze the picture.
  const bool whole = scratch_.size() == 4 && space.rotation == 0 && (type == Type::Simple || fillAmount_ >= 1);
  // A rounded picture drawn whole goes in nine slices: its corners keep their size and shape.
  if (whole && sprite_ && !mat && !preserveAspect && RoundedCornerShare(sprite_->desc()) > 0) {
    const Vec2 a = space.ToScreen(scratch_[0]) + offset;
    const Vec2 b = space.ToScreen(scratch_[2]) + offset;
    DrawNineSlice(renderer, *sprite_, {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, c);
    return;
  }
  const engine::Image* texture = sprite_ ? sprite_->image().get() : nullptr;
  // A whole, unrotated rectangle is one filled rect, or one texture copy (SDL's software triangles
  // tear on large textured quads); everything else goes through triangles with texture
  // coordinates taken from the draw rectangle.
  if (whole) {
    // Point 0 is bottom-left in local space but has the larger y on screen, so the minimum and the
    // absolute differences rebuild a rect with positive sides.
    const Vec2 a = space.ToScreen(scratch_[0]) + offset;
    const Vec2 b = space.ToScreen(scratch_[2]) + offset;
    const Rect dest{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!texture) {
      renderer.FillRect(dest, c);
    } else {
      TextureDraw draw;
      draw.image = texture;
      draw.dest = dest;
      draw.tint = c;
      if (mat) DrawWithMaterial(renderer, draw, mat);
      else renderer.DrawTexture(draw);
    }
    return;
  }
  Vertex verts[16];
  // A fan over 16 points has 14 triangles. Sector gives at most 7 points: the centre, two boundary
  // points and four corners.
  int indices[3 * 14];
  const int n = std::min<int>(static_cast<int>(scratch_.size()), 16);
  for (int i = 0; i < n; ++i) {
    const Vec2 p = scratch_[i];
    verts[i].position = space.ToScreen(p) + offset;
    verts[i].color = c;
    // Texture rows run downwards while local y runs up, so v is flipped: the top edge gets 0. A
    // side of zero length gets 0 instead of a division by zero.
    verts[i].uv = {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? 1 - (p.y - r.y) / r.height : 0};
  }
  int k = 0;
  // The fan turns about point 0, which for radial fills is the centre. That keeps the triangles
  // right even when a sweep beyond 180 degrees makes the outline concave there.
  for (int i = 1; i + 1 < n; ++i) {
    indices[k++] = 0;
    indices[k++] = i;
    indices[k++] = i + 1;
  }
  renderer.DrawGeometry(texture, verts, n, indices, k);
}

void Image::Deserialize(const nlohmann::json& d) {
  Graphic::Deserialize(d);
  if (auto it = d.find("sprite"); it != d.end()) sprite_ = Sprite::FromJson(*it);
  const std::string t = ReadString(d, "imageType", "");
  if (t == "Simple")
    type = Type::Simple;
  else if (t == "Filled")
    type = Type::Filled;
  else if (!t.empty())
    Console::Error("UI template: unknown imageType '" + t + "'");
  const std::string m = ReadString(d, "fillMethod", "");
  // The index found is cast to FillMethod, so the names must stay in the order of that enum.
  static const char* const kMethods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
  if (!m.empty()) {
    auto it = std::find_if(std::begin(kMethods), std::end(kMethods), [&](const char* n) { return m == n; });
    if (it == std::end(kMethods))
      Console::Error("UI template: unknown fillMethod '" + m + "'");
    else
      fillMethod = static_cast<FillMethod>(it - std::begin(kMethods));
  }
  fillOrigin = ReadInt(d, "fillOrigin", fillOrigin);
  fillClockwise = ReadBool(d, "fillClockwise", fillClockwise);
  preserveAspect = ReadBool(d, "preserveAspect", preserveAspect);
  // Goes through the setter so template values are clamped too.
  setFillAmount(ReadFloat(d, "fillAmount", fillAmount_));
}

}  // namespace engine::ui
