#pragma once
// Pictures that arrive as bytes (a download): a PNG or JPEG file decoded into a readable
// engine::Image. The size is read from the file's header before anything is decoded, so a small
// file that claims a huge picture is refused without allocating it.
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Image;

// Copies a decoded SDL surface into an Image (as ARGB8888) and frees the surface; null with the
// reason in `error` when it cannot be converted.
std::shared_ptr<Image> ImageFromSurface(SDL_Surface* raw, std::string& error);

class ImageDecoder {
 public:
  // Longest side and largest area accepted.
  static constexpr int kMaxSide = 4096;
  static constexpr long long kMaxPixels = 4096LL * 4096LL;

  // The picture, or null with the reason in `error` (not a PNG or JPEG, a size out of range,
  // damaged data).
  static std::shared_ptr<Image> Decode(std::string_view bytes, std::string& error);

  // The width and height a PNG or JPEG header names; false when the header cannot be read.
  static bool ReadSize(std::string_view bytes, int& width, int& height, const char*& type);
};

}  // namespace engine
