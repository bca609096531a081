/*
 * Splits tagged text into runs of one style in a single pass. Each opening tag that has a matching
 * close pushes a copy of the current style with one property changed, and the close pops it.
 * Whatever is not accepted as a tag is copied as text, character by character.
 */
#include "engine/ui/rich_text.h"

#include <cstdlib>

#include "engine/ui/json_fields.h"

namespace engine::ui {
namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  std::string value;
  size_t length = 0;  // characters of the tag text
};

// Reads a tag at text[pos] ('<'); false when it is none we know.
bool ReadTag(std::string_view text, size_t pos, Tag& tag) {
  // For size=40 in angle brackets, body is the 7 characters between them and length is 9. The kind
  // is set only once the name is recognised, so callers must check the result before using it.
  const size_t end = text.find('>', pos);
  if (end == std::string_view::npos) return false;
  std::string_view body = text.substr(pos + 1, end - pos - 1);
  tag.length = end - pos + 1;
  tag.closing = !body.empty() && body[0] == '/';
  if (tag.closing) body.remove_prefix(1);
  std::string_view name = body, value;
  if (size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  if (name == "color") tag.kind = TagKind::Color;
  else if (name == "b") tag.kind = TagKind::Bold;
  else if (name == "i") tag.kind = TagKind::Italic;
  else if (name == "size") tag.kind = TagKind::Size;
  else return false;
  // A closing tag may carry neither a value nor an equals sign.
  if (tag.closing) return value.empty() && body.find('=') == std::string_view::npos;
  tag.value = std::string(value);
  switch (tag.kind) {
    case TagKind::Color: {
      Color c;
      return ParseColor(tag.value, c);
    }
    case TagKind::Size: {
      if (tag.value.empty()) return false;
      char* stop = nullptr;
      const double v = std::strtod(tag.value.c_str(), &stop);
      // The whole value must be a number, so 40px is refused. Zero is refused too, since size 0 in
      // a run stands for the text's own size.
      return stop && *stop == '\0' && v > 0;
    }
    default: return value.empty();
  }
}

// Whether the opening tag at pos has its closing tag later (same kind, nesting counted).
bool HasClosing(std::string_view text, size_t pos, TagKind kind) {
  // The scan starts on the opening tag itself, which brings depth to 1. With two bold openings and
  // one bold close, the first ends at depth 1 and stays literal, while the second finds its close.
  int depth = 0;
  for (size_t i = pos; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    Tag t;
    if (!ReadTag(text, i, t) || t.kind != kind) continue;
    if (!t.closing) {
      ++depth;
    } else if (--depth == 0) {
      return true;
    }
    i += t.length - 1;
  }
  return false;
}

struct Style {
  Color color;
  bool bold = false, italic = false;
  float size = 0;
  bool operator==(const Style&) const = default;
};

}  // namespace

void ParseRichText(std::string_view text, Color baseColor, std::vector<TextRun>& out) {
  out.clear();
  // The bottom entry is the base style and is never popped: stack always holds one entry more than
  // open.
  std::vector<Style> stack{{baseColor}};
  std::vector<TagKind> open;
  std::string cur;
  // Must run before the style stack changes, because the pending text belongs to the style on top
  // at that moment.
  auto flush = [&]() {
    if (cur.empty()) return;
    const Style& s = stack.back();
    if (!out.empty() && out.back().color == s.color && out.back().bold == s.bold && out.back().italic == s.italic &&
        out.back().size == s.size) {
      out.back().text += cur;
    } else {
      out.push_back({cur, s.color, s.bold, s.italic, s.size});
    }
    cur.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    Tag tag;
    if (text[i] == '<' && ReadTag(text, i, tag)) {
      if (!tag.closing && HasClosing(text, i, tag.kind)) {
        flush();
        Style s = stack.back();
        switch (tag.kind) {
          case TagKind::Color: {
            Color c;
            ParseColor(tag.value, c);
            s.color = c;
            break;
          }
          case TagKind::Bold: s.bold = true; break;
          case TagKind::Italic: s.italic = true; break;
          case TagKind::Size: s.size = static_cast<float>(std::strtod(tag.value.c_str(), nullptr)); break;
        }
        stack.push_back(s);
        open.push_back(tag.kind);
        i += tag.length - 1;
        continue;
      }
      // Only the innermost open tag can be closed; a close of another kind stays in the text.
      if (tag.closing && !open.empty() && open.back() == tag.kind) {
        flush();
        stack.pop_back();
        open.pop_back();
        i += tag.length - 1;
        continue;
      }
    }
    cur += text[i];
  }
  flush();
}

std::string StripRichText(std::string_view text) {
  std::vector<TextRun> runs;
  // Uses the same parser, so tags kept as literal text survive here as well. The colour has no
  // effect on the result.
  ParseRichText(text, Color::White(), runs);
  std::string s;
  for (auto& r : runs) s += r.text;
  return s;
}

}  // namespace engine::ui
