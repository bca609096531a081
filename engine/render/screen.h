#pragma once
// The screen the game draws to: its size in pixels, the safe area clear of notches and rounded
// corners, its density and orientation. Values come from a device profile, so a desktop window or a
// test can stand in for a notched phone or a tablet. The window draws at the profile's size, scaled.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct DeviceProfile {
  std::string name = "phone";     // "phone", "notch", "tablet" or a custom name
  std::string model = "Desktop";  // the device model the game reports
  int width = 1080;               // pixels
  int height = 1920;
  Rect safeArea;                  // pixels, origin at the lower left; zero size: the whole screen
  float dpi = 420;
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  // An ordinary 16:9 phone, 1080 x 1920, no insets.
  static DeviceProfile Phone();
  // A tall notched phone, 1080 x 2400: 120 px notch band at the top, 60 px gesture band at the bottom.
  static DeviceProfile NotchedPhone();
  // A 4:3 tablet, 1536 x 2048, no insets.
  static DeviceProfile Tablet();
  // The presets by name ("phone", "notch", "tablet"); false when unknown.
  static bool FromName(const std::string& name, DeviceProfile& out);
  static std::vector<std::string> PresetNames();
};

class Screen {
 public:
  static int width();
  static int height();
  // The safe area in pixels, origin at the lower left (the whole screen when the profile has none).
  static Rect safeArea();
  static float dpi();
  static ScreenOrientation orientation();
  static const std::string& deviceModel();
  static const DeviceProfile& profile();

  // Makes a profile current (the graphics context does it at start; tests may switch).
  static void ApplyProfile(const DeviceProfile& profile);
  static void SetOrientation(ScreenOrientation orientation);
  // Back to the ordinary phone.
  static void Reset();
};

const char* ToString(ScreenOrientation orientation);

}  // namespace engine
