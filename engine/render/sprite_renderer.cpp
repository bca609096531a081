/*
 * Draws one sprite, or one entry of a frame list, at the object's transform. Current picks the
 * sprite for worldSize, WorldBounds and Draw alike, so size, bounds and picture agree on the
 * frame. Draw turns that sprite into a TextureDraw in screen pixels and passes it on with the
 * material. The material starts out shared and gives way to a private copy once material() is
 * called.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/json_fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::SetFrame(int index) {
  if (frames.empty()) return;
  // With 3 frames, 7 gives 2 and -1 gives 0. The empty list has to return first, as std::clamp
  // needs a low bound no greater than the high one.
  frame_ = std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
}

void SpriteRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownMaterial_ = false;
}

Material& SpriteRenderer::material() {
  if (!ownMaterial_) {
    // From here on sharedMaterial() returns this copy too. setSharedMaterial clears the flag, so
    // the next call copies again instead of changing the shared material.
    material_ = material_ ? material_->Clone() : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *material_;
}

namespace {
const Sprite* Current(const std::shared_ptr<Sprite>& sprite, const std::vector<std::shared_ptr<Sprite>>& frames,
                      int frame) {
  // frames is public and may shrink after SetFrame, so the range is checked again; a null entry
  // falls back to the plain sprite.
  if (!frames.empty() && frame >= 0 && frame < static_cast<int>(frames.size()) && frames[frame])
    return frames[frame].get();
  return sprite.get();
}
}  // namespace

Vec2 SpriteRenderer::worldSize() const {
  const Sprite* s = Current(sprite_, frames, frame_);
  if (!s) return {};
  const Vec2 scale = transform()->lossyScale();
  return {std::fabs(s->worldSize().x * scale.x), std::fabs(s->worldSize().y * scale.y)};
}

Rect SpriteRenderer::WorldBounds() const {
  const Sprite* s = Current(sprite_, frames, frame_);
  if (!s) return {};
  const Vec2 size = worldSize();
  const Vec2 p = s->pivot();
  // Distance from the pivot to the farther edge on each axis, which also covers flips. A 2 x 1
  // sprite with its pivot at the centre gives 1 and 0.5, so r is about 1.118.
  const float ex = std::max(p.x, 1 - p.x) * size.x, ey = std::max(p.y, 1 - p.y) * size.y;
  const float r = std::sqrt(ex * ex + ey * ey) + 1e-4f;  // holds any rotation
  const Vec2 c = transform()->position();
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) {
  const Sprite* s = Current(sprite_, frames, frame_);
  if (!s || color.a <= 0) return;
  const Transform* t = transform();
  const Vec2 scale = t->lossyScale();
  const float upp = camera.UnitsPerPixel();
  const float w = std::fabs(s->worldSize().x * scale.x) / upp, h = std::fabs(s->worldSize().y * scale.y) / upp;
  if (w <= 0 || h <= 0) return;
  TextureDraw d;
  d.image = s->image().get();
  // A flip and a negative scale cancel each other out.
  d.flipX = flipX != (scale.x < 0);
  d.flipY = flipY != (scale.y < 0);
  // A flipped sprite mirrors about its pivot, so the object stays on the same point of the art.
  d.pivot = {d.flipX ? 1 - s->pivot().x : s->pivot().x, d.flipY ? 1 - s->pivot().y : s->pivot().y};
  const Vec2 at = camera.WorldToScreenPoint(t->position());
  // With at.x 300, w 100 and pivot 0.25 the left edge is 275; flipped, the pivot is 0.75 and the
  // edge 225.
  d.dest = {at.x - d.pivot.x * w, at.y - d.pivot.y * h, w, h};
  d.rotation = t->rotation();
  d.tint = color;
  DrawWithMaterial(renderer, d, material_.get());
}

void SpriteRenderer::Deserialize(const nlohmann::json& data) {
  Drawable::Deserialize(data);
  if (auto it = data.find("sprite"); it != data.end()) sprite_ = Sprite::FromJson(*it);
  if (auto it = data.find("frames"); it != data.end()) {
    if (it->is_array())
      for (const auto& f : *it) frames.push_back(Sprite::FromJson(f));
    else
      Console::Error("SpriteRenderer: frames must be a list of sprites");
  }
  int f = 0;
  bool ok = ReadColorField(data, "color", color) && ReadBoolField(data, "flipX", flipX) &&
            ReadBoolField(data, "flipY", flipY) && ReadIntField(data, "frame", f);
  if (!ok) Console::Error("SpriteRenderer: bad fields in " + JsonPreview(data, 200));
  // Must follow the loading of frames, because SetFrame ignores the index while the list is empty.
  SetFrame(f);
  if (auto it = data.find("material"); it != data.end()) setSharedMaterial(Material::FromJson(*it));
}

}  // namespace engine
