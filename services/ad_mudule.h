#pragma once
// ADMudule: the static ad facade. No ad network is attached yet: no interstitial is ever ready,
// so a request completes at once with success, and the banner is never shown.
#include <functional>
#include <string_view>

namespace services {

class ADMudule {
 public:
  // Shows an interstitial when ads are not removed and one is ready; otherwise calls
  // onCompleted(true) at once.
  static void ShowInterstitialAds(std::string_view placement, std::function<void(bool)> onCompleted);
  static void HideBanner();
};

}  // namespace services
