#pragma once
// The platform console: every diagnostic line of the game ends here, at one of three levels.
// Tests install a sink to read what was written.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Console {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Replaces the sink (stderr by default); returns the previous one. An empty sink restores stderr.
  static Sink SetSink(Sink sink);
  // Mutes the default stderr output (headless runs keep their output to the summary line).
  static void SetQuiet(bool quiet);
};

}  // namespace engine
