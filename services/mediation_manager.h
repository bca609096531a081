#pragma once
// MediationManager: the glue to the ad-mediation SDK, on the persistent SDK object. It starts the
// SDK, keeps one interstitial and one rewarded ad loaded (a failed load is retried after 2, 4, 8,
// 16 and then every 30 seconds of real time), shows them with a pending completion (true when the
// ad is closed; never called for an ad that fails to display), keeps the banner in the state the
// game asked for, reports every ad step to the progression analytics, and batches ad revenue into
// one "Total_Ads_Revenue_001" suite event per 0.01 US dollars (the sum is stored across restarts).
//
// MediationADDelegate is the ad facade's back-end; it goes through the SDK facade, which adds the
// request analytics and the rewarded-to-interstitial fallback.
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "framework/mono_singleton.h"
#include "framework/persistence_data.h"
#include "services/ad_mudule.h"

namespace engine::sdk {
struct AdInfo;
}

namespace services {

class MediationManager : public framework::MonoSingleton<MediationManager> {
 public:
  static constexpr const char* RevenueCacheKey = "MAXSDKManager_revenueTroasCache";
  static constexpr float kTotalRevenueStep = 0.01f;

  bool IsBannerOpen() const { return _isBannerOpen; }
  bool InitSuccessFlag() const { return _initSuccessFlag; }
  int interstitialAdRetryAttempt = 0;
  int rewardedAdRetryAttempt = 0;
  AdCallback interstitialAdCallBack;
  AdCallback rewardedAdCallBack;

  void Init();
  void ShowInterstitialAds(AdCallback callBack);
  bool IsInterstitialReady() const;
  void ShowRewardedAd(AdCallback callBack);
  bool IsRewardedAdReady() const;
  void ShowBanner();
  void HideBanner();
  void InitializeMRecAds();
  void UpdateMRecPosition(engine::Vec2 point);
  void ShowMRec();
  void HideMRec();
  engine::Rect GetMRecLayout() const;
  float GetScreenDensity() const;
  // The stored revenue not yet reported (US dollars).
  float RevenueCache() const;
  // The seconds until the next load of a kind after `attempt` failures in a row: min(30, 2^attempt).
  static float RetryDelay(int attempt);

 protected:
  void Update() override;

 private:
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LogAdImpressionRevenue(const engine::sdk::AdInfo& info);
  void HandleTRoasEvent(float revenue);
  void LogTotalAdsRevenueEvent(float revenue);

  bool _isBannerOpen = false;
  bool _initSuccessFlag = false;
  bool _starting = false;
  double _interstitialRetryAt = -1;  // real time of the next load, -1 none
  double _rewardedRetryAt = -1;
  bool _rewardReceived = false;  // the shown rewarded ad played to its end
  std::unique_ptr<framework::PersistenceData<float>> _revenueTroasCache;
};

class MediationADDelegate : public IAD {
 public:
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShowing() override;
  void ShowInterstitialAds(std::string_view pos, AdCallback callBack) override;
  void ShowRewardedAd(std::string_view pos, AdCallback callBack) override;
  bool IsInterstitialReady() override;
  bool IsRewardedAdReady() override;
  void ShowMRec() override;
  void HideMRec() override;
  bool IsMRecShowing() override { return _isMRecShowing; }

 private:
  bool _isMRecShowing = false;
};

}  // namespace services
