#pragma once
// The game's command line.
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
  double speed = 1.0;                // game-time factor of a headless frame
  std::string screenshot;            // save a PNG of the last frame here
  std::string icons;                 // developer: save the icon contact sheet here and stop
  std::string device = "phone";      // screen profile: phone, notch (tall, notched) or tablet
  bool verbose = false;              // headless: print information lines too, not only warnings and errors
  bool help = false;
};

// The largest accepted --speed: beyond it one frame would run more fixed steps than a frame can take.
constexpr double kMaxSpeed = 100.0;
// The longest accepted --seconds (about 115 days of game time).
constexpr double kMaxSeconds = 1.0e7;

// Parses argv; on a bad option returns false and sets error.
bool ParseGameOptions(int argc, char** argv, GameOptions& out, std::string& error);
const char* GameOptionsHelp();
