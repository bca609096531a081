#include "services/ad_mudule.h"

#include <string>

#include "framework/ldebug.h"

namespace services {

void ADMudule::ShowInterstitialAds(std::string_view placement, std::function<void(bool)> onCompleted) {
  framework::LDebug::Log("AD", "no interstitial ready for " + std::string(placement));
  if (onCompleted) onCompleted(true);
}

void ADMudule::HideBanner() {}

}  // namespace services
