/*
 * Connects the game to the attribution, social and haptics SDKs. AttributionManager registers its
 * handlers as the SDK's receiver; the conversion data then arrives as JSON text, is reduced to a
 * few values and goes to StaticModule and to the callback stored by SetCallBack. SocialManager
 * keeps no state of its own and wraps SDK calls whose results come back through callbacks.
 * VibrationManager gates each haptic pattern with one stored switch.
 */
#include "services/attribution_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/sdk/attribution_sdk.h"
#include "engine/sdk/device_services.h"
#include "engine/sdk/social_sdk.h"
#include "engine/time.h"
#include "framework/ldebug.h"
#include "framework/player_data_storage.h"
#include "services/service_settings.h"
#include "services/static_module.h"

namespace services {
namespace {

constexpr const char* kAttribution = "AttributionManager";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An absent key and a JSON null both give an empty string. Strings come back without quotes,
// anything else as its JSON text: true gives "true", 5 gives "5".
std::string TextAt(const nlohmann::json& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

// ---- attribution ----

void AttributionManager::Init() {
  // The flag belongs to this component and is set at the end of Init, so it says that the start
  // was requested, not that conversion data has arrived.
  if (_initSuccessFlag) return;
  engine::sdk::AttributionSdk& sdk = engine::sdk::AttributionSdk::Get();
  sdk.SetIsDebug(false);
  engine::sdk::AttributionSdk::Receiver receiver;
  // The SDK keeps the handlers, so they hold a Ref instead of a bare this; a notification is
  // dropped when the Ref yields null.
  const engine::Ref<AttributionManager> self(this);
  // Builds a receiver function from a pointer to a member function, so that all seven
  // notifications share the same null check.
  auto forward = [self](void (AttributionManager::*handler)(const std::string&)) {
    return [self, handler](const std::string& text) {
      if (AttributionManager* m = self.Get()) (m->*handler)(text);
    };
  };
  receiver.onConversionDataSuccess = forward(&AttributionManager::OnConversionDataSuccess);
  receiver.onConversionDataFail = forward(&AttributionManager::OnConversionDataFail);
  receiver.onAppOpenAttribution = forward(&AttributionManager::OnAppOpenAttribution);
  receiver.onAppOpenAttributionFailure = forward(&AttributionManager::OnAppOpenAttributionFailure);
  receiver.onInviteLinkGenerated = forward(&AttributionManager::OnInviteLinkGenerated);
  receiver.onInviteLinkGeneratedFailure = forward(&AttributionManager::OnInviteLinkGeneratedFailure);
  receiver.onOpenStoreLinkGenerated = forward(&AttributionManager::OnOpenStoreLinkGenerated);
  // The receiver is complete before it is moved into InitSDK, and StartSDK comes after, so the
  // handlers are in place when the SDK starts.
  sdk.InitSDK(ServiceSettings::Get(ServiceSettings::kAttributionKey), ServiceSettings::Get(ServiceSettings::kAttributionIosAppId),
              std::move(receiver));
  sdk.StartSDK();
  sdk.SetAppInviteOneLinkID(ServiceSettings::Get(ServiceSettings::kAttributionLinkId));
  _initSuccessFlag = true;
}

// The link comes back later through OnInviteLinkGenerated. The "referrerUID" written here is the
// key that OnConversionDataSuccess looks up for an invited player.
void AttributionManager::GenerateInviteLink(const std::string& userName, const std::string& userID) {
  framework::LDebug::Log("Start GenerateInviteLink.userName:" + userName + ",userID:" + userID);
  engine::sdk::AttributionSdk::Get().GenerateUserInviteLink({{"channel", "channel_name"}, {"referrersName", userName}, {"referrerUID", userID}});
}

// Replaces both callbacks; an empty function switches that one off. Conversion data is not kept,
// so a callback set after its arrival is not called for it.
void AttributionManager::SetCallBack(std::function<void(bool, const std::string&)> receiveConversionData,
                                     std::function<void(const std::string&)> inviteLink) {
  receiveConversionDataCallBack = std::move(receiveConversionData);
  inviteLinkCallBack = std::move(inviteLink);
}

void AttributionManager::OnConversionDataSuccess(const std::string& data) {
  framework::LDebug::Log(kAttribution, "onConversionDataSuccess " + data);
  // With exceptions switched off, malformed text gives a discarded value, which is not an object
  // and so takes the error path below.
  const nlohmann::json dict = nlohmann::json::parse(data, nullptr, false);
  if (!dict.is_object()) {
    framework::LDebug::LogError(kAttribution, "the conversion data has no dictionary: " + data);
    return;
  }
  const std::string mediaSource = TextAt(dict, "media_source");
  // A referrer is accepted only from an invite; for other media sources it stays empty even if the
  // data holds one.
  const std::string referUser = mediaSource == "af_app_invites" && dict.contains("referrerUID") ? TextAt(dict, "referrerUID") : "";
  const std::string status = TextAt(dict, "af_status");
  bool isFirstLaunch = false;
  if (auto it = dict.find("is_first_launch"); it != dict.end()) {
    // Takes a JSON boolean or the text "true" in any letter case. Anything else counts as false,
    // the number 1 included.
    isFirstLaunch = it->is_boolean() ? it->get<bool>() : Lower(TextAt(dict, "is_first_launch")) == "true";
  }
  // Without a status nothing is reported: no StaticModule call and no callback.
  if (status.empty()) return;
  StaticModule::AttributionInstallStatus(status);
  framework::LDebug::Log(kAttribution, "mediaSource:" + mediaSource + " status:" + status + " referUser:" + referUser +
                                           " isFirstLaunch:" + (isFirstLaunch ? "True" : "False"));
  StaticModule::AttributionMediaSource(mediaSource);
  const std::string lowered = Lower(mediaSource);
  // The two names are searched in the lowered media source, while the status must match "Organic"
  // exactly. "Facebook Ads" with "Non-organic" gives true; "af_app_invites" with "Non-organic"
  // gives false, which makes the player type "cash" on a first launch.
  const bool isOrganic = lowered.find("google") != std::string::npos || lowered.find("facebook") != std::string::npos || status == "Organic";
  if (receiveConversionDataCallBack) receiveConversionDataCallBack(isOrganic, referUser);
  if (isFirstLaunch) StaticModule::AttributionPlayerType(isOrganic ? "normal" : "cash");
}

// Only logged: receiveConversionDataCallBack is not told of a failure.
void AttributionManager::OnConversionDataFail(const std::string& error) { framework::LDebug::Log(kAttribution, "onConversionDataFail " + error); }
void AttributionManager::OnAppOpenAttribution(const std::string& data) {
  framework::LDebug::Log(kAttribution, "onAppOpenAttribution " + data);
}
void AttributionManager::OnAppOpenAttributionFailure(const std::string& error) {
  framework::LDebug::Log(kAttribution, "onAppOpenAttributionFailure " + error);
}
void AttributionManager::OnInviteLinkGenerated(const std::string& link) {
  framework::LDebug::Log(kAttribution, "onInviteLinkGenerated " + link);
  if (inviteLinkCallBack) inviteLinkCallBack(link);
}
// A caller waiting for inviteLinkCallBack gets no call when the link fails.
void AttributionManager::OnInviteLinkGeneratedFailure(const std::string& error) {
  framework::LDebug::Log(kAttribution, "onInviteLinkGeneratedFailure " + error);
}
void AttributionManager::OnOpenStoreLinkGenerated(const std::string& link) {
  framework::LDebug::Log(kAttribution, "onOpenStoreLinkGenerated " + link);
}

// ---- the social SDK ----

void SocialManager::Init() {
  engine::sdk::SocialSdk& sdk = engine::sdk::SocialSdk::Get();
  // An SDK that is already up only needs the activation; a first start gets it from InitCallback.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  framework::LDebug::Log("SocialManager", "starting the social SDK");
  sdk.Init(&SocialManager::InitCallback, &SocialManager::OnHideRuna);
}

void SocialManager::InitCallback() {
  engine::sdk::SocialSdk& sdk = engine::sdk::SocialSdk::Get();
  // The callback carries no result, so the SDK itself is asked whether the start worked.
  if (!sdk.IsInitialized()) {
    framework::LDebug::LogError("SocialManager", "Failed to Initialize the social SDK");
    return;
  }
  sdk.ActivateApp();
  framework::LDebug::Log("SocialManager", "the social SDK is ready");
  // Deferred app links exist on mobile devices only.
}

// Stops game time while the game is hidden. Its return sets the scale to exactly 1, whatever it
// was before.
void SocialManager::OnHideRuna(bool isGameShown) { engine::Time::setTimeScale(isGameShown ? 1.0f : 0.0f); }

void SocialManager::Login(std::function<void(bool)> callBack) {
  engine::sdk::SocialSdk::Get().LogInWithReadPermissions({"public_profile", "email"}, [callBack](const engine::sdk::SocialLoginResult& r) {
    // Covers cancellation and errors alike; the caller gets false for both, and r.error goes only
    // to the log.
    if (!r.loggedIn) {
      if (callBack) callBack(false);
      framework::LDebug::Log("User cancelled login " + r.error);
      return;
    }
    framework::LDebug::Log("SocialManager", "logged in " + r.userId);
    if (callBack) callBack(true);
  });
}

void SocialManager::Logout() { engine::sdk::SocialSdk::Get().LogOut(); }

void SocialManager::GetProfile(std::function<void(const std::map<std::string, std::string>&)> callBack) {
  engine::sdk::SocialSdk::Get().GraphGet("/me?fields=id,name,email", [callBack](const engine::sdk::SocialGraphResult& r) {
    // The values are passed on without a success check, so the receiver has to cope with absent
    // fields.
    if (callBack) callBack(r.values);
  });
}

void SocialManager::GetPicture(std::function<void()> callBack) {
  engine::sdk::SocialSdk::Get().GraphGet("me/picture?type=square&height=128&width=128", [callBack](const engine::sdk::SocialGraphResult& r) {
    // The callback is only a signal; the texture itself is not handed over.
    if (r.hasTexture && callBack) callBack();
  });
}

// ---- haptics ----

void VibrationManager::HandleAwake() {
  // Replaces the initial true with the player's saved choice.
  _isOpen = framework::PlayerDataStorage::GetVibrationOpen();
  framework::LDebug::Log(std::string("VibrationManager is open ") + (_isOpen ? "True" : "False"));
}

// Updates the field and the storage together, so the next impact obeys the change and the next
// HandleAwake reads the same value.
void VibrationManager::SetIsOpen(bool isOpen) {
  _isOpen = isOpen;
  framework::PlayerDataStorage::SetVibrationOpen(isOpen);
  if (!isOpen) StaticModule::SwitchVibrateOff();
}

void VibrationManager::SelectedBlockImpact() {
  if (_isOpen) engine::sdk::Haptics::Play(engine::sdk::HapticPattern::Selection);
}
void VibrationManager::LightImpact() {
  if (_isOpen) engine::sdk::Haptics::Play(engine::sdk::HapticPattern::LightImpact);
}
void VibrationManager::MediumImpact() {
  if (_isOpen) engine::sdk::Haptics::Play(engine::sdk::HapticPattern::MediumImpact);
}
void VibrationManager::HeavyImpact() {
  if (_isOpen) engine::sdk::Haptics::Play(engine::sdk::HapticPattern::HeavyImpact);
}

}  // namespace services
