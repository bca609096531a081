#include "engine/console_markup.h"

#include <cstdio>
#include <vector>

#include "engine/ui/json_fields.h"

namespace engine {
namespace {

enum class Kind { Color, Bold, Italic, Size };

struct Tag {
  Kind kind = Kind::Color;
  bool closing = false;
  std::string_view value;  // after '=' of an opening colour or size tag
  size_t length = 0;       // of the whole tag, '<' to '>'
};

// Reads the tag at text[0] == '<'; false when it is none of the four.
bool ReadTag(std::string_view text, Tag& tag) {
  const size_t close = text.find('>');
  if (close == std::string_view::npos) return false;
  std::string_view body = text.substr(1, close - 1);
  tag.length = close + 1;
  tag.closing = !body.empty() && body[0] == '/';
  if (tag.closing) body.remove_prefix(1);
  const size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  tag.value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
  if (tag.closing != (eq == std::string_view::npos) && !(name == "b" || name == "i")) return false;
  if (name == "color") tag.kind = Kind::Color;
  else if (name == "size") tag.kind = Kind::Size;
  else if (name == "b" && eq == std::string_view::npos) tag.kind = Kind::Bold;
  else if (name == "i" && eq == std::string_view::npos) tag.kind = Kind::Italic;
  else return false;
  return true;
}

// A colour value as the game's texts write it: a name, "#RRGGBB[AA]", or the same digits without
// '#' (the log titles' "FFF700"); an odd extra digit is dropped. Empty when none of these.
std::string ColourEscape(std::string_view value) {
  Color c;
  std::string text(value);
  bool ok = ui::ParseColor(text, c);
  if (!ok && !text.empty() && text[0] != '#') {
    if (text.size() == 7 || text.size() == 9) text.pop_back();
    ok = ui::ParseColor("#" + text, c);
  }
  if (!ok) return {};
  auto byte = [](float v) { return static_cast<int>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
  char out[32];
  std::snprintf(out, sizeof out, "\x1b[38;2;%d;%d;%dm", byte(c.r), byte(c.g), byte(c.b));
  return out;
}

// The escapes of the open tags, outermost first: what a closing tag falls back to.
std::string Restore(const std::vector<std::pair<Kind, std::string>>& open) {
  std::string out = "\x1b[0m";
  for (const auto& entry : open) out += entry.second;
  return out;
}

std::string Render(std::string_view text, bool terminal) {
  std::string out;
  out.reserve(text.size() + 16);
  std::vector<std::pair<Kind, std::string>> open;  // open tags and their escapes
  for (size_t i = 0; i < text.size();) {
    Tag tag;
    if (text[i] != '<' || !ReadTag(text.substr(i), tag)) {
      out += text[i++];
      continue;
    }
    i += tag.length;
    if (!terminal) continue;
    if (tag.closing) {
      for (size_t k = open.size(); k-- > 0;)
        if (open[k].first == tag.kind) {
          open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
          out += Restore(open);
          break;
        }
      continue;
    }
    std::string escape = tag.kind == Kind::Color  ? ColourEscape(tag.value)
                         : tag.kind == Kind::Bold ? "\x1b[1m"
                         : tag.kind == Kind::Italic ? "\x1b[3m"
                                                    : "";
    out += escape;
    open.emplace_back(tag.kind, std::move(escape));
  }
  if (terminal && !open.empty()) out += "\x1b[0m";
  return out;
}

}  // namespace

std::string ConsoleMarkup::ToTerminal(std::string_view text) { return Render(text, true); }
std::string ConsoleMarkup::Strip(std::string_view text) { return Render(text, false); }

}  // namespace engine
