#pragma once
// ServiceSettings: the values of the outside services that are not game data: the web service's
// address and envelope key, the IP-information services, the SDK keys and ad unit ids. They come,
// in this order of precedence, from the environment (GAME_ followed by the key in capitals, for
// example GAME_AES_KEY), from the settings file "services.json" in the data folder (a JSON object
// of texts), or from the defaults below. The values are never written to a log; a damaged settings
// file is reported by name and the defaults are used.
//
// With the defaults no web service is named, so every web request fails at once and the game plays
// on its local answers; a settings file (or the environment) names the real service.
#include <string>
#include <string_view>

namespace services {

class ServiceSettings {
 public:
  static constexpr const char* kFileName = "services.json";

  // Keys.
  static constexpr const char* kApiHost = "api_host";                  // "https://host/" (ends in "/")
  static constexpr const char* kAesKey = "aes_key";                    // 32 lower-case letters and digits
  static constexpr const char* kIpService1 = "ip_service_1";           // full address ending in "/json"
  static constexpr const char* kIpService2 = "ip_service_2";
  static constexpr const char* kMediationKey = "mediation_sdk_key";
  static constexpr const char* kAdUnitRewarded = "ad_unit_rewarded";
  static constexpr const char* kAdUnitInterstitial = "ad_unit_interstitial";
  static constexpr const char* kAdUnitBanner = "ad_unit_banner";
  static constexpr const char* kAttributionKey = "attribution_dev_key";
  static constexpr const char* kAttributionLinkId = "attribution_link_id";
  static constexpr const char* kAttributionIosAppId = "attribution_ios_app_id";
  static constexpr const char* kPackageName = "package_name";
  static constexpr const char* kWordExplainHost = "word_explain_host";  // dictionary entries, ends in "/"

  // The value of a key (unknown keys give the empty text).
  static std::string Get(std::string_view key);
  // The default of a key.
  static std::string Default(std::string_view key);
  // Forgets the file read by this context, so the next Get reads it again (tests).
  static void Reload();
};

}  // namespace services
