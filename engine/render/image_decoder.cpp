/*
 * Turns PNG or JPEG bytes into an Image in stages, the cheapest first. The size is read straight
 * from the header bytes and held to the limits, and only then does SDL_image decode the data. The
 * decoded size must match the header's before the pixels are copied. Decode returns null with a
 * reason in `error` at the first stage that fails, and it leaves `error` alone on success.
 */
#include "engine/render/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/render/image.h"

namespace engine {
namespace {

// The caller checks that at + 4 bytes exist. Each byte goes through uint8_t first because char may
// be signed: 0x89 would otherwise widen to 0xFFFFFF89 and spoil the higher bytes.
uint32_t Big32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 | static_cast<uint8_t>(b[at + 3]);
}
uint32_t Big16(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8 | static_cast<uint8_t>(b[at + 1]);
}

// PNG: the signature, then the IHDR chunk with width and height.
bool PngSize(std::string_view b, int& w, int& h) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height (4),
  // so the reads at 12, 16 and 20 stay inside. The size test must come first.
  if (b.size() < 24 || b.compare(0, 8, std::string_view(kSignature, 8)) != 0 || b.compare(12, 4, "IHDR") != 0) return false;
  const uint32_t width = Big32(b, 16), height = Big32(b, 20);
  // A larger value would not fit the int results. Zero passes here and is refused by Decode's
  // range check.
  if (width > static_cast<uint32_t>(std::numeric_limits<int>::max()) || height > static_cast<uint32_t>(std::numeric_limits<int>::max()))
    return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

// JPEG: walks the marker segments up to the first start-of-frame, which holds height and width.
bool JpegSize(std::string_view b, int& w, int& h) {
  if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8) return false;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<uint8_t>(b[at]) != 0xFF) return false;
    const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
    // Moves one byte only, since the second 0xFF may itself begin the marker: in FF FF C0 the next
    // turn reads FF C0.
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker's two, so a value below 2 is
    // malformed.
    const size_t length = Big16(b, at + 2);
    if (length < 2) return false;
    // C4, C8 and CC lie within the range but are not frame headers.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // The last byte read is at + 8. A length of 7 is the least that holds the length itself (2),
      // precision (1), height (2) and width (2).
      if (at + 9 > b.size() || length < 7) return false;
      h = static_cast<int>(Big16(b, at + 5));
      w = static_cast<int>(Big16(b, at + 7));
      return true;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end of image, or scan data before any frame
    // A segment at 2 with length 16 ends at 20, where the next marker is expected.
    at += 2 + length;
  }
  return false;
}

}  // namespace

// On success `type` points to a string literal, so nobody frees it. On false none of the outputs
// has been written.
bool ImageDecoder::ReadSize(std::string_view bytes, int& width, int& height, const char*& type) {
  if (PngSize(bytes, width, height)) {
    type = "PNG";
    return true;
  }
  if (JpegSize(bytes, width, height)) {
    type = "JPG";
    return true;
  }
  return false;
}

// Takes over `raw` and frees it even when the conversion fails, so the caller must not touch it
// afterwards.
std::shared_ptr<Image> ImageFromSurface(SDL_Surface* raw, std::string& error) {
  if (!raw) {
    error = "no picture";
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb) {
    error = std::string("the picture cannot be converted: ") + SDL_GetError();
    return nullptr;
  }
  auto image = Image::Create(argb->w, argb->h);
  auto& px = image->mutablePixels();
  SDL_LockSurface(argb);
  // Copied row by row because a surface row may be padded: at width 3 the image's rows start 12
  // bytes apart, while a pitch of 16 puts the surface's 16 apart.
  for (int row = 0; row < argb->h; ++row)
    std::memcpy(px.data() + static_cast<size_t>(row) * argb->w,
                static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(row) * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  image->MarkChanged();
  return image;
}

std::shared_ptr<Image> ImageDecoder::Decode(std::string_view bytes, std::string& error) {
  int width = 0, height = 0;
  const char* type = nullptr;
  if (!ReadSize(bytes, width, height, type)) {
    error = "not a PNG or JPEG picture (" + std::to_string(bytes.size()) + " bytes)";
    return nullptr;
  }
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
      static_cast<long long>(width) * height > kMaxPixels) {
    error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." +
            std::to_string(kMaxSide) + " a side";
    return nullptr;
  }
  // SDL_RWFromConstMem takes the size as an int.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "the picture file is too large";
    return nullptr;
  }
  // The stream reads `bytes` in place, so they must stay valid until loading ends. The 1 passed to
  // the loader makes it close the stream, whether or not decoding succeeds.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Decoded as the type its header names, never by guessing another format.
  SDL_Surface* raw = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  if (!raw) {
    error = std::string("the ") + type + " data cannot be decoded: " + IMG_GetError();
    return nullptr;
  }
  // The limits were checked against the header's size only, so another decoded size would slip
  // past them. The surface is freed here because ImageFromSurface is not reached.
  if (raw->w != width || raw->h != height) {
    SDL_FreeSurface(raw);
    error = "the decoded picture differs from the size its header names";
    return nullptr;
  }
  return ImageFromSurface(raw, error);
}

}  // namespace engine
