/*
 * Decodes UTF-8 and derives a font face and a rough text size from the characters, without opening
 * a font. ContainsCjk and EstimateTextSize both step through the text with NextCodePoint and sort
 * the results with IsCjkCodePoint.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {

// The caller must keep pos below s.size(). Each call moves pos by at least one byte, so loops over
// malformed text still end.
uint32_t NextCodePoint(std::string_view s, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(pos);
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++pos;
    return c;
  }
  if (extra < 0 || pos + extra >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1F, giving 3;
  // the next byte makes it (3 << 6) | 0x29 = 0xE9.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = byte(pos + k);
    if ((cc & 0xC0) != 0x80) {
      // Skips just the lead byte, so decoding resumes at the very next one and a valid character
      // there is not lost.
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

bool IsCjkCodePoint(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) ||   // Hangul Jamo
         (cp >= 0x2E80 && cp <= 0x9FFF) ||   // CJK radicals, punctuation, kana, unified ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||   // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||   // full-width forms
         (cp >= 0x20000 && cp <= 0x2FFFF);   // extension planes
}

bool ContainsCjk(std::string_view utf8) {
  for (size_t pos = 0; pos < utf8.size();)
    if (IsCjkCodePoint(NextCodePoint(utf8, pos))) return true;
  return false;
}

FontFace ResolveFace(FontFace face, std::string_view utf8) {
  if (face != FontFace::Auto) return face;
  // One CJK character switches the whole text to the Cjk face; an empty text gets Latin.
  return ContainsCjk(utf8) ? FontFace::Cjk : FontFace::Latin;
}

Vec2 EstimateTextSize(std::string_view utf8, const TextStyle& style) {
  float em = 0;
  for (size_t pos = 0; pos < utf8.size();) em += IsCjkCodePoint(NextCodePoint(utf8, pos)) ? 1.0f : 0.55f;
  // "Hi" at size 20 and scale 1 is 1.1 em, so 22 wide. A line break counts as an ordinary
  // character.
  return {em * style.size * style.scale, EstimateFontMetrics(style).lineHeight};
}

FontMetrics EstimateFontMetrics(const TextStyle& style) {
  const float size = style.size * style.scale;
  // The first two factors add up to the third (0.93 + 0.24 = 1.17); keep that when changing one.
  return {size * 0.93f, size * 0.24f, size * 1.17f};
}

Rect IntersectRects(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Spans 0..10 and 8..20 overlap by 2; for separate ones the difference is negative and becomes
  // 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
