/*
 * Passes ad requests from the facade to one replaceable back-end and wraps the completions of
 * full-screen ads. ADMudule applies the ad-removal rule and the counting, then calls IADDelegate,
 * which forwards to the object kept in Holder. When the back-end reports, CountAd runs first and
 * the caller's completion second, so the completion already sees the updated counters.
 */
#include "services/ad_mudule.h"

#include "framework/app.h"
#include "services/ad_strategy_system.h"
#include "services/mediation_manager.h"
#include "services/services_bridge.h"

namespace services {
namespace {

std::unique_ptr<IAD>& Holder() {
  static std::unique_ptr<IAD> ad;
  return ad;
}

// Without an app, ads count as not removed.
bool IsAdRemoved() { return framework::App::HasInstance() && framework::App::Instance().Model().IsAdRemoved.Value(); }

// The counting every ad that reports back runs through.
void CountAd(bool rewarded) {
  // Called whatever the success flag is; without an app nothing is counted.
  if (!framework::App::HasInstance()) return;
  framework::App& app = framework::App::Instance();
  app.GameStatic().WatchADPlus();
  if (rewarded) ServicesBridge::Current().WatchRewardPlus();
  if (app.SystemGroup().HasSystem<ADStrategySystem>()) app.GetSystem<ADStrategySystem>().ResetIntersistalTime();
}

}  // namespace

IAD& IADDelegate::Delegate() {
  std::unique_ptr<IAD>& ad = Holder();
  // Creating the back-end on demand is also what makes SetDelegate(null) restore the default. A
  // later SetDelegate destroys the current object, so the returned reference must not be kept.
  if (!ad) ad = std::make_unique<MediationADDelegate>();
  return *ad;
}

void IADDelegate::SetDelegate(std::unique_ptr<IAD> ad) { Holder() = std::move(ad); }

void IADDelegate::ShowBanner() { Delegate().ShowBanner(); }
void IADDelegate::HideBanner() { Delegate().HideBanner(); }
bool IADDelegate::IsBannerShowing() { return Delegate().IsBannerShowing(); }
void IADDelegate::ShowInterstitialAds(std::string_view pos, AdCallback callBack) { Delegate().ShowInterstitialAds(pos, std::move(callBack)); }
void IADDelegate::ShowRewardedAd(std::string_view pos, AdCallback callBack) { Delegate().ShowRewardedAd(pos, std::move(callBack)); }
bool IADDelegate::IsInterstitialReady() { return Delegate().IsInterstitialReady(); }
bool IADDelegate::IsRewardedAdReady() { return Delegate().IsRewardedAdReady(); }
void IADDelegate::ShowMRec() { Delegate().ShowMRec(); }
void IADDelegate::HideMRec() { Delegate().HideMRec(); }
bool IADDelegate::IsMRecShowing() { return Delegate().IsMRecShowing(); }

void ADMudule::ShowRewardedAd(std::string_view pos, AdCallback onCompleted) {
  IADDelegate::ShowRewardedAd(pos, [onCompleted = std::move(onCompleted)](bool flag) {
    CountAd(true);
    if (onCompleted) onCompleted(flag);
  });
}

void ADMudule::ShowInterstitialAds(std::string_view pos, AdCallback onCompleted) {
  // Skipped interstitials complete with true, so the caller's flow goes on, and they bypass
  // CountAd: neither the counter nor the pacing changes.
  if (IsAdRemoved() || !IsInterstitialReady()) {
    if (onCompleted) onCompleted(true);
    return;
  }
  IADDelegate::ShowInterstitialAds(pos, [onCompleted = std::move(onCompleted)](bool flag) {
    CountAd(false);
    if (onCompleted) onCompleted(flag);
  });
}

bool ADMudule::IsRewardedAdReady() { return IADDelegate::IsRewardedAdReady(); }
bool ADMudule::IsInterstitialReady() { return IADDelegate::IsInterstitialReady(); }

void ADMudule::ShowBanner() {
  if (!IsAdRemoved()) IADDelegate::ShowBanner();
}
// Not tied to ad removal, so a banner already on screen when ads are removed can still be hidden.
void ADMudule::HideBanner() { IADDelegate::HideBanner(); }
bool ADMudule::IsBannerShowing() { return IADDelegate::IsBannerShowing(); }
void ADMudule::ShowMRec() { IADDelegate::ShowMRec(); }
void ADMudule::HideMRec() { IADDelegate::HideMRec(); }
bool ADMudule::IsMRecShowing() { return IADDelegate::IsMRecShowing(); }

}  // namespace services
