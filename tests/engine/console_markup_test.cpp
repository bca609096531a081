// Console lines as the terminal and a log file see them: tags become escapes or go, text stays.
#include <gtest/gtest.h>

#include <string>

#include "engine/console_markup.h"

namespace {

using engine::ConsoleMarkup;

TEST(ConsoleMarkup, StripsTagsAndKeepsEverythingElse) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"<color=00FF2FF>Quillon:</color> ready", "Quillon: ready"},  // the log titles' seven digits
      {"<color=yellow>13</color>: opened", "13: opened"},
      {"<color=#8DFF4C>+5</color> <b>bold</b> <i>it</i> <size=40>big</size>", "+5 bold it big"},
      {"a < b and c > d", "a < b and c > d"},
      {"hp<3 <unknown>x</unknown> <color>no value</color>", "hp<3 <unknown>x</unknown> <color>no value"},
      {"open <color=red>never closed", "open never closed"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ConsoleMarkup::Strip(c.in), c.out) << c.in;
}

TEST(ConsoleMarkup, ColoursForATerminalAndRestoresTheOuterColourOnClose) {
  EXPECT_EQ(ConsoleMarkup::ToTerminal("<color=#FF0000>a<color=00FF00>b</color>c</color>d"),
            "\x1b[38;2;255;0;0ma\x1b[38;2;0;255;0mb\x1b[0m\x1b[38;2;255;0;0mc\x1b[0md");
  EXPECT_EQ(ConsoleMarkup::ToTerminal("<b>x</b> plain"), "\x1b[1mx\x1b[0m plain");
  // An unreadable colour still leaves its tag out; an unclosed one is reset at the end of the line.
  EXPECT_EQ(ConsoleMarkup::ToTerminal("<color=nonsense>x</color>"), "x\x1b[0m");
  EXPECT_EQ(ConsoleMarkup::ToTerminal("<color=FFF700>warn"), "\x1b[38;2;255;247;0mwarn\x1b[0m");
  EXPECT_EQ(ConsoleMarkup::ToTerminal("no tags < here"), "no tags < here");
}

}  // namespace
