/*
 * Builds rich-text strings by wrapping number runs in colour tags, and shortens large numbers for
 * display. HandleSpecial chains the parts: two ColourSigned passes, a split at semicolons, then
 * RemoveFirstSpace on each piece before line breaks join them. Text is handled as bytes, and no
 * state is kept between calls.
 */
#include "framework/text_str_helper.h"

#include <vector>

namespace framework {

namespace {

constexpr std::string_view kGreen = "<color=#8DFF4C>";
constexpr std::string_view kRed = "<color=#FF0000>";
constexpr std::string_view kEnd = "</color>";
constexpr int kMaxColoured = 9;
constexpr std::string_view kFullWidthSemicolon = "\xEF\xBC\x9B";  // U+FF1B in UTF-8

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Wraps the first kMaxColoured runs of sign, digits and an optional '%' in the colour tag.
std::string ColourSigned(std::string_view text, char sign, std::string_view open) {
  std::string out;
  out.reserve(text.size() + 64);
  int coloured = 0;
  size_t i = 0;
  while (i < text.size()) {
    // The sign needs a digit right after it, so the dash in "long-range" stays plain. Once the
    // limit is reached, the rest is copied unchanged.
    if (coloured < kMaxColoured && text[i] == sign && i + 1 < text.size() && IsDigit(text[i + 1])) {
      size_t end = i + 1;
      while (end < text.size() && IsDigit(text[end])) ++end;
      if (end < text.size() && text[end] == '%') ++end;
      out.append(open).append(text.substr(i, end - i)).append(kEnd);
      ++coloured;
      i = end;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace

std::string TextStrHelper::IncludeColor(std::string_view context, bool isAdd) {
  std::string out(isAdd ? kGreen : kRed);
  out.append(context).append(kEnd);
  return out;
}

std::string TextStrHelper::DropEmptyBrackets(std::string_view value) {
  std::string out(value);
  for (std::string_view pair : {std::string_view("()"), std::string_view("( )"), std::string_view("\xEF\xBC\x88\xEF\xBC\x89")}) {
    for (size_t at = out.find(pair); at != std::string::npos; at = out.find(pair, at)) {
      // Spaces before the pair go with it: in "armor ()" the pair is at 6, from moves back to 5
      // and three characters are erased.
      size_t from = at;
      while (from > 0 && out[from - 1] == ' ') --from;
      out.erase(from, at + pair.size() - from);
      at = from;
    }
  }
  return out;
}

std::string TextStrHelper::HandleSpecial(std::string_view value) {
  // The tags hold no '+', '-' or semicolon, so neither the second pass nor the split below can cut
  // into one. The limit of nine counts per sign.
  const std::string coloured = ColourSigned(ColourSigned(value, '+', kGreen), '-', kRed);
  std::vector<std::string_view> pieces;
  // The pieces are views into coloured, which must stay unchanged until they are joined.
  const std::string_view text = coloured;
  size_t start = 0, i = 0;
  // The end of the text counts as a last separator, so the loop includes i == size and stores the
  // final piece.
  while (i <= text.size()) {
    size_t sepLen = 0;
    if (i == text.size()) {
      sepLen = 0;
    } else if (text[i] == ';') {
      sepLen = 1;
    } else if (text.substr(i, kFullWidthSemicolon.size()) == kFullWidthSemicolon) {
      sepLen = kFullWidthSemicolon.size();
    } else {
      ++i;
      continue;
    }
    if (i > start) pieces.push_back(text.substr(start, i - start));
    if (i == text.size()) break;
    i += sepLen;
    start = i;
  }
  std::string out;
  out.reserve(coloured.size());
  for (size_t k = 0; k < pieces.size(); ++k) {
    if (k > 0) out.push_back('\n');
    out.append(RemoveFirstSpace(pieces[k]));
  }
  return out;
}

std::string TextStrHelper::RemoveFirstSpace(std::string_view value) {
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return std::string(value);
}

std::string TextStrHelper::ToShortNum(int64_t num) {
  // Negative numbers leave here in full, since GetNumberDigit gives 1 for them.
  if (num <= 9) return std::to_string(num);
  const int digits = GetNumberDigit(num);
  if (digits <= 5) return std::to_string(num);
  // The division truncates: 123999 has six digits and reads "123k".
  if (digits <= 8) return std::to_string(num / 1000) + "k";
  return std::to_string(num / 1000000) + "m";
}

int TextStrHelper::GetNumberDigit(int64_t num) {
  int digits = 1;
  while (num >= 10) {
    num /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace framework
