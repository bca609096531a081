/*
 * Turns the command line and one environment variable into a GameOptions. ParseGameOptions walks
 * the arguments from left to right and writes each accepted value into the caller's struct,
 * leaving numbers to ParseNumber and times to ParseStartTime. ApplyStartTimeFromEnvironment fills
 * in a start time only if the command line gave none, so it has to run second, as it does in main.
 * A failure returns false with a message in error, which main prints together with the help text.
 */
#include "app/game_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace {
// Succeeds only when the whole text is one number. from_chars takes no leading space or plus sign
// and reports overflow, so "4294967296" and "-1" both fail for a uint32_t. A partial match such as
// "12abc" returns false but still leaves 12 in out, so callers parse into a local first.
template <class T>
bool ParseNumber(const char* text, T& out) {
  if (!text) return false;
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  if (ec != std::errc() || ptr != end) return false;
  // from_chars also reads "nan" and "inf". NaN compares false with every bound, so it would pass
  // the callers' range checks if it were not stopped here.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

// The error_code overload does not throw: a missing or unreadable path simply counts as no folder.
bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}
}  // namespace

bool ParseStartTime(const char* text, std::chrono::system_clock::time_point& out) {
  if (!text || !*text) return false;
  int64_t seconds = 0;
  // A date such as "2024-05-01T08:30:00" fails here, because from_chars stops at the first dash,
  // and goes on to sscanf below.
  if (ParseNumber(text, seconds)) {
    // The bound also keeps the conversion from overflowing: with nanosecond ticks it is about
    // 4.1e18, inside the 9.2e18 of an int64_t.
    if (seconds < 0 || seconds > int64_t{4102444800}) return false;  // up to the year 2100
    out = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    return true;
  }
  std::tm local{};
  int consumed = 0;
  // %n stores the number of characters read and is not counted in the result, so a full match is
  // 6. Only then is consumed set, and the character there must be the terminator, which refuses
  // trailing text such as a "Z".
  if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                  &local.tm_min, &local.tm_sec, &consumed) != 6 ||
      text[consumed] != '\0')
    return false;
  if (local.tm_year < 1970 || local.tm_year > 2099 || local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 ||
      local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 59)
    return false;
  // std::tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4. The -1 in
  // tm_isdst lets mktime work out whether daylight saving applies on that date.
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return false;
  out = std::chrono::system_clock::from_time_t(t);
  return true;
}

bool ApplyStartTimeFromEnvironment(GameOptions& options, std::string& error) {
  const char* text = std::getenv("GAME_START_TIME");
  // The command line wins, so a malformed variable goes unnoticed when --start-time was given. An
  // empty variable counts as unset.
  if (options.startTime || !text || !*text) return true;
  std::chrono::system_clock::time_point t;
  if (!ParseStartTime(text, t)) {
    error = "GAME_START_TIME needs seconds since 1970 or a local YYYY-MM-DDTHH:MM:SS";
    return false;
  }
  options.startTime = t;
  return true;
}

const char* GameOptionsHelp() {
  return "Usage: game [options]\n"
         "  --headless        run without a window, sound or input; stops by itself (see --frames, --seconds)\n"
         "  --frames N        stop after N frames\n"
         "  --seconds S       stop after S seconds of game time\n"
         "  --data-dir DIR    keep the saved game in DIR instead of the user's data folder\n"
         "  --assets DIR      read the game's data from DIR\n"
         "  --seed N          seed the random generator with N (reproducible runs)\n"
         "  --autoplay        the play-tester plays the game\n"
         "  --speed K         K frames of game time (1/60 s each) for every frame drawn, 1 to 100 (1 = real time)\n"
         "  --start-time T    headless: the clock starts at T (seconds since 1970, or a local\n"
         "                    YYYY-MM-DDTHH:MM:SS; default the real time; also GAME_START_TIME)\n"
         "  --screenshot FILE save a PNG of the last frame\n"
         "  --device NAME     screen of a phone (default), notch (tall phone with a notch) or tablet\n"
         "  --icons FILE      developer: save every icon of the game in a labelled grid as a PNG and stop\n"
         "  --verbose         headless: print every log line (by default only warnings, errors and the summary)\n"
         "  --help            show this text\n";
}

// A repeated option overwrites its earlier value, and options ahead of a bad one stay written in
// out. --help does not end the loop, so a bad option after it still fails.
bool ParseGameOptions(int argc, char** argv, GameOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option.
    // Leading dashes are no obstacle, which lets "--seconds -5" reach its range check.
    auto value = [&](const char*& v) {
      if (i + 1 >= argc) {
        error = "missing value after " + a;
        return false;
      }
      v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--autoplay") {
      out.autoplay = true;
    } else if (a == "--verbose") {
      out.verbose = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--frames") {
      int64_t n = 0;
      // When the argument is missing, value() has already set error, and that message is kept.
      // This relies on error being empty on entry.
      if (!value(v) || !ParseNumber(v, n) || n < 0) return error.empty() ? (error = "--frames needs a whole number", false) : false;
      out.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v) || !ParseNumber(v, s) || s < 0 || s > kMaxSeconds)
        return error.empty() ? (error = "--seconds needs a number from 0 to " + std::to_string(int(kMaxSeconds)), false)
                             : false;
      out.seconds = s;
    } else if (a == "--speed") {
      double s = 0;
      if (!value(v) || !ParseNumber(v, s) || s < kMinSpeed || s > kMaxSpeed)
        return error.empty() ? (error = "--speed needs a number from " + std::to_string(int(kMinSpeed)) + " to " +
                                        std::to_string(int(kMaxSpeed)),
                                false)
                             : false;
      out.speed = s;
    } else if (a == "--seed") {
      uint32_t s = 0;
      if (!value(v) || !ParseNumber(v, s)) return error.empty() ? (error = "--seed needs a whole number", false) : false;
      out.seed = s;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      out.dataDir = v;
      // main takes an empty dataDir to mean the default folder, so accepting one here would
      // silently save there.
      if (out.dataDir.empty()) {
        error = "--data-dir needs a folder (it was empty)";
        return false;
      }
    } else if (a == "--assets") {
      if (!value(v)) return false;
      out.assetsDir = v;
      if (!IsFolder(out.assetsDir)) {
        error = "--assets: no such folder '" + out.assetsDir + "'";
        return false;
      }
    } else if (a == "--device") {
      if (!value(v)) return false;
      out.device = v;
      // MakeGraphics falls back to the phone profile for a name it cannot find, so a typo has to
      // be caught here to be noticed.
      if (out.device != "phone" && out.device != "notch" && out.device != "tablet") {
        error = "--device needs phone, notch or tablet";
        return false;
      }
    } else if (a == "--start-time") {
      std::chrono::system_clock::time_point t;
      if (!value(v) || !ParseStartTime(v, t))
        return error.empty() ? (error = "--start-time needs seconds since 1970 or a local YYYY-MM-DDTHH:MM:SS", false)
                             : false;
      out.startTime = t;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      out.screenshot = v;
      if (out.screenshot.empty()) {
        error = "--screenshot needs a file name (it was empty)";
        return false;
      }
    } else if (a == "--icons") {
      if (!value(v)) return false;
      out.icons = v;
      if (out.icons.empty()) {
        error = "--icons needs a file name (it was empty)";
        return false;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}
