#pragma once
// Rich-text helpers for descriptions and numbers. Colours use the UI's markup:
// "<color=#RRGGBB>" ... "</color>".
#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

class TextStrHelper {
 public:
  // context in green ("<color=#8DFF4C>") when isAdd, in red ("<color=#FF0000>") otherwise.
  static std::string IncludeColor(std::string_view context, bool isAdd);
  // A description prepared for display: the first nine "+12" / "+12%" runs green, the first nine
  // "-12" / "-12%" runs red, then one line per ";" or "；" piece (empty pieces dropped, one leading
  // space removed from each).
  static std::string HandleSpecial(std::string_view value);
  // value without the bracket pairs an empty argument left in it ("()", "（）", with the space
  // before them): "+2 armor ({0})" with no value reads "+2 armor".
  static std::string DropEmptyBrackets(std::string_view value);
  // value without its first character when that is a space.
  static std::string RemoveFirstSpace(std::string_view value);
  // Up to 5 digits as they are; 6 to 8 digits in thousands ("123k"); 9 and more in millions ("250m").
  static std::string ToShortNum(int64_t num);
  // Decimal digits of num; 1 for anything below 10.
  static int GetNumberDigit(int64_t num);
};

}  // namespace framework
