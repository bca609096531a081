#pragma once
// GameConfig: the game's settings asset (assets/config/GameConfig.json): the build number, the
// debug suffix of the sign-in device id, whether the debug objects start open, and the product's
// addresses and feedback mail texts.
#include <string>

#include "framework/config_reader.h"
#include "framework/scriptable_singleton.h"

namespace framework {

class GameConfig : public ScriptableSingleton<GameConfig> {
 public:
  // The application's version, as the store lists it.
  static constexpr const char* ApplicationVersion = "1.0.0";
  static constexpr const char* URLPrivacyPolicy = "https://gravemaw.example.com/privacy";
  static constexpr const char* GooglePlayURL = "https://play.google.com/store/apps/details?id=com.gravemaw.survive";
  static constexpr const char* SupportEmail = "support@gravemaw.example.com";
  static constexpr const char* FeedbackSubject = "Suggestion about Gravemaw";
  static constexpr const char* FeedbackBody = "Hello Gravemaw Team, \n";
  static constexpr int MaxReviveTime = 1;

  std::string BundleVersionCode;
  std::string DebugUserString = "+qs2";
  bool DebugObjectsOpen = false;

  // ApplicationVersion + "b" + BundleVersionCode, for example 1.2.0b15.
  static std::string GetVersionInfo();
  static std::string VersionInfo(const std::string& version, const std::string& build) { return version + "b" + build; }

  CONFIG_FIELDS(BundleVersionCode, DebugUserString, DebugObjectsOpen)
};

}  // namespace framework
