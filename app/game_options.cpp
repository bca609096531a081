#include "app/game_options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace {
template <class T>
bool ParseNumber(const char* text, T& out) {
  if (!text) return false;
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  if (ec != std::errc() || ptr != end) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}
}  // namespace

const char* GameOptionsHelp() {
  return "Usage: game [options]\n"
         "  --headless        run without a window, sound or input; stops by itself (see --frames, --seconds)\n"
         "  --frames N        stop after N frames\n"
         "  --seconds S       stop after S seconds of game time\n"
         "  --data-dir DIR    keep the saved game in DIR instead of the user's data folder\n"
         "  --assets DIR      read the game's data from DIR\n"
         "  --seed N          seed the random generator with N (reproducible runs)\n"
         "  --autoplay        the play-tester plays the game\n"
         "  --speed K         headless: K times the game time per frame (1 = 60 frames a second, at most 100)\n"
         "  --screenshot FILE save a PNG of the last frame\n"
         "  --device NAME     screen of a phone (default), notch (tall phone with a notch) or tablet\n"
         "  --icons FILE      developer: save every icon of the game in a labelled grid as a PNG and stop\n"
         "  --verbose         headless: print every log line (by default only warnings, errors and the summary)\n"
         "  --help            show this text\n";
}

bool ParseGameOptions(int argc, char** argv, GameOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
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
      if (!value(v) || !ParseNumber(v, s) || s <= 0 || s > kMaxSpeed)
        return error.empty() ? (error = "--speed needs a number above 0 and at most " + std::to_string(int(kMaxSpeed)), false)
                             : false;
      out.speed = s;
    } else if (a == "--seed") {
      uint32_t s = 0;
      if (!value(v) || !ParseNumber(v, s)) return error.empty() ? (error = "--seed needs a whole number", false) : false;
      out.seed = s;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      out.dataDir = v;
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
      if (out.device != "phone" && out.device != "notch" && out.device != "tablet") {
        error = "--device needs phone, notch or tablet";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      out.screenshot = v;
    } else if (a == "--icons") {
      if (!value(v)) return false;
      out.icons = v;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}
