/*
 * Runs the ad-mediation SDK: it starts it, keeps interstitial, rewarded and banner ads loaded, and
 * adds up their revenue for analytics. Init registers the start handler, which sets up each of
 * those formats; from then on the SDK's events drive the cycle of load, show, close and load
 * again. A failed full-screen load sets a due time that Update polls. Handlers hold a checked
 * reference to the manager, as they can run after it has gone. MediationADDelegate at the end
 * passes the ad facade's calls to SDKManager.
 */
#include "services/mediation_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/device.h"
#include "engine/sdk/progression_analytics.h"
#include "engine/time.h"
#include "framework/job_utils.h"
#include "framework/ldebug.h"
#include "services/app_suite_manager.h"
#include "services/attribution_manager.h"
#include "services/sdk_manager.h"
#include "services/static_delegate.h"

namespace services {
namespace {

using engine::sdk::AdAction;
using engine::sdk::AdMediation;
using engine::sdk::AdType;
using engine::sdk::ProgressionAnalytics;

constexpr const char* kTag = "MediationManager";

void AdEvent(AdAction action, AdType type, const char* placement) { ProgressionAnalytics::NewAdEvent(action, type, "Max", placement); }

}  // namespace

// Doubles the wait with each failure, up to half a minute: attempt 1 gives 2 seconds, attempt 4
// gives 16, and attempt 5 would give 32 but is held at 30.
float MediationManager::RetryDelay(int attempt) { return static_cast<float>(std::min(30.0, std::pow(2.0, attempt))); }

void MediationManager::Init() {
  // The SDK reports its start through a handler, so _starting covers the time until
  // _initSuccessFlag is set and a repeated call does nothing.
  if (_initSuccessFlag || _starting) return;
  _starting = true;
  // Made before the SDK starts, so that revenue from the first ad has somewhere to be added. Being
  // persistent, the sum carries over from one launch to the next.
  _revenueTroasCache = std::make_unique<framework::PersistenceData<float>>(RevenueCacheKey, 0.0f);
  AdMediation& sdk = AdMediation::Get();
  const engine::Ref<MediationManager> self(this);
  // Set before InitializeSdk, so the report can't be missed even if it comes during that call.
  sdk.OnSdkInitialized = [self] {
    if (MediationManager* m = self.Get()) m->OnSdkInitialized();
  };
  sdk.SetSdkKey(SDKConst::SDK_MEDIATION_KEY());
  sdk.SetUserId(engine::sdk::Device::UniqueIdentifier());
  sdk.SetVerboseLogging(true);
  sdk.InitializeSdk();
}

void MediationManager::OnSdkInitialized() {
  framework::LDebug::Log(kTag, "the ad-mediation SDK started");
  // Each of these attaches its handlers and makes its first request. The success flag follows, and
  // the attribution and analytics start after it.
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
  _initSuccessFlag = true;
  if (AttributionManager* attribution = AttributionManager::Instance()) attribution->Init();
  ProgressionAnalyticsManager::Init();
  EventAnalyticsManager::Init();
}

// ---- interstitial ----

void MediationManager::InitializeInterstitialAds() {
  AdMediation::FullScreenEvents& events = AdMediation::Get().Interstitial;
  const engine::Ref<MediationManager> self(this);
  // Handlers are in place before the first load at the end of this method, so its result is not
  // lost.
  events.onLoaded = [self](const std::string&, const engine::sdk::AdInfo&) {
    MediationManager* m = self.Get();
    if (!m) return;
    // A successful load ends the run of failures, so the next failure waits 2 seconds again.
    m->interstitialAdRetryAttempt = 0;
    AdEvent(AdAction::Loaded, AdType::Interstitial, "Unknown");
  };
  events.onLoadFailed = [self](const std::string&, const engine::sdk::AdError&) {
    MediationManager* m = self.Get();
    if (!m) return;
    // Counted before the delay is computed, so the first failure uses attempt 1.
    ++m->interstitialAdRetryAttempt;
    // Nothing is loaded here; Update does it when the time comes. Unscaled time keeps the wait
    // running while the game's time scale is slowed or zero.
    m->_interstitialRetryAt = engine::Time::unscaledTime() + RetryDelay(m->interstitialAdRetryAttempt);
  };
  events.onDisplayed = [self](const std::string&, const engine::sdk::AdInfo& info) {
    if (MediationManager* m = self.Get()) m->LogAdImpressionRevenue(info);
  };
  events.onDisplayFailed = [self](const std::string&, const engine::sdk::AdError&, const engine::sdk::AdInfo&) {
    // An ad that couldn't be displayed is replaced by requesting another.
    if (MediationManager* m = self.Get()) m->LoadInterstitial();
  };
  events.onHidden = [self](const std::string&, const engine::sdk::AdInfo&) {
    MediationManager* m = self.Get();
    if (!m) return;
    // Closing an interstitial reports true whatever the player did, as there is no reward to earn.
    // The caller hears of it before the next ad is requested.
    if (m->interstitialAdCallBack) m->interstitialAdCallBack(true);
    m->LoadInterstitial();
  };
  LoadInterstitial();
}

void MediationManager::LoadInterstitial() {
  // A negative time means that no retry is waiting. It is cleared with each request; otherwise
  // Update would find the old time still due and load again every frame.
  _interstitialRetryAt = -1;
  AdEvent(AdAction::Request, AdType::Interstitial, "Unknown");
  AdMediation::Get().LoadInterstitial(SDKConst::SDK_MEDIATION_AD_UNIT_ID_INTERSTITIAL());
}

void MediationManager::ShowInterstitialAds(AdCallback callBack) {
  // Stored before the show, because the close handler is what calls it.
  interstitialAdCallBack = std::move(callBack);
  AdMediation::Get().ShowInterstitial(SDKConst::SDK_MEDIATION_AD_UNIT_ID_INTERSTITIAL());
}

bool MediationManager::IsInterstitialReady() const {
  return AdMediation::Get().IsInterstitialReady(SDKConst::SDK_MEDIATION_AD_UNIT_ID_INTERSTITIAL());
}

// ---- rewarded ----

void MediationManager::InitializeRewardedAds() {
  AdMediation::FullScreenEvents& events = AdMediation::Get().Rewarded;
  const engine::Ref<MediationManager> self(this);
  events.onLoaded = [self](const std::string&, const engine::sdk::AdInfo&) {
    MediationManager* m = self.Get();
    if (!m) return;
    m->rewardedAdRetryAttempt = 0;
    AdEvent(AdAction::Loaded, AdType::RewardedVideo, "unknown");
  };
  events.onLoadFailed = [self](const std::string&, const engine::sdk::AdError&) {
    MediationManager* m = self.Get();
    if (!m) return;
    // Rewarded ads count their failures apart from interstitials, so trouble with one format
    // doesn't lengthen the waits of the other.
    ++m->rewardedAdRetryAttempt;
    m->_rewardedRetryAt = engine::Time::unscaledTime() + RetryDelay(m->rewardedAdRetryAttempt);
  };
  events.onDisplayFailed = [self](const std::string&, const engine::sdk::AdError&, const engine::sdk::AdInfo&) {
    if (MediationManager* m = self.Get()) m->LoadRewardedAd();
  };
  events.onDisplayed = [self](const std::string&, const engine::sdk::AdInfo& info) {
    // For full-screen ads the revenue is taken when the ad is displayed; banners have their own
    // revenue event.
    if (MediationManager* m = self.Get()) m->LogAdImpressionRevenue(info);
  };
  events.onClicked = [](const std::string&, const engine::sdk::AdInfo&) {};
  events.onHidden = [self](const std::string&, const engine::sdk::AdInfo&) {
    MediationManager* m = self.Get();
    if (!m) return;
    // The completion comes when the ad is closed; it is true only for an ad watched to its end.
    // One closed before (no reward notice came) reports false, and the game grants nothing.
    const bool earned = m->_rewardReceived;
    // Cleared before the callback, which may itself show another ad; clearing afterwards could
    // wipe out a reward noted for that new ad.
    m->_rewardReceived = false;
    if (m->rewardedAdCallBack) m->rewardedAdCallBack(earned);
    m->LoadRewardedAd();
  };
  events.onReceivedReward = [self](const std::string&, const engine::sdk::AdInfo&) {
    framework::LDebug::Log(kTag, "OnRewardedAdReceivedRewardEvent ...");
    // Only notes the reward. The game is told in the close handler, which turns this flag into the
    // callback's argument.
    if (MediationManager* m = self.Get()) m->_rewardReceived = true;
  };
  LoadRewardedAd();
}

void MediationManager::LoadRewardedAd() {
  _rewardedRetryAt = -1;
  AdEvent(AdAction::Request, AdType::RewardedVideo, "unknown");
  AdMediation::Get().LoadRewardedAd(SDKConst::SDK_MEDIATION_AD_UNIT_ID_REWARDED());
}

void MediationManager::ShowRewardedAd(AdCallback callBack) {
  rewardedAdCallBack = std::move(callBack);
  // Drops any reward left from an earlier show, so this ad must earn its own.
  _rewardReceived = false;
  AdMediation::Get().ShowRewardedAd(SDKConst::SDK_MEDIATION_AD_UNIT_ID_REWARDED());
}

bool MediationManager::IsRewardedAdReady() const {
  return AdMediation::Get().IsRewardedAdReady(SDKConst::SDK_MEDIATION_AD_UNIT_ID_REWARDED());
}

void MediationManager::Update() {
  const double now = engine::Time::unscaledTime();
  // The first test skips the -1 that stands for no retry. After a third failure at time 100 the
  // due time is 108, and the first frame at or past it loads. Both formats can be due in the same
  // frame.
  if (_interstitialRetryAt >= 0 && now >= _interstitialRetryAt) LoadInterstitial();
  if (_rewardedRetryAt >= 0 && now >= _rewardedRetryAt) LoadRewardedAd();
}

// ---- banner ----

void MediationManager::InitializeBannerAds() {
  AdMediation& sdk = AdMediation::Get();
  const std::string unit = SDKConst::SDK_MEDIATION_AD_UNIT_ID_BANNER();
  const engine::Ref<MediationManager> self(this);
  sdk.Banner.onExpanded = [](const std::string&, const engine::sdk::AdInfo& info) {
    framework::LDebug::Log(kTag, "Banner expanded" + info.networkName);
  };
  sdk.Banner.onCollapsed = [](const std::string&, const engine::sdk::AdInfo& info) {
    framework::LDebug::Log(kTag, "Banner collapsed " + info.networkName);
  };
  sdk.Banner.onLoaded = [self](const std::string&, const engine::sdk::AdInfo& info) {
    MediationManager* m = self.Get();
    if (!m) return;
    framework::LDebug::Log(kTag, "Banner loaded " + info.networkName);
    framework::LDebug::Log(kTag, std::string("OnBannerLoaded IsBannerOpen:") + (m->_isBannerOpen ? "True" : "False"));
    AdEvent(AdAction::Loaded, AdType::Banner, "Unknown");
    // A new banner is brought into the state the game wants.
    framework::JobUtils::DelayNextFrame([self] {
      // Looked up again because the manager may have gone since the load. The wanted state is also
      // read now, so a show or hide called in between is respected.
      MediationManager* later = self.Get();
      if (!later) return;
      if (later->_isBannerOpen) {
        later->ShowBanner();
      } else {
        later->HideBanner();
      }
    });
  };
  sdk.Banner.onLoadFailed = [](const std::string&, const engine::sdk::AdError& error) {
    framework::LDebug::Log(kTag, "Banner loaded failed " + error.message);
  };
  sdk.Banner.onRevenuePaid = [self](const std::string&, const engine::sdk::AdInfo& info) {
    // Banner revenue goes straight to the running sum, without the per-impression event that
    // full-screen ads log.
    if (MediationManager* m = self.Get()) m->HandleTRoasEvent(static_cast<float>(info.revenue));
  };
  // Created after the handlers are attached, so the outcome of its first load reaches them.
  sdk.CreateBanner(unit, engine::sdk::AdPosition::BottomCenter);
  AdEvent(AdAction::Request, AdType::Banner, "Unknown");
  sdk.SetBannerBackgroundColor(unit, {1, 1, 1, 0});
}

void MediationManager::ShowBanner() {
  // Records the wish even if no banner has loaded yet; the load handler reads this flag and shows
  // the banner once it arrives.
  _isBannerOpen = true;
  const std::string unit = SDKConst::SDK_MEDIATION_AD_UNIT_ID_BANNER();
  AdMediation::Get().ShowBanner(unit);
  AdEvent(AdAction::Show, AdType::Banner, "Unknown");
  framework::LDebug::Log(kTag, "ShowBanner " + unit);
}

void MediationManager::HideBanner() {
  // Recorded so that a banner loaded later is hidden as well, not shown on arrival.
  _isBannerOpen = false;
  const std::string unit = SDKConst::SDK_MEDIATION_AD_UNIT_ID_BANNER();
  AdEvent(AdAction::FailedShow, AdType::Banner, "Unknown");
  AdMediation::Get().HideBanner(unit);
  framework::LDebug::Log(kTag, "HideBanner " + unit);
}

// ---- medium rectangle ----

void MediationManager::InitializeMRecAds() {
  AdMediation& sdk = AdMediation::Get();
  // Attached before the ad is created, so that its first load is logged.
  sdk.MRec.onLoaded = [](const std::string&, const engine::sdk::AdInfo& info) {
    framework::LDebug::Log("OnMRecAdLoadedEvent", info.networkName);
  };
  sdk.MRec.onLoadFailed = [](const std::string&, const engine::sdk::AdError& error) {
    framework::LDebug::Log("OnMRecAdLoadFailedEvent", error.message + " code\xEF\xBC\x9A" + std::to_string(error.code));
  };
  sdk.CreateMRec(SDKConst::SDK_MEDIATION_AD_UNIT_ID_MREC, engine::sdk::AdPosition::Centered);
}

void MediationManager::UpdateMRecPosition(engine::Vec2 point) { AdMediation::Get().UpdateMRecPosition(SDKConst::SDK_MEDIATION_AD_UNIT_ID_MREC, point); }
void MediationManager::ShowMRec() { AdMediation::Get().ShowMRec(SDKConst::SDK_MEDIATION_AD_UNIT_ID_MREC); }
void MediationManager::HideMRec() { AdMediation::Get().HideMRec(SDKConst::SDK_MEDIATION_AD_UNIT_ID_MREC); }
engine::Rect MediationManager::GetMRecLayout() const { return AdMediation::Get().GetMRecLayout(SDKConst::SDK_MEDIATION_AD_UNIT_ID_MREC); }
float MediationManager::GetScreenDensity() const { return AdMediation::Get().GetScreenDensity(); }

// ---- revenue ----

float MediationManager::RevenueCache() const { return _revenueTroasCache ? _revenueTroasCache->Value() : 0.0f; }

void MediationManager::LogAdImpressionRevenue(const engine::sdk::AdInfo& info) {
  // The flag guards just the running sum; the impression event below is logged in either case.
  if (_initSuccessFlag) HandleTRoasEvent(static_cast<float>(info.revenue));
  AppSuiteManager::LogEvent("Ad_Impression_Revenue", {{"value", info.revenue},
                                                      {"currency", std::string("USD")},
                                                      {"adNetwork", info.networkName},
                                                      {"adFormat", info.adFormat}});
}

void MediationManager::HandleTRoasEvent(float revenue) {
  // Before Init there is no store, and the amount is dropped.
  if (!_revenueTroasCache) return;
  const float sum = _revenueTroasCache->Value() + revenue;
  // Small amounts are gathered until they reach the step, then sent as one event. With a step of
  // 0.01, for example, 0.006 is kept; another 0.005 makes 0.011, which is sent whole, and the sum
  // starts again from 0 with no remainder carried over.
  if (sum >= kTotalRevenueStep) {
    LogTotalAdsRevenueEvent(sum);
    _revenueTroasCache->Value(0.0f);
  } else {
    _revenueTroasCache->Value(sum);
  }
}

void MediationManager::LogTotalAdsRevenueEvent(float revenue) {
  AppSuiteManager::LogEvent("Total_Ads_Revenue_001", {{"value", static_cast<double>(revenue)}, {"currency", std::string("USD")}});
}

// ---- the ad facade's back-end ----

void MediationADDelegate::ShowBanner() { SDKManager::ShowBanner(); }
void MediationADDelegate::HideBanner() { SDKManager::HideBanner(); }
// The order matters: the instance is asked only once IsInited has confirmed it.
bool MediationADDelegate::IsBannerShowing() { return MediationManager::IsInited() && MediationManager::Instance()->IsBannerOpen(); }
void MediationADDelegate::ShowInterstitialAds(std::string_view pos, AdCallback callBack) { SDKManager::ShowInterstitialAds(pos, std::move(callBack)); }
void MediationADDelegate::ShowRewardedAd(std::string_view pos, AdCallback callBack) { SDKManager::ShowRewardVideo(pos, std::move(callBack)); }
bool MediationADDelegate::IsInterstitialReady() { return SDKManager::IsInterstitialReady(); }
bool MediationADDelegate::IsRewardedAdReady() { return SDKManager::IsRewardedAdReady(); }
void MediationADDelegate::ShowMRec() {
  SDKManager::ShowMRec();
  // The delegate keeps its own record of the last show or hide call; it says nothing of whether an
  // ad has loaded.
  _isMRecShowing = true;
}
void MediationADDelegate::HideMRec() {
  SDKManager::HideMRec();
  _isMRecShowing = false;
}

}  // namespace services
