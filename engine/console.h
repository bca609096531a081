#pragma once
// The platform console: every diagnostic line of the game ends here, at one of three levels.
// Tests install a sink to read what was written.
//
// Listeners (the developer tools' log viewers) receive every line as well, whatever the sink, with
// the call stack of warnings and errors as text. They run on the main thread: a line written on
// another thread reaches them at the start of the next frame.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Console {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  using Listener = std::function<void(LogLevel level, std::string_view text, std::string_view stackTrace)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Replaces the sink (stderr by default); returns the previous one. An empty sink restores stderr.
  // The sink and the listeners get the text as written; stderr shows its rich-text tags as terminal
  // colours on a terminal and leaves them out elsewhere.
  static Sink SetSink(Sink sink);
  // Mutes the information lines of the default stderr output (warnings and errors still show):
  // a headless run keeps its output to those and its summary line.
  static void SetQuiet(bool quiet);

  // Adds a listener (called on the thread that adds it, the main thread); returns its id (never 0).
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // The current call stack as text, one frame per line, innermost first (this function left out).
  static std::string CurrentStackTrace();
};

}  // namespace engine
