/*
 * Keeps one current device profile for the whole program and answers size, safe area, density and
 * orientation from it. Current() makes it as the ordinary phone on first use; ApplyProfile,
 * SetOrientation and Reset write into the same object, so later reads see the change. There is no
 * lock, so the calls belong on one thread.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {
namespace {

DeviceProfile& Current() {
  static DeviceProfile p = DeviceProfile::Phone();
  return p;
}

}  // namespace

DeviceProfile DeviceProfile::Phone() { return {}; }

DeviceProfile DeviceProfile::NotchedPhone() {
  DeviceProfile p;
  p.name = "notch";
  p.model = "Desktop NotchedPhone";
  p.width = 1080;
  p.height = 2400;
  p.safeArea = {0, 60, 1080, 2220};
  p.dpi = 400;
  return p;
}

DeviceProfile DeviceProfile::Tablet() {
  DeviceProfile p;
  p.name = "tablet";
  p.model = "Desktop Tablet";
  p.width = 1536;
  p.height = 2048;
  p.dpi = 264;
  return p;
}

// Names match exactly, and an unknown one leaves out as it was.
bool DeviceProfile::FromName(const std::string& name, DeviceProfile& out) {
  if (name == "phone") out = Phone();
  else if (name == "notch") out = NotchedPhone();
  else if (name == "tablet") out = Tablet();
  else return false;
  return true;
}

std::vector<std::string> DeviceProfile::PresetNames() { return {"phone", "notch", "tablet"}; }

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }

Rect Screen::safeArea() {
  const DeviceProfile& p = Current();
  if (p.safeArea.width <= 0 || p.safeArea.height <= 0) return {0, 0, float(p.width), float(p.height)};
  return p.safeArea;
}

float Screen::dpi() { return Current().dpi; }
ScreenOrientation Screen::orientation() { return Current().orientation; }
const std::string& Screen::deviceModel() { return Current().model; }
const DeviceProfile& Screen::profile() { return Current(); }

void Screen::ApplyProfile(const DeviceProfile& profile) {
  DeviceProfile p = profile;
  if (p.width < 1) p.width = 1;
  if (p.height < 1) p.height = 1;
  if (p.safeArea.width > 0 && p.safeArea.height > 0) {
    // A safe area reaching past the screen is cut to it.
    const float x0 = std::max(0.0f, p.safeArea.x), y0 = std::max(0.0f, p.safeArea.y);
    const float x1 = std::min(float(p.width), p.safeArea.x + p.safeArea.width);
    const float y1 = std::min(float(p.height), p.safeArea.y + p.safeArea.height);
    // A safe area wholly off the screen ends with a zero side: x 2000 with width 100 on a screen
    // 1080 wide gives max(0, 1080 - 2000) = 0, and safeArea() then answers the whole screen.
    p.safeArea = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  Current() = p;
}

// Changes the reported orientation alone; width and height are not swapped.
void Screen::SetOrientation(ScreenOrientation orientation) { Current().orientation = orientation; }
void Screen::Reset() { Current() = DeviceProfile::Phone(); }

const char* ToString(ScreenOrientation o) {
  switch (o) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
  }
  return "Portrait";
}

}  // namespace engine
