/*
 * Puts a console line together from a colour tag, the title and the message, and writes it at the
 * level of the public method that was called. Every method ends in one helper, which alone asks
 * the log switch and drops the message while it is closed.
 */
#include "framework/ldebug.h"

#include <string>

#include "engine/console.h"
#include "framework/log_switcher.h"

namespace framework {
namespace {

// The game's own colour tags, as written (the information tag has seven hex digits).
constexpr std::string_view kInfoColour = "<color=00FF2FF>";
constexpr std::string_view kWarningColour = "<color=FFF700>";

void Write(engine::LogLevel level, std::string_view colour, std::string_view title, std::string_view message) {
  if (!LogSwitcher::Instance().Open) return;
  std::string text;
  // The 10 is the length of ":</color> ", so the appends below fit without growing the buffer.
  text.reserve(colour.size() + title.size() + message.size() + 10);
  text += colour;
  text += title;
  text += ":</color> ";
  text += message;
  engine::Console::Write(level, text);
}

}  // namespace

void LDebug::Log(std::string_view message) { Log("Quillon", message); }

void LDebug::Log(std::string_view title, std::string_view message) {
  Write(engine::LogLevel::Info, kInfoColour, title, message);
}

void LDebug::LogError(std::string_view title, std::string_view message) {
  Write(engine::LogLevel::Error, kInfoColour, title, message);
}

void LDebug::LogWarning(std::string_view title, std::string_view message) {
  Write(engine::LogLevel::Warning, kWarningColour, title, message);
}

}  // namespace framework
