#pragma once
// Rich-text tags in UI texts: <color=#FF0000>x</color>, <color=red>x</color>, <b>x</b>, <i>x</i>,
// <size=40>x</size>. Tags nest. A tag without its closing tag, an unknown tag or a malformed one is
// kept as literal text, so a stray "<" in a message shows as it is.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine::ui {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
  float size = 0;  // 0: the text's own size
};

// Splits the text into runs of one style, in order; runs of equal style are merged.
void ParseRichText(std::string_view text, Color baseColor, std::vector<TextRun>& out);
// The text without its tags.
std::string StripRichText(std::string_view text);

}  // namespace engine::ui
