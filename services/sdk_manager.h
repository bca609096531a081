#pragma once
// SDKManager: the static facade between the game and the outside SDKs. InitSDK (once, from the
// first scene) makes the persistent "SDKManagerObj" with the mediation, local-notification and
// attribution managers, starts the app-platform suite with the remote-configuration defaults, the
// ad mediation (which then starts attribution and the analytics SDKs) and the social SDK. Every ad
// request is wrapped with its analytics; a rewarded request falls back to an interstitial when only
// that is ready, and shows the toast "Ad not ready." when nothing is. It also keeps the
// organic-install status (the store int "AppsFlyerOrganicInstall": 1 organic, 0 not) and opens the
// share sheet.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "services/ad_mudule.h"
#include "services/app_suite_manager.h"

namespace services {

class SDKConst {
 public:
  static constexpr const char* REMOTE_IS_AUTO_SHOW_SHOP = "is_auto_show_shop";
  static constexpr const char* REMOTE_INPUT_TYPE = "input_type";
  static constexpr const char* REMOTE_USE_MONSTER_DATA_TYPE = "use_monster_data_type";
  static constexpr int PLATFORM_IOS = 1;
  static constexpr int PLATFORM_AND = 2;
  static constexpr int CHANNEL_CODE_DEFAULT = 1;
  static constexpr const char* CHANNEL_ANDROID = "GooglePlay";
  static constexpr const char* CHANNEL_IOS = "AppStore";
  static constexpr const char* SDK_MEDIATION_AD_UNIT_ID_MREC = "";
  static constexpr const char* MERC_PLACEMENT = "";
  static constexpr float AD_WAIT_LOADING_DURATION = 15.0f;

  // The account settings (ServiceSettings).
  static std::string PNAME_ANDROID_DEFAULT();
  static std::string SDK_MEDIATION_KEY();
  static std::string SDK_MEDIATION_AD_UNIT_ID_REWARDED();
  static std::string SDK_MEDIATION_AD_UNIT_ID_INTERSTITIAL();
  static std::string SDK_MEDIATION_AD_UNIT_ID_BANNER();
  static std::string SDK_ATTRIBUTION_KEY();
  static std::string SDK_ATTRIBUTION_LINKID();
  static std::string SDK_ATTRIBUTION_IOS_APPID();

  static std::string GetChannel() { return CHANNEL_ANDROID; }
};

class SDKManager {
 public:
  static constexpr const char* ObjectName = "SDKManagerObj";
  static constexpr const char* OrganicInstallKey = "AppsFlyerOrganicInstall";
  static constexpr const char* AdNotReadyText = "Ad not ready.";
  static constexpr const char* ShareTitle = "Classic Plinkwell Game";

  // The remote-configuration defaults: "is_auto_show_shop" true, "input_type" 0,
  // "use_monster_data_type" true.
  static const RemoteDefaults& remoteConfigDefaults();
  // The persistent SDK object, or null before InitSDK.
  static engine::GameObject* SDKManagerObj();
  // Raised with false when the install is marked non-organic.
  static std::function<void(bool)>& OnOrganicInstallValueChange();

  static void InitSDK();

  // ---- ads ----
  static bool IsInterstitialReady();
  static bool IsRewardedAdReady();
  static void ShowInterstitialAds(std::string_view pos, AdCallback callBack);
  static void ShowRewardVideo(std::string_view pos, AdCallback callBack);
  static void ShowBanner();
  // Waits 0.5 s of real time, then ShowBanner; run by the component that starts it.
  static engine::Routine ShowBannerAsync();
  static void HideBanner();
  static void ShowMRec();
  static void HideMRec();
  static engine::Rect GetMRecLayout();
  static float GetScreenDensity();
  static float GetShowMRecDisBottom();
  static bool NoAutoAD() { return false; }

  // ---- install attribution ----
  static void InitAttributionCallBack();
  static void AttributionSetCallBack(std::function<void(bool, const std::string&)> receiveConversionDataCallBack,
                                     std::function<void(const std::string&)> inviteLinkCallBack);
  static void AttributionConversionDataCallBack(bool isOrganic, const std::string& info);
  static void AttributionLinkCallBack(const std::string& link);
  static void AttributionGenerateInviteLink(const std::string& userName, const std::string& userID);
  static bool IsOrganicInstall() { return GetOrganicInstallStatus(); }
  static bool GetOrganicInstallStatus();
  static void SetOrganicInstallStatus(bool isOrganic);
  static void SetNonOrganicInstall();

  // ---- native share ----
  static void Share(std::function<void(bool)> callBack);
  static void Share(const std::string& shareLink, std::function<void(bool)> callBack);
  static const char* const kShareTexts[4];

  // ---- social network ----
  static void SocialLogin(std::function<void(bool)> callBack);
  static void SocialLogout();
  static void GetSocialProfile(std::function<void(const std::map<std::string, std::string>&)> callBack);
  static void GetSocialPicture(std::function<void()> callBack);

 private:
  static void ShowRewardedAd(std::string_view pos, AdCallback callBack);
  static void Share(const std::string& shareText, const std::string& shareLink, const std::string& titleText,
                    std::function<void(bool)> callBack);
};

// A button that marks the install as non-organic from its eighth tap on (until re-enabled).
class OrganicInstallExtra : public engine::Component {
 public:
  int clickCount = 0;
  void OnClickSelf();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int _listener = 0;
};

}  // namespace services
