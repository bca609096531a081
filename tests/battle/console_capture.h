#pragma once
// Keeps what the console is told while it lives, for tests of logged errors.
#include <string>
#include <string_view>
#include <vector>

#include "engine/console.h"

namespace battle_test {

class ConsoleCapture {
 public:
  ConsoleCapture() {
    previous_ = engine::Console::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  }
  ~ConsoleCapture() { engine::Console::SetSink(previous_); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> lines;

 private:
  engine::Console::Sink previous_;
};

}  // namespace battle_test
