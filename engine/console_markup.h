#pragma once
// The rich-text tags of console lines (<color=...>, <b>, <i>, <size=...> and their closing tags) as
// a terminal shows them: colours and weights as ANSI escapes on a terminal, nothing elsewhere. The
// text itself is never changed, and a "<" that opens no such tag stays as it is.
#include <string>
#include <string_view>

namespace engine {

class ConsoleMarkup {
 public:
  // The text with its tags as terminal escapes (24-bit colour, bold, italic), reset at the end.
  static std::string ToTerminal(std::string_view text);
  // The text without its tags.
  static std::string Strip(std::string_view text);
};

}  // namespace engine
