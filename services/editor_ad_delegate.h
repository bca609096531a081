#pragma once
// The desktop build's ad back-end: simulated ad panels instead of real ads.
//   EditorADDelegate  an IAD that shows the panels of the scene's EditorADManager; interstitials
//                     and rewarded ads are always ready, the banner and medium rectangle only
//                     remember whether they are up.
//   EditorADManager   the scene's panels: a full-screen ad shows its panel until one of its
//                     buttons closes it, and the close reports back (a rewarded ad reports true only
//                     from "close and get").
// Nothing installs the delegate by itself; a developer does so with IADDelegate::SetDelegate.
//
// Template nodes of EditorADManager: "_bannerPanel", "_interstitialPanel", "_rewardedPanel",
// "_btnCloseInterstitial", "_btnCloseRewarded", "_btnCloseAndGetRewarded".
#include <functional>

#include "engine/object.h"
#include "framework/mono_singleton.h"
#include "services/ad_mudule.h"

namespace engine::ui {
class Button;
}

namespace services {

class EditorADManager : public framework::MonoSingleton<EditorADManager> {
 public:
  static constexpr const char* kTemplate = "ui/widgets/EditorADPanels";

  void ShowBanner();
  void HideBanner();
  // Shows the panel; onCompleted when it is closed. A show while one is up replaces its completion.
  void ShowInterstitial(std::function<void()> onCompleted);
  void ShowRewarded(std::function<void(bool)> onCompleted);

  void CloseInterstitial();
  void CloseRewarded();
  void CloseRewardedAndGet();

  engine::GameObject* BannerPanel();
  engine::GameObject* InterstitialPanel();
  engine::GameObject* RewardedPanel();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void EndRewarded(bool got);
  bool _resolved = false;
  engine::Ref<engine::ui::Button> _btnCloseInterstitial, _btnCloseRewarded, _btnCloseAndGetRewarded;
  engine::Ref<engine::GameObject> _bannerPanel, _interstitialPanel, _rewardedPanel;
  std::function<void()> _onPlayInterstitialCompleted;
  std::function<void(bool)> _onPlayRewardedCompleted;
  int _closeInterstitial = 0, _closeRewarded = 0, _closeAndGet = 0;
};

class EditorADDelegate : public IAD {
 public:
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShowing() override { return _isBannerShow; }
  void ShowInterstitialAds(std::string_view pos, AdCallback callBack) override;
  void ShowRewardedAd(std::string_view pos, AdCallback callBack) override;
  bool IsInterstitialReady() override { return true; }
  bool IsRewardedAdReady() override { return true; }
  void ShowMRec() override;
  void HideMRec() override;
  bool IsMRecShowing() override { return _isMRecShow; }

 private:
  bool _isBannerShow = false;
  bool _isMRecShow = false;
};

}  // namespace services
