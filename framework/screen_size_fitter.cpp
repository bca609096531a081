/*
 * Sorts the screen into a device class by its aspect and measures the bands outside the safe area.
 * The class is cached on first use, while the bands are read from the screen on each call.
 */
#include "framework/screen_size_fitter.h"

#include <string>

#include "engine/console.h"
#include "engine/render/screen.h"

namespace framework {

// Both limits are exclusive: 1080 x 1920 gives 1.78, an IPhone6, and exactly 2.0 is one too. A
// width of 0 or less counts as 1.
ScreenSizeFitter::DeviceType ScreenSizeFitter::Classify(int width, int height) {
  const float r = static_cast<float>(height) / static_cast<float>(width > 0 ? width : 1);
  if (r > 2.0f) return DeviceType::IPhoneX;
  if (r > 1.7f) return DeviceType::IPhone6;
  return DeviceType::IPad;
}

ScreenSizeFitter::DeviceType ScreenSizeFitter::Type() {
  if (!_hasInit) {
    _type = Classify(engine::Screen::width(), engine::Screen::height());
    _hasInit = true;
    engine::Console::Info("Current device name :" + engine::Screen::deviceModel() + " DeviceType :" +
                          std::string(ToString(_type)));
  }
  return _type;
}

float ScreenSizeFitter::SafeAreaTopHeight() {
  const engine::Rect safe = engine::Screen::safeArea();
  // The safe area's y counts from the bottom: 2532 - 102 - 2289 leaves 141.
  return static_cast<float>(engine::Screen::height()) - safe.y - safe.height;
}

float ScreenSizeFitter::SafeAreaBottomHeight() { return engine::Screen::safeArea().y; }

void ScreenSizeFitter::Reset() { _hasInit = false; }

std::string_view ToString(ScreenSizeFitter::DeviceType type) {
  switch (type) {
    case ScreenSizeFitter::DeviceType::IPhone6: return "IPhone6";
    case ScreenSizeFitter::DeviceType::IPhoneX: return "IPhoneX";
    case ScreenSizeFitter::DeviceType::IPad: return "IPad";
  }
  return "";
}

}  // namespace framework
