/*
 * Holds a picture as 32-bit ARGB pixels, row by row, with both sizes raised to at least 1 and an
 * id of its own. Reads outside the picture give 0 and writes there are ignored. A grey copy is
 * built on demand and reused until the version changes.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextImageId{1};

// Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 stays 255.
uint32_t ChannelBits(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Image::Image(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      id_(g_nextImageId.fetch_add(1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u) {}

std::shared_ptr<Image> Image::Create(int width, int height) {
  return std::shared_ptr<Image>(new Image(width, height));
}

uint32_t Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

// Leaves version_ alone, so a grey copy made earlier is still returned until the image is marked
// changed.
void Image::SetPixel(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = argb;
}

Color Image::GetColor(int x, int y) const { return Unpack(GetPixel(x, y)); }

uint32_t Image::Pack(Color c) {
  return (ChannelBits(c.a) << 24) | (ChannelBits(c.r) << 16) | (ChannelBits(c.g) << 8) | ChannelBits(c.b);
}

Color Image::Unpack(uint32_t argb) {
  return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
          ((argb >> 24) & 0xFF) / 255.0f};
}

std::shared_ptr<const Image> Image::Grayscale() const {
  if (gray_ && grayVersion_ == version_) return gray_;
  if (!gray_) gray_ = Create(width_, height_);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const uint32_t p = pixels_[i];
    // The weights add up to 256, so white stays 255 after the shift; pure red gives 19635 >> 8 =
    // 76.
    const uint32_t l = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
    gray_->pixels_[i] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
  }
  gray_->MarkChanged();
  grayVersion_ = version_;
  return gray_;
}

}  // namespace engine
