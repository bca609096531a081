#pragma once
// The small device facilities of the outside services: haptic patterns, the native share sheet and
// opening a web or mail address. A desktop has no vibrator and no share sheet: both are logged (the
// share sheet answers with the "share" section's "result" of sdk.json: "shared", "not_shared" or
// "unknown", the default). Addresses are opened only for http, https and mailto.
#include <functional>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class HapticPattern { Selection, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
 public:
  static void Play(HapticPattern pattern);
  // Patterns played in this engine context (tests).
  static int PlayedCount();
};

enum class ShareResult { Shared, NotShared, Unknown };

class ShareSheet {
 public:
  // Shows the sheet; done(result, chosen target) runs in the next frame.
  static void Share(const std::string& text, const std::string& title,
                    std::function<void(ShareResult, const std::string&)> done);
};

class UrlOpener {
 public:
  // True for an http, https or mailto address without control characters.
  static bool IsAllowed(std::string_view url);
  // Opens the address with the system's handler when there is a display; false when refused.
  static bool OpenURL(std::string_view url);
};

}  // namespace engine::sdk
