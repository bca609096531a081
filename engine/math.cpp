/*
 * Parses hex colour text into channels from 0 to 1, writing the result only once every digit has
 * passed.
 */
#include "engine/math.h"

#include <cctype>
#include <cstring>

namespace engine {

bool Color::FromHex(const char* text, Color& out) {
  if (!text) return false;
  if (*text == '#') ++text;
  size_t n = std::strlen(text);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n; i += 2) {
    unsigned byte = 0;
    for (size_t k = i; k < i + 2; ++k) {
      int ch = std::tolower(static_cast<unsigned char>(text[k]));
      int d = std::isdigit(ch) ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : -1;
      if (d < 0) return false;
      // "88" gives 8 * 16 + 8 = 136, stored as about 0.53.
      byte = byte * 16 + static_cast<unsigned>(d);
    }
    v[i / 2] = byte;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

}  // namespace engine
