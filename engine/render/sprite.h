#pragma once
// Sprites: images placed in the world. The game ships no art, so sprites are made from data: shapes
// (circle, box, capsule, polygon, ring) and generated images (glow, gradient, checker), described by a
// small JSON object in templates:
//
//   { "shape": "circle", "size": [1, 1], "pixelsPerUnit": 64, "color": "#FFFFFF",
//     "outline": 3, "outlineColor": "#000000", "pivot": [0.5, 0.5] }
//
// shape: "circle" | "box" (with "cornerRadius", share of the shorter side, 0..0.5) | "capsule" |
//        "polygon" ("points": [[x, y], ...] in -0.5..0.5 of the size) | "ring" ("thickness", share of
//        the radius) | "glow" (soft radial falloff, "softness" > 0) | "gradient" ("color" at the top,
//        "color2" at the bottom) | "checker" ("color", "color2", "cells" per side) |
//        "icon" ("icon": a name of assets/icons/, e.g. "Weapons/pistol": the white picture drawn in
//        "color", with an "outline" of "outlineColor" around its shape; a circle when it is missing) |
//        "group" ("parts": [description, ...], each with an "offset" [x, y] in world units of its pivot
//        from the group's origin; drawn in list order, later parts over earlier ones, into one
//        image at the group's "pixelsPerUnit". The group's size and pivot follow from its parts, so
//        the origin stays where the object is: a picture of several shapes is one sprite to draw).
// The image is generated on first draw only, so headless runs with the null renderer never make pixels.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"

namespace engine {

class Image;

enum class SpriteShape { Circle, Box, Capsule, Polygon, Ring, Glow, Gradient, Checker, Icon, Group, Image };

struct SpriteDesc {
  SpriteShape shape = SpriteShape::Box;
  Vec2 size = {1, 1};          // world units
  float pixelsPerUnit = 64;    // image resolution
  Vec2 pivot = {0.5f, 0.5f};   // share of the size (0,0 lower left)
  Color color = Color::White();
  Color color2 = Color::Black();
  float outline = 0;           // pixels
  Color outlineColor = Color::Black();
  float cornerRadius = 0;      // box: share of the shorter side
  float thickness = 0.25f;     // ring: share of the radius
  float softness = 2;          // glow: falloff exponent
  int cells = 8;               // checker: cells per side
  std::vector<Vec2> points;    // polygon corners, -0.5..0.5 of the size
  std::string icon;            // icon: the name under assets/icons/ (without ".svg")
  std::vector<SpriteDesc> parts;  // group: the shapes, bottom first
  Vec2 offset = {0, 0};        // a group's part: its pivot from the group's origin, world units

  // Reads a description; unknown shapes and bad fields are logged and fall back to the defaults.
  static SpriteDesc FromJson(const nlohmann::json& j);
  // A canonical text of the description (cache key).
  std::string Key() const;
  // Image size in pixels (at least 1, at most 2048 a side).
  int PixelWidth() const;
  int PixelHeight() const;
};

class Sprite {
 public:
  explicit Sprite(SpriteDesc desc);
  // A sprite over an existing image.
  static std::shared_ptr<Sprite> FromImage(std::shared_ptr<Image> image, float pixelsPerUnit = 64,
                                           Vec2 pivot = {0.5f, 0.5f});
  // From a template's description: a shared sprite from the graphics context's cache when there is
  // one, otherwise a new one. Accepts a shape name alone ("circle").
  static std::shared_ptr<Sprite> FromJson(const nlohmann::json& j);
  // The picture of an icon of assets/icons/ ("Weapons/pistol") at `pixels` a side, in `color`
  // (white by default: draw it in a colour to tint it) with a dark outline, shared like FromJson;
  // null when the asset root has no such icon.
  static std::shared_ptr<Sprite> FromIcon(std::string_view icon, int pixels = 160, Color color = Color::White());

  const SpriteDesc& desc() const { return desc_; }
  // World size at scale 1.
  Vec2 worldSize() const { return desc_.size; }
  Vec2 pivot() const { return desc_.pivot; }
  // The pixels, generated on first use.
  const std::shared_ptr<Image>& image() const;
  bool hasImage() const { return image_ != nullptr; }

 private:
  SpriteDesc desc_;
  mutable std::shared_ptr<Image> image_;
};

// Generates sprite images and shares equal descriptions. A sprite that nothing but the factory
// holds any more (its objects gone with their scene, a picture drawn for a moment at one size) is
// kept for the next to ask, but not for ever: DropUnused lets them all go (the graphics context calls
// it at each scene change), and beyond kMaxUnheld of them, or kMaxUnheldBytes of their generated
// pixels, the least recently asked for go.
class SpriteFactory {
 public:
  static constexpr size_t kMaxUnheld = 256;
  static constexpr size_t kMaxUnheldBytes = size_t{32} << 20;

  std::shared_ptr<Sprite> Get(const SpriteDesc& desc);
  size_t size() const { return cache_.size(); }
  void Clear() { cache_.clear(); }
  // Lets go of every sprite nothing else holds; returns how many.
  size_t DropUnused();
  // Sprites nothing but the factory holds, and the bytes of their generated pixels.
  size_t unheld() const;
  size_t unheldBytes() const;

  // Draws a description into a new image (what Sprite::image does on first use).
  static std::shared_ptr<Image> Generate(const SpriteDesc& desc);

 private:
  struct Entry {
    std::shared_ptr<Sprite> sprite;
    uint64_t lastAsked = 0;
  };
  void DropOldestUnheld();

  std::unordered_map<std::string, Entry> cache_;
  uint64_t asked_ = 0;
};

}  // namespace engine
