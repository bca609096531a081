/*
 * Swaps the console's sink for one that appends each line to a public list, and puts the previous
 * sink back on destruction. Captures can nest as long as the inner one dies first, as scoped
 * locals do. The installed sink holds this object's address, which is why copying is deleted.
 */
#pragma once
// Collects what is written to the console while it lives (and keeps it off stderr).
#include <string>
#include <vector>

#include "engine/console.h"

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture() {
    // The text arrives as a view, so it is copied into a string that outlives the call.
    previous_ = engine::Console::SetSink(
        [this](engine::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
  }
  ~LogCapture() { engine::Console::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(engine::LogLevel level, std::string_view text) const {
    int n = 0;
    // Matches any part of a line, so a test can leave out the title or tag in front; a line counts
    // once however often the text occurs in it.
    for (const auto& l : lines) n += (l.level == level && l.text.find(text) != std::string::npos) ? 1 : 0;
    return n;
  }
  int Errors() const {
    int n = 0;
    for (const auto& l : lines) n += l.level == engine::LogLevel::Error ? 1 : 0;
    return n;
  }

  std::vector<Line> lines;

 private:
  engine::Console::Sink previous_;
};
