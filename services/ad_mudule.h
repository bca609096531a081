#pragma once
// The ad facade. Every piece of game code shows ads through ADMudule: a banner, a medium rectangle,
// interstitials and rewarded ads, each full-screen show with a placement name (for analytics) and a
// completion with a success flag. An action paid by an ad takes effect only when the flag is true.
//
// On top of the back-end (IAD behind IADDelegate; in the game always MediationADDelegate) the facade
// adds the game's rules: removed ads skip interstitials (they complete true at once) and the banner;
// every ad that reports back counts in the lifetime ad counter and resets the interstitial pacing,
// and a rewarded one also in today's rewarded count. A rewarded request with nothing ready shows the
// toast "Ad not ready." and calls nothing back.
#include <functional>
#include <memory>
#include <string_view>

namespace services {

using AdCallback = std::function<void(bool)>;

class IAD {
 public:
  virtual ~IAD() = default;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowing() = 0;
  virtual void ShowInterstitialAds(std::string_view pos, AdCallback callBack) = 0;
  virtual void ShowRewardedAd(std::string_view pos, AdCallback callBack) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual bool IsMRecShowing() = 0;
};

// Shows nothing; every show succeeds at once.
class NullableADDelegate : public IAD {
 public:
  void ShowBanner() override {}
  void HideBanner() override {}
  bool IsBannerShowing() override { return false; }
  void ShowInterstitialAds(std::string_view, AdCallback callBack) override {
    if (callBack) callBack(true);
  }
  void ShowRewardedAd(std::string_view, AdCallback callBack) override {
    if (callBack) callBack(true);
  }
  bool IsInterstitialReady() override { return true; }
  bool IsRewardedAdReady() override { return true; }
  void ShowMRec() override {}
  void HideMRec() override {}
  bool IsMRecShowing() override { return false; }
};

// The holder of the back-end: the mediation delegate, made on first use.
class IADDelegate {
 public:
  static void ShowBanner();
  static void HideBanner();
  static bool IsBannerShowing();
  static void ShowInterstitialAds(std::string_view pos, AdCallback callBack);
  static void ShowRewardedAd(std::string_view pos, AdCallback callBack);
  static bool IsInterstitialReady();
  static bool IsRewardedAdReady();
  static void ShowMRec();
  static void HideMRec();
  static bool IsMRecShowing();

  // Replaces the back-end (tests); null restores the mediation delegate.
  static void SetDelegate(std::unique_ptr<IAD> ad);

 private:
  static IAD& Delegate();
};

class ADMudule {
 public:
  static void ShowRewardedAd(std::string_view pos, AdCallback onCompleted);
  static void ShowInterstitialAds(std::string_view pos, AdCallback onCompleted);
  static bool IsRewardedAdReady();
  static bool IsInterstitialReady();
  // Only while ads are not removed.
  static void ShowBanner();
  static void HideBanner();
  static bool IsBannerShowing();
  static void ShowMRec();
  static void HideMRec();
  static bool IsMRecShowing();
};

// The named placements (the others are written where they are shown).
struct ADPosConst {
  static constexpr const char* ShopWatchAD = "ShopWatchAD";
  static constexpr const char* RefreshProps = "RefreshProps";
  static constexpr const char* RefreshUpgrade = "RefreshUpgrade";
  static constexpr const char* ShopTreasure = "ShopTreasure";
  static constexpr const char* Revive = "Revive";
  static constexpr const char* OpenADBox = "OpenADBox";
  static constexpr const char* ClaimCallCharacter = "ClaimCallCharacter";
  static constexpr const char* GameWinChest = "GameWinChest";
  static constexpr const char* GameLoseChest = "GameLoseChest";
  static constexpr const char* WaveShopBuy = "WaveShopBuy";
  static constexpr const char* ClimeBoxDouble = "ClimeBoxDouble";
};

}  // namespace services
