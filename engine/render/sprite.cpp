/*
 * Turns JSON descriptions of shapes into SpriteDesc values, and those into pixels. A description
 * is parsed and repaired first, and a group's size and pivot are worked out from its parts at that
 * point. The factory then finds or makes a Sprite under the description's text key, and the pixels
 * follow when image() is first called, through Generate. Plain shapes are shaded pixel by pixel
 * from a signed distance or a formula, icons come from a rasterized SVG, and groups composite
 * their parts. Distances and shading count y upwards from the lower left, while image rows run
 * from the top down, so the drawing loops flip y.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/json_fields.h"
#include "engine/render/svg_image.h"

namespace engine {
namespace {

struct ShapeName {
  const char* name;
  SpriteShape shape;
};
// Image has no entry here, so a description cannot ask for it by name, and NameOf falls through to
// "image" for it. A new shape needs a row here to be readable from JSON and to get its own name in
// the cache key.
constexpr ShapeName kShapes[] = {
    {"circle", SpriteShape::Circle}, {"box", SpriteShape::Box},         {"capsule", SpriteShape::Capsule},
    {"polygon", SpriteShape::Polygon}, {"ring", SpriteShape::Ring},     {"glow", SpriteShape::Glow},
    {"gradient", SpriteShape::Gradient}, {"checker", SpriteShape::Checker}, {"icon", SpriteShape::Icon},
    {"group", SpriteShape::Group}};

const char* NameOf(SpriteShape s) {
  for (auto& n : kShapes)
    if (n.shape == s) return n.name;
  return "image";
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance in pixels from p to the shape's edge (negative inside); w, h the image size.
float ShapeDistance(const SpriteDesc& d, float px, float py, float w, float h) {
  const float cx = w * 0.5f, cy = h * 0.5f;
  const float x = px - cx, y = py - cy;
  switch (d.shape) {
    case SpriteShape::Circle:
    case SpriteShape::Ring: {
      // An ellipse when the size is not square: distance scaled by the shorter radius.
      const float rx = cx, ry = cy, r = std::min(rx, ry);
      // k is 0 at the centre and 1 on the edge. Scaling by the shorter radius is exact for a
      // circle and approximate for an ellipse: in a 200 by 100 image, a point 50 right of the
      // centre has k = 0.5 and distance -25.
      const float k = std::sqrt((x / rx) * (x / rx) + (y / ry) * (y / ry));
      const float dist = (k - 1) * r;
      if (d.shape == SpriteShape::Circle) return dist;
      // The ring's band lies inside the outer edge and is at least one pixel wide. With r = 32 and
      // thickness 0.25, t is 8: distances 0 and -8 both map to 0, the two edges, and -4 maps to
      // -4, the middle of the band.
      const float t = std::max(1.0f, Clamp01(d.thickness) * r);
      return std::fabs(dist + t * 0.5f) - t * 0.5f;
    }
    case SpriteShape::Box: {
      // Doubling, clamping and halving limits the radius to half the shorter side. A cornerRadius
      // of 0.25 on a 100 by 60 image gives 15 pixels.
      const float rad = Clamp01(d.cornerRadius * 2) * 0.5f * std::min(w, h);
      const float qx = std::fabs(x) - (cx - rad), qy = std::fabs(y) - (cy - rad);
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      // The first term measures points beyond the inner box, which is shrunk by rad, and the
      // second those within it. Subtracting rad moves the edge back out, which rounds the corners.
      return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
    }
    case SpriteShape::Capsule: {
      // A segment along the longer side, radius half the shorter side.
      const float r = std::min(cx, cy);
      const bool horizontal = w >= h;
      const float half = (horizontal ? cx : cy) - r;
      const float along = horizontal ? x : y, across = horizontal ? y : x;
      // The nearest point on the middle segment. For 100 by 40 pixels r is 20 and half is 30; for
      // a square half is 0 and the capsule becomes a circle.
      const float a = std::clamp(along, -half, half);
      return std::sqrt((along - a) * (along - a) + across * across) - r;
    }
    case SpriteShape::Polygon: {
      const auto& pts = d.points;
      // Too few corners enclose nothing: a distance of 1 gives zero coverage in ShadeAt, so no
      // pixel shows.
      if (pts.size() < 3) return 1;
      float best = 1e9f;
      bool inside = false;
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const float ax = pts[j].x * w, ay = pts[j].y * h, bx = pts[i].x * w, by = pts[i].y * h;
        const float ex = bx - ax, ey = by - ay;
        const float len2 = ex * ex + ey * ey;
        // Two equal corners in a row make an edge of no length; t = 0 then measures to the corner
        // itself instead of dividing by zero.
        const float t = len2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0f, 1.0f) : 0;
        const float dx = x - (ax + ex * t), dy = y - (ay + ey * t);
        best = std::min(best, dx * dx + dy * dy);
        // Even-odd test: each edge crossed by a ray towards +x flips the state. The first
        // condition holds only when the ends lie on different sides of y, so ey is not zero in the
        // division, and a corner exactly at the height of y is not counted twice.
        if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
      }
      return inside ? -std::sqrt(best) : std::sqrt(best);
    }
    // Shapes without an edge of their own count as inside everywhere, so they fill the image.
    default: return -1;
  }
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The lower-left corner of a part's image in world units from the group's origin.
Vec2 PartCorner(const SpriteDesc& p) {
  return {p.offset.x - p.pivot.x * p.PixelWidth() / p.pixelsPerUnit,
          p.offset.y - p.pivot.y * p.PixelHeight() / p.pixelsPerUnit};
}

// A group's frame: the whole pixels that hold every part, placed so that the largest part's pixels
// fall on the group's own (it is drawn exactly as alone), and the pivot at the origin.
void FitGroup(SpriteDesc& d) {
  // Example at 64 pixels per unit: a 1 by 1 part at offset 0 and a 0.5 by 0.5 part at offset
  // (0.75, 0), both with centred pivots. The first spans x 0..64 and the second 64..96, so the
  // frame is 96 by 64 pixels, the size 1.5 by 1 and the pivot (1/3, 0.5). The parts must not be
  // empty and must have a positive pixelsPerUnit.
  const float ppu = d.pixelsPerUnit;
  const SpriteDesc* largest = &d.parts.front();
  for (const SpriteDesc& p : d.parts)
    if (p.size.x * p.size.y > largest->size.x * largest->size.y) largest = &p;
  const Vec2 first = PartCorner(*largest);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // in group pixels from the first part's corner
  // Bounds start from the first part and not from zero, since the largest part need not come first
  // in the list.
  bool any = false;
  for (const SpriteDesc& p : d.parts) {
    const Vec2 c = PartCorner(p);
    const float ax = (c.x - first.x) * ppu, ay = (c.y - first.y) * ppu;
    const float bx = ax + p.PixelWidth() * ppu / p.pixelsPerUnit, by = ay + p.PixelHeight() * ppu / p.pixelsPerUnit;
    x0 = any ? std::min(x0, ax) : ax;
    y0 = any ? std::min(y0, ay) : ay;
    x1 = any ? std::max(x1, bx) : bx;
    y1 = any ? std::max(y1, by) : by;
    any = true;
  }
  // The small tolerance keeps float noise from adding a whole row or column: an edge at 64.0001
  // still ends at 64.
  x0 = std::floor(x0 + 1e-3f);
  y0 = std::floor(y0 + 1e-3f);
  x1 = std::ceil(x1 - 1e-3f);
  y1 = std::ceil(y1 - 1e-3f);
  d.size = {std::max(1.0f, x1 - x0) / ppu, std::max(1.0f, y1 - y0) / ppu};
  const Vec2 corner{first.x + x0 / ppu, first.y + y0 / ppu};  // the group's lower-left, world units
  // Puts the group's origin at the pivot. The result can lie outside 0..1 when no part covers the
  // origin.
  d.pivot = {-corner.x / d.size.x, -corner.y / d.size.y};
}

}  // namespace

// ---- description ----

SpriteDesc SpriteDesc::FromJson(const nlohmann::json& j) {
  SpriteDesc d;
  if (j.is_string()) {
    // A bare name is wrapped as {"shape": name} and parsed again, this time as an object, so the
    // recursion ends after one step.
    nlohmann::json o = {{"shape", j}};
    return FromJson(o);
  }
  if (!j.is_object()) {
    Console::Error("Sprite: a description must be an object or a shape name");
    return d;
  }
  const std::string shape = engine::JsonValue(j, "shape", std::string("box"));
  bool known = false;
  for (auto& n : kShapes)
    if (shape == n.name) {
      d.shape = n.shape;
      known = true;
    }
  if (!known) Console::Error("Sprite: unknown shape '" + shape + "', drawn as a box");
  bool ok = ReadVec2Field(j, "size", d.size) && ReadVec2Field(j, "pivot", d.pivot) &&
            ReadColorField(j, "color", d.color) && ReadColorField(j, "color2", d.color2) &&
            ReadColorField(j, "outlineColor", d.outlineColor);
  // An absent key keeps the default and is no error. A key that is present but unreadable clears
  // ok, which is reported once for the whole description below.
  auto num = [&](const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!ReadFloatField(j, key, out)) ok = false;
  };
  num("pixelsPerUnit", d.pixelsPerUnit);
  num("outline", d.outline);
  num("cornerRadius", d.cornerRadius);
  num("thickness", d.thickness);
  num("softness", d.softness);
  if (auto it = j.find("cells"); it != j.end()) {
    // At least one cell a side, so zero and negative counts become 1.
    if (it->is_number_integer()) d.cells = std::max(1, it->get<int>());
    else ok = false;
  }
  if (auto it = j.find("points"); it != j.end()) {
    if (!it->is_array()) ok = false;
    else
      for (const auto& p : *it) {
        if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
          d.points.push_back({p[0].get<float>(), p[1].get<float>()});
        else
          ok = false;
      }
  }
  if (auto it = j.find("icon"); it != j.end()) {
    if (it->is_string()) d.icon = it->get<std::string>();
    else ok = false;
  }
  // The read stands left of && so that the offset is still taken after an earlier field was bad.
  ok = ReadVec2Field(j, "offset", d.offset) && ok;
  if (auto it = j.find("parts"); it != j.end()) {
    if (!it->is_array()) ok = false;
    else
      for (const auto& p : *it) d.parts.push_back(FromJson(p));
  }
  if (!ok) Console::Error("Sprite: bad fields in the " + shape + " description " + JsonPreview(j, 200));
  // Written as a negation so that NaN is replaced as well as zero and negative values. It has to
  // come before FitGroup, which divides by it; nested parts have already been through this same
  // check in their own FromJson call.
  if (!(d.pixelsPerUnit > 0)) d.pixelsPerUnit = 64;
  d.size = {std::fabs(d.size.x), std::fabs(d.size.y)};
  if (d.shape == SpriteShape::Group) {
    if (d.parts.empty()) {
      Console::Error("Sprite: a group needs parts; drawn as a box");
      d.shape = SpriteShape::Box;
    } else {
      // Replaces any size and pivot given in the JSON by those that follow from the parts.
      FitGroup(d);
    }
  }
  if (d.shape == SpriteShape::Polygon && d.points.size() < 3) {
    Console::Error("Sprite: a polygon needs three points or more; drawn as a triangle");
    d.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  }
  return d;
}

// Any field that changes the pixels, size or pivot has to be written here, or different
// descriptions would share one sprite. %g keeps six significant digits, so values that differ only
// beyond them give the same key. A description's own offset is left out, as it matters only within
// a group, where the parent writes it before the part's key.
std::string SpriteDesc::Key() const {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%s|%g,%g|%g|%g,%g|%g,%g,%g,%g|%g,%g,%g,%g|%g|%g,%g,%g,%g|%g|%g|%g|%d|", NameOf(shape),
                size.x, size.y, pixelsPerUnit, pivot.x, pivot.y, color.r, color.g, color.b, color.a, color2.r, color2.g,
                color2.b, color2.a, outline, outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a,
                cornerRadius, thickness, softness, cells);
  std::string key = buf;
  key += icon;
  key += '|';
  for (Vec2 p : points) {
    std::snprintf(buf, sizeof buf, "%g,%g;", p.x, p.y);
    key += buf;
  }
  for (const SpriteDesc& part : parts) {
    std::snprintf(buf, sizeof buf, "[%g,%g:", part.offset.x, part.offset.y);
    key += buf;
    key += part.Key();
    key += ']';
  }
  return key;
}

// Rounds to the nearest pixel: 0.3 units at 64 per unit is 19.2, so 19. A size of zero still gives
// one pixel, so later code can divide by the image size.
int SpriteDesc::PixelWidth() const {
  return std::clamp(static_cast<int>(std::lround(size.x * pixelsPerUnit)), 1, 2048);
}
int SpriteDesc::PixelHeight() const {
  return std::clamp(static_cast<int>(std::lround(size.y * pixelsPerUnit)), 1, 2048);
}

// ---- sprite ----

Sprite::Sprite(SpriteDesc desc) : desc_(std::move(desc)) {}

// The size is derived so that the image shows at its own resolution: 128 pixels at 64 per unit are
// 2 units. The sprite bypasses the factory's cache. With a null image the size stays 1 by 1, and
// image() later generates a plain white one.
std::shared_ptr<Sprite> Sprite::FromImage(std::shared_ptr<Image> image, float pixelsPerUnit, Vec2 pivot) {
  SpriteDesc d;
  d.shape = SpriteShape::Image;
  d.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 64;
  d.pivot = pivot;
  if (image) d.size = {image->width() / d.pixelsPerUnit, image->height() / d.pixelsPerUnit};
  auto s = std::make_shared<Sprite>(d);
  s->image_ = std::move(image);
  return s;
}

std::shared_ptr<Sprite> Sprite::FromJson(const nlohmann::json& j) {
  SpriteDesc d = SpriteDesc::FromJson(j);
  // Without a graphics context there is no cache, so each call makes its own sprite.
  if (Graphics* g = Graphics::Get()) return g->sprites().Get(d);
  return std::make_shared<Sprite>(std::move(d));
}

std::shared_ptr<Sprite> Sprite::FromIcon(std::string_view icon, int pixels, Color color) {
  if (!IconExists(icon)) return nullptr;
  SpriteDesc d;
  d.shape = SpriteShape::Icon;
  d.icon = std::string(icon);
  // The size stays 1 by 1 unit, so pixels per unit equals the image's side in pixels. It is part
  // of the key, so each pixel size is a separate cached sprite.
  d.pixelsPerUnit = static_cast<float>(std::clamp(pixels, 8, 1024));
  d.color = color;
  // The outline grows with the picture: 4 pixels at 160 a side, and no less than 2 from 80 down.
  d.outline = std::max(2.0f, d.pixelsPerUnit / 40);
  d.outlineColor = {0.07f, 0.08f, 0.11f, 0.9f};
  if (Graphics* g = Graphics::Get()) return g->sprites().Get(d);
  return std::make_shared<Sprite>(std::move(d));
}

// Fills the mutable image_ under const, so a call can be costly the first time. Callers that must
// not trigger drawing ask hasImage() first.
const std::shared_ptr<Image>& Sprite::image() const {
  if (!image_) image_ = SpriteFactory::Generate(desc_);
  return image_;
}

// ---- factory ----

std::shared_ptr<Sprite> SpriteFactory::Get(const SpriteDesc& desc) {
  std::string key = desc.Key();
  // Creates an empty entry when the key is new; the test on entry.sprite below tells the two cases
  // apart.
  Entry& entry = cache_[key];
  entry.lastAsked = ++asked_;
  if (!entry.sprite) {
    entry.sprite = std::make_shared<Sprite>(desc);
    std::shared_ptr<Sprite> made = entry.sprite;  // held here: not dropped
    // Trimming runs only when a sprite is added. The local copy raises the new sprite's use count
    // to 2, so its entry outlives the erase.
    DropOldestUnheld();
    return made;
  }
  return entry.sprite;
}

size_t SpriteFactory::DropUnused() {
  const size_t before = cache_.size();
  // A use count of 1 means that the cache's own pointer is the last one.
  std::erase_if(cache_, [](const auto& kv) { return kv.second.sprite.use_count() == 1; });
  return before - cache_.size();
}

size_t SpriteFactory::unheld() const {
  size_t n = 0;
  for (const auto& [key, entry] : cache_) n += entry.sprite.use_count() == 1;
  return n;
}

size_t SpriteFactory::unheldBytes() const {
  size_t bytes = 0;
  // hasImage() is tested before image(), which would otherwise generate the very pixels being
  // counted.
  for (const auto& [key, entry] : cache_)
    if (entry.sprite.use_count() == 1 && entry.sprite->hasImage()) bytes += entry.sprite->image()->pixels().size() * 4;
  return bytes;
}

// Sorts the unheld sprites newest first, finds how many fit both limits, and erases the rest by
// their lastAsked. Held sprites count towards neither limit.
void SpriteFactory::DropOldestUnheld() {
  struct Unheld {
    uint64_t lastAsked;
    size_t bytes;
  };
  std::vector<Unheld> unheld;
  size_t total = 0;
  for (const auto& [key, entry] : cache_)
    if (entry.sprite.use_count() == 1) {
      unheld.push_back({entry.lastAsked, entry.sprite->hasImage() ? entry.sprite->image()->pixels().size() * 4 : 0});
      total += unheld.back().bytes;
    }
  if (unheld.size() <= kMaxUnheld && total <= kMaxUnheldBytes) return;
  // Keep those asked for last, up to kMaxUnheld of them and kMaxUnheldBytes of their pixels.
  std::sort(unheld.begin(), unheld.end(), [](const Unheld& a, const Unheld& b) { return a.lastAsked > b.lastAsked; });
  size_t kept = 0, bytes = 0;
  // Stops at the first sprite that does not fit, even if older ones would. With 16, 10, 8 and 1
  // MiB from newest to oldest, 16 + 10 fits in 32, adding 8 does not, and both the 8 and the 1 go.
  while (kept < unheld.size() && kept < kMaxUnheld && bytes + unheld[kept].bytes <= kMaxUnheldBytes)
    bytes += unheld[kept++].bytes;
  if (kept < unheld.size()) {
    // Each request takes a new number from asked_, so no two entries share a lastAsked and this
    // cut splits the sorted list exactly at kept.
    const uint64_t newestDropped = unheld[kept].lastAsked;
    std::erase_if(cache_, [&](const auto& kv) {
      return kv.second.sprite.use_count() == 1 && kv.second.lastAsked <= newestDropped;
    });
  }
}

namespace {

// An icon's white picture in the description's colour, ringed by its outline: the outline is the
// picture's shape grown by `outline` pixels (a disc-shaped dilation of its alpha).
std::shared_ptr<Image> GenerateIcon(const SpriteDesc& d) {
  const int w = d.PixelWidth(), h = d.PixelHeight();
  std::shared_ptr<Image> picture = RasterizeSvg(IconPath(d.icon), w, h);
  // An icon that cannot be rasterized becomes a circle with the same size, colour and outline.
  // Changing the shape in the copy keeps Generate from coming back here.
  if (!picture) {
    SpriteDesc circle = d;
    circle.shape = SpriteShape::Circle;
    return SpriteFactory::Generate(circle);
  }
  const auto& src = picture->pixels();
  std::vector<float> alpha(src.size());
  // The alpha is the top byte of a packed pixel. The picture's own colours are not used.
  for (size_t i = 0; i < src.size(); ++i) alpha[i] = float(src[i] >> 24) / 255.0f;
  // The limit of 16 bounds the work, since each pixel searches a disc of this radius.
  const int r = std::clamp(static_cast<int>(std::lround(d.outline)), 0, 16);
  std::vector<float> grown = alpha;
  if (r > 0) {
    std::vector<int> span(2 * r + 1);  // half-width of the disc on each row offset
    // For r = 2 the half-widths are 0, 1, 2, 1, 0.
    for (int dy = -r; dy <= r; ++dy) span[dy + r] = static_cast<int>(std::sqrt(float(r * r - dy * dy)));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float best = 0;
        // Full alpha cannot be exceeded, so the search stops early once a row has reached it.
        for (int dy = -r; dy <= r && best < 1; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= h) continue;
          const int s = span[dy + r];
          // Reads alpha and not grown: using pixels already grown would spread the outline further
          // with each step.
          const float* row = alpha.data() + static_cast<size_t>(yy) * w;
          for (int xx = std::max(0, x - s); xx <= std::min(w - 1, x + s); ++xx) best = std::max(best, row[xx]);
        }
        grown[static_cast<size_t>(y) * w + x] = best;
      }
  }
  auto img = Image::Create(w, h);
  auto& px = img->mutablePixels();
  for (size_t i = 0; i < px.size(); ++i) {
    // Alpha 1 gives the icon's colour and alpha 0 the outline's, with a blend along the picture's
    // soft edge.
    Color c = r > 0 ? Mix(d.outlineColor, d.color, alpha[i]) : d.color;
    c.a = (r > 0 ? std::max(grown[i] * d.outlineColor.a, alpha[i] * d.color.a) : alpha[i] * d.color.a);
    px[i] = Image::Pack(c);
  }
  img->MarkChanged();
  return img;
}

}  // namespace

namespace {

// The colour of a generated shape at (x, y), pixels of its own image counted from the lower left.
Color ShadeAt(const SpriteDesc& d, float x, float y, float fw, float fh) {
  Color c = d.color;
  switch (d.shape) {
    case SpriteShape::Glow: {
      const float nx = (x - fw * 0.5f) / (fw * 0.5f), ny = (y - fh * 0.5f) / (fh * 0.5f);
      const float r = std::sqrt(nx * nx + ny * ny);
      // The glow fades from full at the centre to zero on the ellipse that touches the image's
      // sides. Halfway out, a softness of 2 leaves 0.25 of the alpha. The exponent is held at 0.1
      // or more, so that the rim still falls to zero.
      c.a *= std::pow(Clamp01(1 - r), std::max(0.1f, d.softness));
      break;
    }
    // y counts from the bottom, so color2 is at the bottom and color at the top.
    case SpriteShape::Gradient: c = Mix(d.color2, d.color, y / fh); break;
    case SpriteShape::Checker: {
      const int cx = static_cast<int>(x / fw * d.cells), cy = static_cast<int>(y / fh * d.cells);
      // The lower-left cell is 0 + 0, even, and takes color.
      c = ((cx + cy) % 2 == 0) ? d.color : d.color2;
      break;
    }
    case SpriteShape::Image: break;
    default: {
      const float dist = ShapeDistance(d, x, y, fw, fh);
      // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel
      // outside.
      const float cover = Clamp01(0.5f - dist);  // one pixel of anti-aliasing
      // The outline lies within the shape, along its edge. With an outline of 3, a distance of -1
      // gives 0 and so the outline's colour, and -5 gives 1 and so the fill.
      if (d.outline > 0) c = Mix(d.outlineColor, d.color, Clamp01(0.5f - (dist + d.outline)));
      c.a *= cover;
      break;
    }
  }
  return c;
}

// An image's colour at (x, y), its pixels counted from the lower left, bilinear between pixel centres
// (premultiplied, so transparent neighbours do not darken an edge); clear outside.
Color SampleImage(const Image& img, float x, float y) {
  const int w = img.width(), h = img.height();
  // Pixel centres lie at halves: x = 0.5 gives fx = 0 and reads pixel 0 alone.
  const float fx = x - 0.5f, fy = y - 0.5f;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  float r = 0, g = 0, b = 0, a = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const int px = ix + i, py = iy + j;
      // Neighbours outside the image add nothing, like clear pixels, so the picture's border fades
      // out when it falls between pixels.
      if (px < 0 || py < 0 || px >= w || py >= h) continue;
      const float k = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
      // GetColor is given rows from the top, so the y-up row is flipped.
      const Color c = img.GetColor(px, h - 1 - py);
      r += c.r * c.a * k;
      g += c.g * c.a * k;
      b += c.b * c.a * k;
      a += c.a * k;
    }
  if (a <= 0) return Color::Clear();
  // Divides the alpha back out, since colours here are not premultiplied. The test above keeps a
  // from being zero.
  return {r / a, g / a, b / a, a};
}

Color Over(Color top, Color under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return Color::Clear();
  const float k = under.a * (1 - top.a);
  return {(top.r * top.a + under.r * k) / a, (top.g * top.a + under.g * k) / a, (top.b * top.a + under.b * k) / a, a};
}

// The parts of a group drawn into one image, each at its offset: shapes are shaded afresh at the
// group's pixels (as sharp as alone), pictures (icons, nested groups) sampled from their own image.
std::shared_ptr<Image> GenerateGroup(const SpriteDesc& d) {
  const int w = d.PixelWidth(), h = d.PixelHeight();
  const float ppu = d.pixelsPerUnit;
  const Vec2 origin{d.pivot.x * d.size.x, d.pivot.y * d.size.y};  // the origin from the lower left, world units
  struct Placed {
    // Points into d.parts, which must stay unchanged while the group is drawn.
    const SpriteDesc* desc;
    float x, y, k, fw, fh;  // corner in group pixels, part pixels per group pixel, part image size
    std::shared_ptr<Image> picture;
  };
  std::vector<Placed> placed;
  for (const SpriteDesc& p : d.parts) {
    const Vec2 c = PartCorner(p);
    Placed q{&p, (c.x + origin.x) * ppu, (c.y + origin.y) * ppu, p.pixelsPerUnit / ppu, float(p.PixelWidth()),
             float(p.PixelHeight()), nullptr};
    // Icons and nested groups are generated once here, before the pixel loop. A nested group comes
    // back into GenerateGroup through Generate.
    if (p.shape == SpriteShape::Icon || p.shape == SpriteShape::Group) q.picture = SpriteFactory::Generate(p);
    placed.push_back(std::move(q));
  }
  auto img = Image::Create(w, h);
  auto& px = img->mutablePixels();
  for (int row = 0; row < h; ++row) {
    const float y = float(h) - (row + 0.5f);
    for (int col = 0; col < w; ++col) {
      const float x = col + 0.5f;
      Color out = Color::Clear();
      for (const Placed& q : placed) {
        // From group pixels to the part's own. A part at 128 per unit in a group at 64 has k = 2:
        // with its corner at 64, the group's x = 70.5 becomes 13.
        const float lx = (x - q.x) * q.k, ly = (y - q.y) * q.k;
        if (lx < 0 || ly < 0 || lx > q.fw || ly > q.fh) continue;
        const Color c = q.picture ? SampleImage(*q.picture, lx, ly) : ShadeAt(*q.desc, lx, ly, q.fw, q.fh);
        // Parts are visited in list order, each laid over the result so far, so the last one ends
        // on top.
        if (c.a > 0) out = Over(c, out);
      }
      px[static_cast<size_t>(row) * w + col] = Image::Pack(out);
    }
  }
  img->MarkChanged();
  return img;
}

}  // namespace

// Makes a new image on each call and caches nothing; sharing is left to Sprite::image and Get.
// Icons and groups branch off first, because ShadeAt would fill them as solid rectangles.
std::shared_ptr<Image> SpriteFactory::Generate(const SpriteDesc& d) {
  if (d.shape == SpriteShape::Icon) return GenerateIcon(d);
  if (d.shape == SpriteShape::Group) return GenerateGroup(d);
  const int w = d.PixelWidth(), h = d.PixelHeight();
  auto img = Image::Create(w, h);
  auto& px = img->mutablePixels();
  const float fw = float(w), fh = float(h);
  for (int row = 0; row < h; ++row) {
    const float y = fh - (row + 0.5f);  // rows run top-down, shapes are drawn y-up
    for (int col = 0; col < w; ++col)
      px[static_cast<size_t>(row) * w + col] = Image::Pack(ShadeAt(d, col + 0.5f, y, fw, fh));
  }
  img->MarkChanged();
  return img;
}

}  // namespace engine
