#pragma once
// The game's command line.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct GameOptions {
  bool headless = false;
  std::optional<int64_t> frames;     // stop after this many frames
  std::optional<double> seconds;     // stop after this much game time
  std::string dataDir;               // empty: the user's data folder
  std::string assetsDir;             // empty: the built-in asset root
  std::optional<uint32_t> seed;
  bool autoplay = false;
  double speed = 1.0;                // game frames run per frame drawn (headless: per loop turn)
  // Headless: the time of day the game-time clock starts at (default: the real time of boot).
  std::optional<std::chrono::system_clock::time_point> startTime;
  std::string screenshot;            // save a PNG of the last frame here
  std::string icons;                 // developer: save the icon contact sheet here and stop
  std::string device = "phone";      // screen profile: phone, notch (tall, notched) or tablet
  bool verbose = false;              // headless: print information lines too, not only warnings and errors
  bool help = false;
};

// The accepted --speed: whole or fractional game frames per frame drawn (a fraction carries over).
constexpr double kMinSpeed = 1.0;
constexpr double kMaxSpeed = 100.0;
// The longest accepted --seconds (about 115 days of game time).
constexpr double kMaxSeconds = 1.0e7;

// A start time: whole seconds since 1970-01-01 UTC, or a local date and time "YYYY-MM-DDTHH:MM:SS".
bool ParseStartTime(const char* text, std::chrono::system_clock::time_point& out);
// The environment's start time (GAME_START_TIME) when --start-time is not given; false when the
// variable holds no readable time.
bool ApplyStartTimeFromEnvironment(GameOptions& options, std::string& error);

// Parses argv; on a bad option returns false and sets error.
bool ParseGameOptions(int argc, char** argv, GameOptions& out, std::string& error);
const char* GameOptionsHelp();
