#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/console.h"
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
constexpr ShapeName kShapes[] = {
    {"circle", SpriteShape::Circle}, {"box", SpriteShape::Box},         {"capsule", SpriteShape::Capsule},
    {"polygon", SpriteShape::Polygon}, {"ring", SpriteShape::Ring},     {"glow", SpriteShape::Glow},
    {"gradient", SpriteShape::Gradient}, {"checker", SpriteShape::Checker}, {"icon", SpriteShape::Icon}};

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
      const float k = std::sqrt((x / rx) * (x / rx) + (y / ry) * (y / ry));
      const float dist = (k - 1) * r;
      if (d.shape == SpriteShape::Circle) return dist;
      const float t = std::max(1.0f, Clamp01(d.thickness) * r);
      return std::fabs(dist + t * 0.5f) - t * 0.5f;
    }
    case SpriteShape::Box: {
      const float rad = Clamp01(d.cornerRadius * 2) * 0.5f * std::min(w, h);
      const float qx = std::fabs(x) - (cx - rad), qy = std::fabs(y) - (cy - rad);
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
    }
    case SpriteShape::Capsule: {
      // A segment along the longer side, radius half the shorter side.
      const float r = std::min(cx, cy);
      const bool horizontal = w >= h;
      const float half = (horizontal ? cx : cy) - r;
      const float along = horizontal ? x : y, across = horizontal ? y : x;
      const float a = std::clamp(along, -half, half);
      return std::sqrt((along - a) * (along - a) + across * across) - r;
    }
    case SpriteShape::Polygon: {
      const auto& pts = d.points;
      if (pts.size() < 3) return 1;
      float best = 1e9f;
      bool inside = false;
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const float ax = pts[j].x * w, ay = pts[j].y * h, bx = pts[i].x * w, by = pts[i].y * h;
        const float ex = bx - ax, ey = by - ay;
        const float len2 = ex * ex + ey * ey;
        const float t = len2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0f, 1.0f) : 0;
        const float dx = x - (ax + ex * t), dy = y - (ay + ey * t);
        best = std::min(best, dx * dx + dy * dy);
        if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
      }
      return inside ? -std::sqrt(best) : std::sqrt(best);
    }
    default: return -1;
  }
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// ---- description ----

SpriteDesc SpriteDesc::FromJson(const nlohmann::json& j) {
  SpriteDesc d;
  if (j.is_string()) {
    nlohmann::json o = {{"shape", j}};
    return FromJson(o);
  }
  if (!j.is_object()) {
    Console::Error("Sprite: a description must be an object or a shape name");
    return d;
  }
  const std::string shape = j.value("shape", std::string("box"));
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
  auto num = [&](const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number()) out = it->get<float>();
    else ok = false;
  };
  num("pixelsPerUnit", d.pixelsPerUnit);
  num("outline", d.outline);
  num("cornerRadius", d.cornerRadius);
  num("thickness", d.thickness);
  num("softness", d.softness);
  if (auto it = j.find("cells"); it != j.end()) {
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
  if (!ok) Console::Error("Sprite: bad fields in the " + shape + " description " + j.dump());
  if (!(d.pixelsPerUnit > 0)) d.pixelsPerUnit = 64;
  d.size = {std::fabs(d.size.x), std::fabs(d.size.y)};
  if (d.shape == SpriteShape::Polygon && d.points.size() < 3) {
    Console::Error("Sprite: a polygon needs three points or more; drawn as a triangle");
    d.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  }
  return d;
}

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
  return key;
}

int SpriteDesc::PixelWidth() const {
  return std::clamp(static_cast<int>(std::lround(size.x * pixelsPerUnit)), 1, 2048);
}
int SpriteDesc::PixelHeight() const {
  return std::clamp(static_cast<int>(std::lround(size.y * pixelsPerUnit)), 1, 2048);
}

// ---- sprite ----

Sprite::Sprite(SpriteDesc desc) : desc_(std::move(desc)) {}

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
  if (Graphics* g = Graphics::Get()) return g->sprites().Get(d);
  return std::make_shared<Sprite>(std::move(d));
}

std::shared_ptr<Sprite> Sprite::FromIcon(std::string_view icon, int pixels, Color color) {
  if (!IconExists(icon)) return nullptr;
  SpriteDesc d;
  d.shape = SpriteShape::Icon;
  d.icon = std::string(icon);
  d.pixelsPerUnit = static_cast<float>(std::clamp(pixels, 8, 1024));
  d.color = color;
  d.outline = std::max(2.0f, d.pixelsPerUnit / 40);
  d.outlineColor = {0.07f, 0.08f, 0.11f, 0.9f};
  if (Graphics* g = Graphics::Get()) return g->sprites().Get(d);
  return std::make_shared<Sprite>(std::move(d));
}

const std::shared_ptr<Image>& Sprite::image() const {
  if (!image_) image_ = SpriteFactory::Generate(desc_);
  return image_;
}

// ---- factory ----

std::shared_ptr<Sprite> SpriteFactory::Get(const SpriteDesc& desc) {
  std::string key = desc.Key();
  auto& slot = cache_[key];
  if (!slot) slot = std::make_shared<Sprite>(desc);
  return slot;
}

namespace {

// An icon's white picture in the description's colour, ringed by its outline: the outline is the
// picture's shape grown by `outline` pixels (a disc-shaped dilation of its alpha).
std::shared_ptr<Image> GenerateIcon(const SpriteDesc& d) {
  const int w = d.PixelWidth(), h = d.PixelHeight();
  std::shared_ptr<Image> picture = RasterizeSvg(IconPath(d.icon), w, h);
  if (!picture) {
    SpriteDesc circle = d;
    circle.shape = SpriteShape::Circle;
    return SpriteFactory::Generate(circle);
  }
  const auto& src = picture->pixels();
  std::vector<float> alpha(src.size());
  for (size_t i = 0; i < src.size(); ++i) alpha[i] = float(src[i] >> 24) / 255.0f;
  const int r = std::clamp(static_cast<int>(std::lround(d.outline)), 0, 16);
  std::vector<float> grown = alpha;
  if (r > 0) {
    std::vector<int> span(2 * r + 1);  // half-width of the disc on each row offset
    for (int dy = -r; dy <= r; ++dy) span[dy + r] = static_cast<int>(std::sqrt(float(r * r - dy * dy)));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float best = 0;
        for (int dy = -r; dy <= r && best < 1; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= h) continue;
          const int s = span[dy + r];
          const float* row = alpha.data() + static_cast<size_t>(yy) * w;
          for (int xx = std::max(0, x - s); xx <= std::min(w - 1, x + s); ++xx) best = std::max(best, row[xx]);
        }
        grown[static_cast<size_t>(y) * w + x] = best;
      }
  }
  auto img = Image::Create(w, h);
  auto& px = img->mutablePixels();
  for (size_t i = 0; i < px.size(); ++i) {
    Color c = r > 0 ? Mix(d.outlineColor, d.color, alpha[i]) : d.color;
    c.a = (r > 0 ? std::max(grown[i] * d.outlineColor.a, alpha[i] * d.color.a) : alpha[i] * d.color.a);
    px[i] = Image::Pack(c);
  }
  img->MarkChanged();
  return img;
}

}  // namespace

std::shared_ptr<Image> SpriteFactory::Generate(const SpriteDesc& d) {
  if (d.shape == SpriteShape::Icon) return GenerateIcon(d);
  const int w = d.PixelWidth(), h = d.PixelHeight();
  auto img = Image::Create(w, h);
  auto& px = img->mutablePixels();
  const float fw = float(w), fh = float(h);
  for (int row = 0; row < h; ++row) {
    const float y = fh - (row + 0.5f);  // rows run top-down, shapes are drawn y-up
    for (int col = 0; col < w; ++col) {
      const float x = col + 0.5f;
      Color c = d.color;
      switch (d.shape) {
        case SpriteShape::Glow: {
          const float nx = (x - fw * 0.5f) / (fw * 0.5f), ny = (y - fh * 0.5f) / (fh * 0.5f);
          const float r = std::sqrt(nx * nx + ny * ny);
          c.a *= std::pow(Clamp01(1 - r), std::max(0.1f, d.softness));
          break;
        }
        case SpriteShape::Gradient: c = Mix(d.color2, d.color, y / fh); break;
        case SpriteShape::Checker: {
          const int cx = static_cast<int>(x / fw * d.cells), cy = static_cast<int>(y / fh * d.cells);
          c = ((cx + cy) % 2 == 0) ? d.color : d.color2;
          break;
        }
        case SpriteShape::Image: break;
        default: {
          const float dist = ShapeDistance(d, x, y, fw, fh);
          const float cover = Clamp01(0.5f - dist);  // one pixel of anti-aliasing
          if (d.outline > 0) c = Mix(d.outlineColor, d.color, Clamp01(0.5f - (dist + d.outline)));
          c.a *= cover;
          break;
        }
      }
      px[static_cast<size_t>(row) * w + col] = Image::Pack(c);
    }
  }
  img->MarkChanged();
  return img;
}

}  // namespace engine
