#pragma once
// A CPU-side RGBA image. Sprites, glyph runs and generated art are images; a renderer uploads each
// image to a texture the first time it is drawn and again whenever its version changes.
// Images are always held by shared_ptr so a renderer can notice when one is gone.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

class Image : public std::enable_shared_from_this<Image> {
 public:
  // A w x h image of transparent pixels (sizes below 1 become 1).
  static std::shared_ptr<Image> Create(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Unique per image for the process's lifetime (never reused), for texture caches.
  uint64_t id() const { return id_; }
  // Raised by MarkChanged; a renderer re-uploads when it differs from what it holds.
  uint32_t version() const { return version_; }

  // Pixels as 0xAARRGGBB, row 0 at the top (the way image files store them).
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  std::vector<uint32_t>& mutablePixels() { return pixels_; }
  void MarkChanged() { ++version_; }

  uint32_t GetPixel(int x, int y) const;  // 0 outside
  void SetPixel(int x, int y, uint32_t argb);
  Color GetColor(int x, int y) const;

  static uint32_t Pack(Color c);
  static Color Unpack(uint32_t argb);

  // A grey copy (luminance, alpha kept), made on first use and remade after a change.
  std::shared_ptr<const Image> Grayscale() const;

 private:
  Image(int width, int height);
  int width_ = 1, height_ = 1;
  uint64_t id_ = 0;
  uint32_t version_ = 1;
  std::vector<uint32_t> pixels_;
  mutable std::shared_ptr<Image> gray_;
  mutable uint32_t grayVersion_ = 0;
};

}  // namespace engine
