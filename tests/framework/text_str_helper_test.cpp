/*
 * Checks the text helpers through tables of input and expected output: colouring signed numbers,
 * splitting lines at semicolons, shortening large numbers and dropping empty brackets. The calls
 * are static and share no state, so the cases can stand in any order.
 */
#include "framework/text_str_helper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace framework;

const std::string G = "<color=#8DFF4C>", R = "<color=#FF0000>", E = "</color>";

TEST(TextStrHelper, HandleSpecialColoursSignedNumbersAndSplitsLines) {
  struct Case {
    std::string in, out;
  };
  // A sign needs a digit right after it to be coloured, and the colour takes in a percent sign but
  // stops at a decimal point. Empty pieces between semicolons give no blank line. The full-width
  // literal is split in two because the f of "full" would otherwise be read as part of the hex
  // escape.
  const Case cases[] = {
      {"Attack +5%; Speed -3", "Attack " + G + "+5%" + E + "\nSpeed " + R + "-3" + E},
      {"Crit +1.5%", "Crit " + G + "+1" + E + ".5%"},
      {"one;;two", "one\ntwo"},
      {" lead\xEF\xBC\x9B" "full", "lead\nfull"},   // full-width semicolon
      {"a + b - c", "a + b - c"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextStrHelper::HandleSpecial(c.in), c.out) << c.in;

  // Nine numbers are coloured; the tenth, +9, stays plain.
  std::string ten, expected;
  for (int i = 0; i < 10; ++i) {
    ten += "+" + std::to_string(i) + " ";
    expected += (i < 9 ? G + "+" + std::to_string(i) + E : "+9") + " ";
  }
  EXPECT_EQ(TextStrHelper::HandleSpecial(ten), expected);
}

TEST(TextStrHelper, ShortNumbersAndColours) {
  struct Case {
    long long in;
    const char* out;
  };
  // Shortening starts at six digits and cuts instead of rounding: 99999999 gives 99999k, and nine
  // digits switch to m.
  for (Case c : {Case{9, "9"}, Case{99999, "99999"}, Case{100000, "100k"}, Case{123456, "123k"},
                 Case{99999999, "99999k"}, Case{100000000, "100m"}, Case{250000000, "250m"}, Case{-5, "-5"}}) {
    EXPECT_EQ(TextStrHelper::ToShortNum(c.in), c.out) << c.in;
  }
  EXPECT_EQ(TextStrHelper::GetNumberDigit(-40), 1);
  EXPECT_EQ(TextStrHelper::GetNumberDigit(1000), 4);
  EXPECT_EQ(TextStrHelper::IncludeColor("+3", true), G + "+3" + E);
  EXPECT_EQ(TextStrHelper::IncludeColor("-3", false), R + "-3" + E);
  EXPECT_EQ(TextStrHelper::RemoveFirstSpace("  x"), " x");
}

}  // namespace

// A pair holding just spaces counts as empty, and one neighbouring space goes with it so that no
// double space is left.
TEST(TextStrHelper, EmptyArgumentsLeaveNoEmptyBrackets) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"+2 armor while equipped ()", "+2 armor while equipped"},
      {"Hits may explode ( ) twice", "Hits may explode twice"},
      {"\xE8\xA3\x85\xE5\xA4\x87\xEF\xBC\x88\xEF\xBC\x89", "\xE8\xA3\x85\xE5\xA4\x87"},  // full-width brackets
      {"Pierces (3)", "Pierces (3)"},
      {"()", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(framework::TextStrHelper::DropEmptyBrackets(c.in), c.out) << c.in;
}
