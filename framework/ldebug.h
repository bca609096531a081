#pragma once
// LDebug: the game's own console messages, with a coloured title. Silent while
// LogSwitcher::Instance().Open is false. (Framework errors go to engine::Console directly.)
#include <string_view>

namespace framework {

class LDebug {
 public:
  // Log("Quillon", message).
  static void Log(std::string_view message);
  // Information: "<color=00FF2FF>" + title + ":</color> " + message.
  static void Log(std::string_view title, std::string_view message);
  // Error: "<color=00FF2FF>" + title + ":</color> " + message.
  static void LogError(std::string_view title, std::string_view message);
  // Warning: "<color=FFF700>" + title + ":</color> " + message.
  static void LogWarning(std::string_view title, std::string_view message);
};

}  // namespace framework
