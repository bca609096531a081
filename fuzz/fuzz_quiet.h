#pragma once
// Keeps the game's log off the fuzzer's output: hostile input is meant to be reported, by the
// thousand.
#include "engine/console.h"

namespace fuzz {

inline void QuietConsole() {
  engine::Console::SetSink([](engine::LogLevel, std::string_view) {});
}

}  // namespace fuzz
