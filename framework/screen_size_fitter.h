#pragma once
// Screen fitting: the device class chosen once from the screen's aspect, and the safe-area bands.
// The components that act on UI rectangles (IpadScaler, the safe-area fitters, the orientation
// canvas) are in screen_fitters.h.
#include <string_view>

namespace framework {

class ScreenSizeFitter {
 public:
  enum class DeviceType {
    IPhone6 = 0,  // ordinary phone (aspect above 1.7 up to 2.0)
    IPhoneX = 1,  // tall phone (aspect above 2.0)
    IPad = 2,     // tablet (aspect 1.7 or less)
  };

  // The device class, computed from the screen on the first read (and logged) and kept after.
  static DeviceType Type();
  static bool IsIPad() { return Type() == DeviceType::IPad; }
  static bool IsIPhone10() { return Type() == DeviceType::IPhoneX; }
  // The unsafe band at the top: screen height - safe y - safe height, in pixels.
  static float SafeAreaTopHeight();
  // The unsafe band at the bottom: the safe area's y, in pixels.
  static float SafeAreaBottomHeight();

  // The class of a screen of that many pixels: height / width in single precision.
  static DeviceType Classify(int width, int height);
  // Forgets the computed class, so the next read classifies the current screen again (tests that
  // switch device profiles; the game never calls it).
  static void Reset();

 private:
  static inline DeviceType _type = DeviceType::IPhone6;
  static inline bool _hasInit = false;
};

std::string_view ToString(ScreenSizeFitter::DeviceType type);

}  // namespace framework
