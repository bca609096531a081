/*
 * Turns static calls from the game into calls on the SDK managers and carries their results back
 * through callbacks. An ad request records analytics, asks the mediation manager whether an ad is
 * ready and then shows it; while that manager is not inited, the ad getters answer with neutral
 * values. Attribution results arrive later through the two callbacks that InitSDK installs, and
 * they change the stored install status, the refer user and the share link that Share later reads.
 * The SDK object, the refer-user flag and the install-status handler are shared through g_facade,
 * while the install status itself lives in Storage and outlasts the run.
 */
#include "services/sdk_manager.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sdk/device_services.h"
#include "engine/sdk/progression_analytics.h"
#include "engine/ui/button.h"
#include "framework/app.h"
#include "framework/ldebug.h"
#include "framework/storage.h"
#include "services/attribution_manager.h"
#include "services/context_state.h"
#include "services/local_notification_manager.h"
#include "services/local_user_data.h"
#include "services/local_user_system.h"
#include "services/mediation_manager.h"
#include "services/service_settings.h"
#include "services/services_bridge.h"
#include "services/static_module.h"

namespace services {
namespace {

using engine::sdk::AdAction;
using engine::sdk::AdType;

// setReferUserFlag lets the refer user be passed on once for this state; it is held in memory
// only, unlike the organic status. onOrganicInstallValueChange is a single function and not a
// list, so it has one listener at a time.
struct FacadeState {
  engine::Ref<engine::GameObject> sdkObject;
  bool setReferUserFlag = false;
  std::function<void(bool)> onOrganicInstallValueChange;
};
ContextState<FacadeState> g_facade;

void AdEvent(AdAction action, AdType type, std::string_view pos) { engine::sdk::ProgressionAnalytics::NewAdEvent(action, type, "Max", pos); }

// Null while the manager is not inited, so callers test the result before use: readiness becomes
// false, a layout becomes an empty rect, and show or hide calls do nothing.
MediationManager* Mediation() { return MediationManager::IsInited() ? MediationManager::Instance() : nullptr; }

}  // namespace

// ---- SDKConst ----

std::string SDKConst::PNAME_ANDROID_DEFAULT() { return ServiceSettings::Get(ServiceSettings::kPackageName); }
// Like its neighbours, it reads the setting on each call and keeps no copy, so a value changed by
// ServiceSettings::Reload is seen by the next call.
std::string SDKConst::SDK_MEDIATION_KEY() { return ServiceSettings::Get(ServiceSettings::kMediationKey); }
std::string SDKConst::SDK_MEDIATION_AD_UNIT_ID_REWARDED() { return ServiceSettings::Get(ServiceSettings::kAdUnitRewarded); }
std::string SDKConst::SDK_MEDIATION_AD_UNIT_ID_INTERSTITIAL() { return ServiceSettings::Get(ServiceSettings::kAdUnitInterstitial); }
std::string SDKConst::SDK_MEDIATION_AD_UNIT_ID_BANNER() { return ServiceSettings::Get(ServiceSettings::kAdUnitBanner); }
std::string SDKConst::SDK_ATTRIBUTION_KEY() { return ServiceSettings::Get(ServiceSettings::kAttributionKey); }
std::string SDKConst::SDK_ATTRIBUTION_LINKID() { return ServiceSettings::Get(ServiceSettings::kAttributionLinkId); }
std::string SDKConst::SDK_ATTRIBUTION_IOS_APPID() { return ServiceSettings::Get(ServiceSettings::kAttributionIosAppId); }

// ---- start-up ----

const RemoteDefaults& SDKManager::remoteConfigDefaults() {
  // Built on the first call and then shared, so the returned reference stays valid for later
  // callers.
  static const RemoteDefaults defaults = {
      {SDKConst::REMOTE_IS_AUTO_SHOW_SHOP, true},
      {SDKConst::REMOTE_INPUT_TYPE, 0},
      {SDKConst::REMOTE_USE_MONSTER_DATA_TYPE, true},
  };
  return defaults;
}

engine::GameObject* SDKManager::SDKManagerObj() { return g_facade.Get().sdkObject.Get(); }

// Returns the handler itself by reference, so assigning to it replaces the handler set before.
std::function<void(bool)>& SDKManager::OnOrganicInstallValueChange() { return g_facade.Get().onOrganicInstallValueChange; }

// Does nothing without an engine. A second call keeps the existing object, but the Init calls and
// the callback installation below run again.
void SDKManager::InitSDK() {
  if (!engine::Engine::Get()) return;
  FacadeState& state = g_facade.Get();
  // The managers are attached before anything below asks for their Instance. The object is stored
  // in the state last, and that stored reference is what stops a repeated call from making a
  // second set.
  if (!state.sdkObject) {
    engine::GameObject* object = engine::GameObject::Create(ObjectName);
    object->AddComponent<MediationManager>();
    object->AddComponent<LocalNotificationManager>();
    object->AddComponent<AttributionManager>();
    object->DontDestroyOnLoad();
    state.sdkObject = object;
  }
  AppSuiteManager::Init(remoteConfigDefaults());
  if (MediationManager* mediation = MediationManager::Instance()) mediation->Init();
  SocialManager::Init();
  InitAttributionCallBack();
  framework::LDebug::Log("InitSDK...");
}

// ---- ads ----

bool SDKManager::IsInterstitialReady() {
  MediationManager* m = Mediation();
  return m && m->IsInterstitialReady();
}

bool SDKManager::IsRewardedAdReady() {
  MediationManager* m = Mediation();
  return m && m->IsRewardedAdReady();
}

// The click is recorded before readiness is known, so a request without an ad counts as Clicked
// and then FailedShow, and the callback gets false before this method returns.
void SDKManager::ShowInterstitialAds(std::string_view pos, AdCallback callBack) {
  AdEvent(AdAction::Clicked, AdType::Interstitial, pos);
  StaticModule::ADInsertitialTriger(pos);
  if (IsInterstitialReady()) {
    AdEvent(AdAction::Show, AdType::Interstitial, pos);
    StaticModule::WatchInsertitialAds(pos);
    // Mediation() needs no null test here, since IsInterstitialReady is true only when the manager
    // exists. The callback is moved away, so the return below also keeps it from being used again.
    Mediation()->ShowInterstitialAds(std::move(callBack));
    return;
  }
  AdEvent(AdAction::FailedShow, AdType::Interstitial, pos);
  StaticModule::ADInsertitialNo();
  if (callBack) callBack(false);
}

// A rewarded ad is preferred and an interstitial is tried only when none is ready. In the
// interstitial case the callback's result comes from ShowInterstitialAds, so no RewardReceived
// event is recorded.
void SDKManager::ShowRewardVideo(std::string_view pos, AdCallback callBack) {
  AdEvent(AdAction::Clicked, AdType::RewardedVideo, pos);
  StaticModule::RewardTriger(pos);
  if (IsRewardedAdReady()) {
    StaticModule::WatchRewardAds(pos);
    AdEvent(AdAction::Show, AdType::RewardedVideo, pos);
    ShowRewardedAd(pos, std::move(callBack));
  } else if (IsInterstitialReady()) {
    StaticModule::WatchInsertitialAds(pos);
    ShowInterstitialAds(pos, std::move(callBack));
  } else {
    AdEvent(AdAction::FailedShow, AdType::RewardedVideo, pos);
    ServicesBridge::Current().ShowToast(AdNotReadyText);
  }
}

void SDKManager::ShowRewardedAd(std::string_view pos, AdCallback callBack) {
  MediationManager* m = Mediation();
  if (!m) return;
  // The placement is copied into a string because pos is only a view and its text may be gone when
  // the ad ends. The caller's callback runs first and the analytics follow; RewardReceived is
  // recorded only for a true result.
  m->ShowRewardedAd([callBack = std::move(callBack), placement = std::string(pos)](bool ret) {
    if (callBack) callBack(ret);
    if (ret) {
      AdEvent(AdAction::RewardReceived, AdType::RewardedVideo, placement);
      StaticModule::RewardCompleted();
    } else {
      StaticModule::RewardCancel();
    }
  });
}

void SDKManager::ShowBanner() {
  if (MediationManager* m = Mediation()) m->ShowBanner();
  framework::LDebug::Log("ShowBanner...");
}

// The mediation manager is looked up after the wait, inside ShowBanner, so the one present at that
// moment is used.
engine::Routine SDKManager::ShowBannerAsync() {
  co_await engine::WaitForSecondsRealtime(0.5f);
  ShowBanner();
}

void SDKManager::HideBanner() {
  if (MediationManager* m = Mediation()) m->HideBanner();
}

void SDKManager::ShowMRec() {
  if (MediationManager* m = Mediation()) {
    const engine::Rect layout = m->GetMRecLayout();
    // The offset is minus half the layout's size: a 300 by 250 layout gives (-150, -125). It is
    // set before the ad is shown.
    m->UpdateMRecPosition({-layout.width / 2, -layout.height / 2});
    m->ShowMRec();
  }
}

void SDKManager::HideMRec() {
  if (MediationManager* m = Mediation()) m->HideMRec();
  framework::LDebug::Log("HideMRec...");
}

engine::Rect SDKManager::GetMRecLayout() {
  MediationManager* m = Mediation();
  return m ? m->GetMRecLayout() : engine::Rect{};
}

// Without a manager the density is 1, which leaves sizes multiplied by it unchanged.
float SDKManager::GetScreenDensity() {
  MediationManager* m = Mediation();
  return m ? m->GetScreenDensity() : 1.0f;
}

float SDKManager::GetShowMRecDisBottom() {
  const engine::Rect layout = GetMRecLayout();
  const float density = GetScreenDensity();
  framework::LDebug::Log("GetShowMRecDisBottom rect:" + std::to_string(layout.height) + ",screenDensity:" + std::to_string(density));
  // A layout height below 100, including the 0 of an empty rect, is replaced by 250. With density
  // 2, a height of 90 gives 500 and a height of 280 gives 560; without a manager the result is
  // 250.
  const float height = layout.height < 100 ? 250.0f : layout.height;
  return density * height;
}

// ---- install attribution ----

void SDKManager::InitAttributionCallBack() { AttributionSetCallBack(&AttributionConversionDataCallBack, &AttributionLinkCallBack); }

// Without an attribution manager both callbacks are dropped, and nothing keeps them for a later
// attempt.
void SDKManager::AttributionSetCallBack(std::function<void(bool, const std::string&)> receiveConversionDataCallBack,
                                        std::function<void(const std::string&)> inviteLinkCallBack) {
  if (AttributionManager* attribution = AttributionManager::Instance()) {
    attribution->SetCallBack(std::move(receiveConversionDataCallBack), std::move(inviteLinkCallBack));
  }
}

void SDKManager::AttributionConversionDataCallBack(bool isOrganic, const std::string& info) {
  framework::LDebug::Log(std::string("AttributionConversionDataCallBack isOrganic:") + (isOrganic ? "True" : "False") + " info:" + info +
                         " stored:" + (GetOrganicInstallStatus() ? "True" : "False"));
  FacadeState& state = g_facade.Get();
  // The status moves one way here: stored 1 with a non-organic result becomes 0 and the handler is
  // told once. A repeated non-organic result finds 0 and stays silent, and an organic result never
  // restores 1.
  if (GetOrganicInstallStatus() && !isOrganic) {
    SetOrganicInstallStatus(false);
    if (state.onOrganicInstallValueChange) state.onOrganicInstallValueChange(false);
  }
  // Checked apart from the status above, so an install already marked non-organic can still pass
  // on its refer user.
  if (!isOrganic && !info.empty() && !state.setReferUserFlag) {
    state.setReferUserFlag = true;
    if (framework::App::HasInstance() && framework::App::Instance().SystemGroup().HasSystem<LocalUserSystem>()) {
      framework::App::Instance().GetSystem<LocalUserSystem>().SetReferUser(info);
    }
  }
}

// The link is kept on the local user, where the Share overload without a link finds it. With no
// app or user it is only logged.
void SDKManager::AttributionLinkCallBack(const std::string& link) {
  if (framework::App::HasInstance()) {
    if (LocalUserData* user = framework::App::Instance().LocalUser()) user->ShareLink = link;
  }
  framework::LDebug::Log("AttributionLinkCallBack " + link);
}

void SDKManager::AttributionGenerateInviteLink(const std::string& userName, const std::string& userID) {
  if (AttributionManager* attribution = AttributionManager::Instance()) attribution->GenerateInviteLink(userName, userID);
}

// A missing entry reads as 1, so an install counts as organic until it is marked otherwise; any
// stored value but 1 reads as not organic.
bool SDKManager::GetOrganicInstallStatus() { return framework::Storage::Instance().GetInt(OrganicInstallKey, 1) == 1; }

void SDKManager::SetOrganicInstallStatus(bool isOrganic) { framework::Storage::Instance().SetInt(OrganicInstallKey, isOrganic ? 1 : 0); }

// Unlike the attribution callback, this does not look at the old status, so the handler is called
// on every call, even when 0 is already stored.
void SDKManager::SetNonOrganicInstall() {
  SetOrganicInstallStatus(false);
  FacadeState& state = g_facade.Get();
  if (state.onOrganicInstallValueChange) state.onOrganicInstallValueChange(false);
  framework::LDebug::Log(std::string("SetNonOrganicInstall status:") + (GetOrganicInstallStatus() ? "True" : "False"));
}

// ---- native share ----

const char* const SDKManager::kShareTexts[4] = {
    "Download and Play Plinkwell.Feel the world of Zen.",
    "I know you love to play Match Game. Try this one !",
    "Trust me you will love this game, try it now.",
    "Watch out this app, Plinkwell is really funny.",
};

// With no app or local user the link stays empty and the text is shared alone.
void SDKManager::Share(std::function<void(bool)> callBack) {
  std::string link;
  if (framework::App::HasInstance()) {
    if (LocalUserData* user = framework::App::Instance().LocalUser()) link = user->ShareLink;
  }
  Share(link, std::move(callBack));
}

void SDKManager::Share(const std::string& shareLink, std::function<void(bool)> callBack) {
  // The index must stay within 0 to 3, the entries of kShareTexts; the 4 here has to change
  // together with that array's size.
  Share(kShareTexts[engine::Random::Range(0, 4)], shareLink, ShareTitle, std::move(callBack));
}

// Text and link are joined with nothing between them. The lambda holds its own copies because the
// result may arrive after the caller's strings are gone. Only ShareResult::Shared reports true and
// counts as a success; every other result reports false.
void SDKManager::Share(const std::string& shareText, const std::string& shareLink, const std::string& titleText,
                       std::function<void(bool)> callBack) {
  framework::LDebug::Log("Share text:" + shareText + " link:" + shareLink + " title:" + titleText);
  engine::sdk::ShareSheet::Share(shareText + shareLink, titleText,
                                 [callBack, shareText, shareLink](engine::sdk::ShareResult result, const std::string& target) {
                                   framework::LDebug::Log("Share result:" + std::to_string(static_cast<int>(result)) + " target:" + target +
                                                          " text:" + shareText + shareLink);
                                   if (result == engine::sdk::ShareResult::Shared) {
                                     StaticModule::ShareSuccess();
                                     if (callBack) callBack(true);
                                   } else if (callBack) {
                                     callBack(false);
                                   }
                                 });
}

// ---- social ----

void SDKManager::SocialLogin(std::function<void(bool)> callBack) { SocialManager::Login(std::move(callBack)); }
void SDKManager::SocialLogout() { SocialManager::Logout(); }
void SDKManager::GetSocialProfile(std::function<void(const std::map<std::string, std::string>&)> callBack) {
  SocialManager::GetProfile(std::move(callBack));
}
void SDKManager::GetSocialPicture(std::function<void()> callBack) { SocialManager::GetPicture(std::move(callBack)); }

// ---- OrganicInstallExtra ----

void OrganicInstallExtra::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
    // The listener captures this, so its id is kept for OnDestroy to remove it before the
    // component goes away.
    _listener = button->onClick.AddListener([this] { OnClickSelf(); });
  }
}

// Taps count only within one enabled period: five taps, a disable and a re-enable start again from
// 0.
void OrganicInstallExtra::OnEnable() {
  clickCount = 0;
  framework::LDebug::Log("OrganicInstallExtra OnEnable, clickCount:0");
}

void OrganicInstallExtra::OnDestroy() {
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) button->onClick.RemoveListener(_listener);
}

void OrganicInstallExtra::OnClickSelf() {
  ++clickCount;
  framework::LDebug::Log("OrganicInstallExtra OnClickSelf,clickCount:" + std::to_string(clickCount));
  // Taps 1 to 7 only count; the eighth makes 8 > 7 and marks the install. Later taps pass the test
  // too, so each calls the handler again.
  if (clickCount > 7) SDKManager::SetNonOrganicInstall();
}

}  // namespace services
