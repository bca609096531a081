#pragma once
// Text helpers shared by the back-ends: UTF-8 decoding, the choice of a face for a text, and the
// font-free size estimate the null renderer uses (so headless layout needs no font files).
#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

// Decodes the next code point at text[pos] and advances pos; malformed bytes give U+FFFD.
uint32_t NextCodePoint(std::string_view text, size_t& pos);
// True for Han, kana, Hangul and full-width forms.
bool IsCjkCodePoint(uint32_t cp);
bool ContainsCjk(std::string_view utf8);
// Latin or Cjk: Auto resolved by the text's characters.
FontFace ResolveFace(FontFace face, std::string_view utf8);

// Estimated line size: CJK characters one em wide, others 0.55 em; height is the line height.
Vec2 EstimateTextSize(std::string_view utf8, const TextStyle& style);
FontMetrics EstimateFontMetrics(const TextStyle& style);

// The overlap of two rectangles (zero size when they do not meet).
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace engine
